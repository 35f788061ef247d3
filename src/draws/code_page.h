#pragma once

#include <string>
#include <string_view>

// Windows-1251, the 8-bit code page of the program's files (files hold 8-bit text; memory holds UTF-8), and
// Windows-1252, which history files saved by Western programs come in.
namespace quorvex::codepage {

// A character with no place in the code page becomes "?".
std::string utf8ToCp1251(std::string_view utf8);
std::string cp1251ToUtf8(std::string_view bytes);
// Windows-1252, the code page Western Windows programs save text in.
std::string cp1252ToUtf8(std::string_view bytes);
// `code` written as UTF-8 at the end of `out`.
void appendUtf8(std::string& out, char32_t code);

} // namespace quorvex::codepage
