#pragma once

#include <string>
#include <string_view>

// UTF-8 to UTF-16 and back, for the wide ("W") Win32 calls: the project's
// paths and texts are UTF-8, Windows names its files in UTF-16.
std::wstring wide_from_utf8(std::string_view text);
std::string utf8_from_wide(std::wstring_view text);
