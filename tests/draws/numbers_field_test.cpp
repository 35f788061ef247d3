/*
 * Tests splitting a field that holds a whole draw into its numbers, and the strict reading of a
 * single number.
 */
#include "draws/numbers_field.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(numbersField, aDrawInOneFieldSplitsAtAnyOfItsSeparators) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
        const char* notANumber = "";
    };
    // Splitting stops at the first piece that is not a number and reports it. The numbers before
    // it are kept, and those after it are not read: "2 13.0 18" gives only 2.
    const Case cases[] = {
        {"10 16 21 29 38", {10, 16, 21, 29, 38}},
        {"2,13,18", {2, 13, 18}},
        {"02-13-18", {2, 13, 18}},
        {"2; 13;  18", {2, 13, 18}},
        {" 2 , 13\t- 18 ", {2, 13, 18}},
        {"", {}},
        {"2 13 x8", {2, 13}, "x8"},
        {"2 13.0 18", {2}, "13.0"},
        {"2 +13", {2}, "+13"},
        {"2 99999999999", {2}, "99999999999"},
    };
    for (const Case& c : cases) {
        const NumbersField field = splitNumbersField(c.text);
        EXPECT_EQ(field.numbers, c.numbers) << c.text;
        EXPECT_EQ(field.notANumber, c.notANumber) << c.text;
    }
}

TEST(numbersField, aNumberCellIsDigitsOnly) {
    EXPECT_EQ(wholeNumber("07"), 7);
    EXPECT_EQ(wholeNumber("45"), 45);
    // 4294967297 is 2^32 + 1, which would pass as 1 if it wrapped in 32 bits.
    for (const char* text : {"", "-7", "+7", "7 ", "7a", "4294967297"}) {
        EXPECT_FALSE(wholeNumber(text)) << text;
    }
}

} // namespace
} // namespace quorvex
