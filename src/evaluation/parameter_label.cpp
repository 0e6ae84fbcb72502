/*
 * Joins the letter and the number, so parameter 3 becomes "p3".
 */
#include "evaluation/parameter_label.h"

std::string parameter_label(int parameter) { return "p" + std::to_string(parameter); }
