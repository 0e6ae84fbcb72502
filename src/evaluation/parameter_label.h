#pragma once

#include <string>

// The name of model parameter p (from 1) in the headers of the comparison's
// files and in the labels of its charts: "p<p>", the column of
// parametry_modelu.txt.
std::string parameter_label(int parameter);
