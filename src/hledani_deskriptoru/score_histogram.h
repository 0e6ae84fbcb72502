#pragma once

#include <cstdint>
#include <vector>

// A fixed fine histogram of scores, the same bins in every process, so that
// the histograms of the parts of a sliced search add up exactly to the whole
// search's. A bin is found from the binary exponent and mantissa of the score
// (std::frexp), without any library function whose last bit could differ
// between machines: every octave [2^k, 2^(k+1)) from 2^-10 (about 0.001 %)
// to 2^30 is cut into 256 equal bins, so a bin is at most 1/256 (0.4 %) of
// its lower edge wide. Scores below 2^-10 (0 too) share the first bin, finite
// scores from 2^30 on the last finite one, and +infinity has a bin of its own.
// A NaN score (no targets) has no bin.
inline constexpr int histogram_bins = 1 + 40 * 256 + 2;
inline constexpr int infinity_bin = histogram_bins - 1;

// The bin of a score; -1 for NaN.
int score_bin(double score);

// The upper edge of a bin: every score of the bin lies below it (+infinity for
// the last finite bin and the bin of +infinity).
double bin_upper_edge(int bin);

// Counts per bin.
using score_bins = std::vector<std::uint32_t>;

// The bin holding the p-th percentile (nearest rank: the bin of the
// ceil(p/100 * count)-th score in ascending order) of the scores counted in
// bins; -1 when it counts none.
int percentile_bin(const score_bins& bins, int percent);
