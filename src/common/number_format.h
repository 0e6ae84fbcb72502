#pragma once

#include <string>

// Appends exactly the text that C printf gives for "%.<precision>f" (and "%d"),
// NaN, infinities and negative zero included ("nan", "-nan", "inf", "-0.0000").
// std::to_chars rounds the exact binary value like glibc does; the tests hold
// the two side by side.
void append_fixed(std::string& out, double value, int precision);
void append_int(std::string& out, long long value);

// The shortest text that reads back to the same double ("0.9", "2", "inf"),
// for files that must carry a value exactly.
void append_shortest(std::string& out, double value);

// The text of C printf "%.<significant>g", except that every NaN is "nan":
// printf writes "-nan" for a NaN whose sign bit is set, as the 0/0 of a target
// without donors is on x86, and R and NumPy read only the unsigned form as a
// missing value. For the tables written for other programs to read.
void append_significant(std::string& out, double value, int significant);

// Convenience for one-off texts: the formatted value as a string.
std::string fixed_text(double value, int precision);
