#pragma once

#include <string_view>

// Whole-token number parsing, independent of the locale. A token parses only
// when all of it is the number: "1,5" and "12abc" do not.

// A decimal real in any form a C "%lf" read takes ("0.5", "2", "-1e-3", "+4",
// "nan", "inf"), except hexadecimal. A value beyond the range of a double
// becomes an infinity of its sign, one too small for it zero, as a "%lf" read
// gives them.
bool parse_real(std::string_view token, double& value);

// A decimal integer with an optional sign, within the 32-bit signed range:
// no decimal point, no exponent.
bool parse_int(std::string_view token, int& value);

// A real that holds a whole number and is finite (catchment IDs).
bool is_whole_number(double value);
