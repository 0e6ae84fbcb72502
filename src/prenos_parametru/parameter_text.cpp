/*
 * Six significant digits are fixed here: 1234.5678 becomes 1234.57.
 */
#include "prenos_parametru/parameter_text.h"

#include "common/number_format.h"

void append_parameter(std::string& out, double value) { append_significant(out, value, 6); }
