#pragma once

#include <string>
#include <string_view>

// The method whose results a run left: the fifth value of
// settings/settings_clus.txt, 1 for MD and 2 for CE, whatever the other values
// hold (the run that wrote the results has checked them). Returns "MD" or
// "CE"; throws run_stop, without the pause, when the value is missing, not a
// whole number, or another code (a run without screening leaves nothing to
// evaluate).
std::string method_tag_from_settings(std::string_view settings_text);
