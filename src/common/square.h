#pragma once

// x raised to the power 2.0, as an optimising compiler evaluates a literal
// pow(x, 2.0): the exactly rounded product x * x. (The library's pow with a
// run-time exponent of 2.0 may differ from it in the last bit.)
inline double square(double x) { return x * x; }
