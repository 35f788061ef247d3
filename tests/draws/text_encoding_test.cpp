/*
 * Tests that the bytes of a text file become UTF-8 together with the name of the encoding they
 * were in, and that letters are folded to lower case. The decoding cases run from byte order marks
 * through plain UTF-8 to the two Windows code pages, which have no mark and must be told apart by
 * their content.
 */
#include "draws/code_page.h"
#include "draws/text_encoding.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(textEncoding, everyWayPlayersFilesAreWrittenDecodesToTheSameText) {
    struct Case {
        const char* what;
        // A std::string with an explicit length, because UTF-16 text contains zero bytes that
        // would end a C string. The literals are split so that a following digit or letter is not
        // taken into an escape.
        std::string bytes;
        std::string text;
        TextEncoding encoding;
    };
    // The surrogate pair D83D DE00 joins into U+1F600, four bytes in UTF-8. In the broken case
    // D83D is followed by "1" and the text ends in half a unit, so each of the two faults becomes
    // U+FFFD and the "1" between them survives.
    const Case cases[] = {
        {"plain ASCII", "date,n1", "date,n1", TextEncoding::Utf8},
        {"UTF-8", "Дата;Шары", "Дата;Шары", TextEncoding::Utf8},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "Дата",
         "Дата", TextEncoding::Utf8WithByteOrderMark},
        {"UTF-16 little endian",
         std::string("\xFF\xFE\x14\x04;\0"
                     "1\0",
                     8),
         "Д;1", TextEncoding::Utf16LittleEndian},
        {"UTF-16 big endian",
         std::string("\xFE\xFF\x04\x14\0;\0"
                     "1",
                     8),
         "Д;1", TextEncoding::Utf16BigEndian},
        {"UTF-16 pair of surrogates", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80",
         TextEncoding::Utf16LittleEndian},
        {"UTF-16 broken: a lone surrogate, half a character",
         std::string("\xFF\xFE\x3D\xD8"
                     "1\0"
                     "2",
                     7),
         "\xEF\xBF\xBD"
         "1\xEF\xBF\xBD",
         TextEncoding::Utf16LittleEndian},
        {"Windows-1251 Russian header", codepage::utf8ToCp1251("Тираж;Дата;Шары\n1;05.03.2026;1 2 3 4 5 6"),
         "Тираж;Дата;Шары\n1;05.03.2026;1 2 3 4 5 6", TextEncoding::Windows1251},
        {"Windows-1251 with a lone sign among words", codepage::utf8ToCp1251("№;Дата;Шары"), "№;Дата;Шары",
         TextEncoding::Windows1251},
        {"Windows-1252 German title and header", "Lottozahlen f\xFCr Samstag\nDatum;Zahl1;Spieleins\xE4tze",
         "Lottozahlen für Samstag\nDatum;Zahl1;Spieleinsätze", TextEncoding::Windows1252},
        {"Windows-1252 two accented letters side by side",
         "Gr\xF6\xDF"
         "e;\x80",
         "Größe;€", TextEncoding::Windows1252},
        // Overlong UTF-8 for ";" must not become a field separator: it is no UTF-8, so a code page reads it.
        {"overlong UTF-8",
         "a\xC0\xBB"
         "b",
         "aÀ»b", TextEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedText decoded = decodeText(c.bytes);
        EXPECT_EQ(decoded.utf8, c.text);
        EXPECT_EQ(decoded.encoding, c.encoding);
    }
}

TEST(textEncoding, caseIsFoldedForLatinAccentedAndCyrillicLetters) {
    // The signs × and ÷ lie 32 apart among the accented letters, just like À and à, so a plain
    // shift would turn one into the other. Ё and ё are 80 apart, unlike the other Russian letters.
    // A byte that is not UTF-8 passes unchanged, and folding goes on after it.
    const std::pair<const char*, const char*> cases[] = {
        {"DRAW Date", "draw date"},
        {"ДАТА ТИРАЖА", "дата тиража"},
        {"ЁЖ", "ёж"},
        {"SPIELEINSÄTZE ÜBER", "spieleinsätze über"},
        {"×÷ 1;2", "×÷ 1;2"},
        {"a\xC0"
         "B",
         "a\xC0"
         "b"},
    };
    for (const auto& [text, folded] : cases) {
        EXPECT_EQ(foldCase(text), folded) << text;
    }
}

} // namespace
} // namespace quorvex
