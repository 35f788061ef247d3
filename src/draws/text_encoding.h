#pragma once

#include <string>
#include <string_view>

namespace quorvex {

// How the bytes of a history file were written.
enum class TextEncoding {
    Utf8,
    Utf8WithByteOrderMark,
    Utf16LittleEndian,
    Utf16BigEndian,
    Windows1251,
    Windows1252
};

struct DecodedText {
    std::string utf8; // without the byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// A history file's bytes as UTF-8. A byte-order mark names UTF-8 or UTF-16; bytes that are valid UTF-8 are
// taken as such; anything else was saved by a Windows program in its 8-bit code page, Russian (1251) or
// Western (1252). The two use the same bytes for different letters, so the choice rests on how the letters
// sit: a Russian word is made of high bytes only, so 1251 text has its high bytes in runs of three and more,
// while a German or French word has an accented letter here and there between plain Latin ones ("für",
// "Größe"). The file is 1251 when more of its high bytes stand in such runs than outside them.
DecodedText decodeText(std::string_view bytes);

// The text with Latin (including Latin-1's accented letters) and Cyrillic capitals made small, so names
// compare without regard to case ("ДАТА" = "дата", "Ä" = "ä").
std::string foldCase(std::string_view utf8);

} // namespace quorvex
