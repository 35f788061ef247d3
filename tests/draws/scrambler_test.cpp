/*
 * Tests the byte scrambler of the data files and the conversion between UTF-8 and Windows-1251.
 * Unit_Cript adds key characters to the text byte by byte, modulo 256, and the same key with
 * Subtract must undo it.
 */
#include "draws/code_page.h"
#include "draws/scrambler.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(scrambler, addThenSubtractGivesEveryByteBackIncludingWrapAround) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    for (const std::string_view key :
         {drawFileKey, focusFileKey, std::string_view("9"), std::string_view("0123")}) {
        const std::string scrambled = Unit_Cript(everyByte, key, ScrambleDirection::Add);
        EXPECT_NE(scrambled, everyByte);
        EXPECT_EQ(Unit_Cript(scrambled, key, ScrambleDirection::Subtract), everyByte) << key;
    }
    // 250 + '9' (57) wraps to 51.
    EXPECT_EQ(Unit_Cript("\xFA", "99", ScrambleDirection::Add), "\x33");
    EXPECT_EQ(Unit_Cript("\x33", "99", ScrambleDirection::Subtract), "\xFA");
}

TEST(scrambler, characterIUsesKeyCharacterIModLPlusOne) {
    const std::string key = "123456789012345"; // K[1] = '1' (49), K[2] = '2' (50), K[15] = '5' (53)
    // Adding to zero bytes leaves the key character itself in the result. Positions count from 1,
    // so with a key of 15 characters position 15 takes K[0 + 1] = '1', position 16 takes K[1 + 1]
    // = '2' and position 14 takes K[15] = '5'.
    const std::string zeros(46, '\0');
    const std::string scrambled = Unit_Cript(zeros, key, ScrambleDirection::Add);
    for (const int i : {15, 30, 45}) {
        EXPECT_EQ(static_cast<unsigned char>(scrambled[i - 1]), '1') << i;
    }
    for (const int i : {1, 16, 31, 46}) {
        EXPECT_EQ(static_cast<unsigned char>(scrambled[i - 1]), '2') << i;
    }
    EXPECT_EQ(static_cast<unsigned char>(scrambled[14 - 1]), '5');
}

TEST(scrambler, aDrawLineStaysWithinPrintableCharacters) {
    const std::string scrambled =
        Unit_Cript("1234;05.01.2013;3;17;22;31;40;45;", drawFileKey, ScrambleDirection::Add);
    // The bounds are the extremes for digits, dots and semicolons under a key of digits: '.' (46)
    // plus '0' (48) is '^' (94), and ';' (59) plus '9' (57) is 't' (116).
    for (const char c : scrambled) {
        EXPECT_GE(c, '^');
        EXPECT_LE(c, 't');
    }
}

TEST(codePage, everyByteSurvivesTheTripThroughUtf8) {
    std::string everyByte;
    // The zero byte is left out. Byte 0x98, which Windows-1251 leaves unassigned, is included and
    // must survive as well.
    for (int byte = 1; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    EXPECT_EQ(codepage::utf8ToCp1251(codepage::cp1251ToUtf8(everyByte)), everyByte);
}

TEST(codePage, cyrillicLettersAndSignsHaveTheirWindows1251Bytes) {
    EXPECT_EQ(codepage::utf8ToCp1251("Лотерея"), "\xCB\xEE\xF2\xE5\xF0\xE5\xFF");
    EXPECT_EQ(codepage::utf8ToCp1251("5 х 28"), "5 \xF5 28");
    EXPECT_EQ(codepage::utf8ToCp1251("Ёё№«»–—€"), "\xA8\xB8\xB9\xAB\xBB\x96\x97\x88");
    EXPECT_EQ(codepage::cp1251ToUtf8("\xC0\xDF\xE0\xFF"), "АЯая");
    EXPECT_EQ(codepage::utf8ToCp1251("a€ü中"), "a\x88??");                // no place in the code page: "?"
    // A character without a place gives one "?", but malformed input gives one for each byte, here
    // five.
    EXPECT_EQ(codepage::utf8ToCp1251("8\xC0\xBB\xE0\x80\xBB"), "8?????"); // overlong ";" is no ";"
}

} // namespace
} // namespace quorvex
