/*
 * Forwards to std::pow with an exponent unknown at this point.
 */
#include "donors/library_pow.h"

namespace library_pow_detail {

double library_pow(double x, double y) { return std::pow(x, y); }

}  // namespace library_pow_detail
