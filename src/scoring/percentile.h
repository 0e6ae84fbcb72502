#pragma once

#include <span>

// The p-th percentile of values in ascending order by the rule of every
// statistic of the tools (see deviation_summary.h): rank h = (n - 1) * p / 100,
// x[floor h] + (h - floor h) * (x[floor h + 1] - x[floor h]). Two equal
// neighbours give their value, so +infinity at both ranks gives +infinity
// rather than inf - inf. NaN for no values.
double sorted_percentile(std::span<const double> sorted, int percent);
