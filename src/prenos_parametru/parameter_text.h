#pragma once

#include <string>

// A transferred parameter as the transfer's tables write it: exactly the text
// of C printf "%.6g", except that every NaN is "nan". printf writes "-nan" for
// a NaN whose sign bit is set, as the 0/0 of a catchment without donors is on
// x86, and R and NumPy read only the unsigned form as a missing value.
void append_parameter(std::string& out, double value);
