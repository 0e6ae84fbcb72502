#pragma once

#include <string>
#include <string_view>

// The method whose results a run left: the fifth value of
// settings/settings_clus.txt, 1 for MD and 2 for CE. Returns "MD" or "CE";
// throws evaluation_error when the value is missing, not a whole number, or
// another code (a run without screening leaves nothing to evaluate).
std::string method_tag_from_settings(std::string_view settings_text, const std::string& path);
