#pragma once

#include <string>
#include <string_view>

// Windows-1251, the 8-bit code page of the program's files. Files hold 8-bit text; memory holds UTF-8.
namespace quorvex::codepage {

// A character with no place in the code page becomes "?".
std::string utf8ToCp1251(std::string_view utf8);
std::string cp1251ToUtf8(std::string_view bytes);

} // namespace quorvex::codepage
