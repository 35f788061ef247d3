/*
 * Checks the four-digit setting line in both directions. Parsing takes the first digit as the
 * numbers per draw, the next two as the highest number and the last as the language, so "6452" is
 * 6 of 45 in English; writing builds such a line from a lottery's name and a language, so "5_28"
 * in Russian gives "5281".
 */
#include "base/dat_ini.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

struct DatIniCase {
    const char* text;
    int numbersPerDraw;
    int highestNumber;
    Language language;
};

TEST(datIni, theLastNonEmptyLineTrimmedNamesKindAndLanguage) {
    const DatIniCase cases[] = {
        {"6452", 6, 45, Language::English},
        {"5451", 5, 45, Language::Russian},
        {"6491\r\n5281\r\n", 5, 28, Language::Russian},
        {"6452\n  5362  \n\n   \n", 5, 36, Language::English},
        {"garbage\n6401", 6, 40, Language::Russian},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDatIni(c.text, "dat.ini");
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed.value(), (DatIni{static_cast<std::uint8_t>(c.numbersPerDraw),
                                          static_cast<std::uint8_t>(c.highestNumber), c.language}))
            << c.text;
    }
}

// The reported line is counted from 1 and is that of the last non-empty line: "5301\n6499\n" gives
// 2. Text with no such line gives 0.
TEST(datIni, aMalformedSettingNamesTheFileAndTheLine) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},     {"\n  \n", 0}, {"645", 1},  {"64521", 1}, {"6a52", 1},
        {"6462", 1}, {"7452", 1},   {"6453", 1}, {"6450", 1},  {"5301\n6499\n", 2},
    };
    for (const auto& [text, line] : cases) {
        const auto parsed = parseDatIni(text, "bd/dat.ini");
        ASSERT_FALSE(parsed) << text;
        EXPECT_EQ(parsed.error().file, "bd/dat.ini");
        EXPECT_EQ(parsed.error().line, line) << text;
        EXPECT_FALSE(parsed.error().reason.en.empty());
    }
}

TEST(datIni, writingStoresFourCharactersWithoutLineBreak) {
    testing::TemporaryFolder folder;
    const auto path = folder / "dat.ini";
    testing::writeText(path, "5451\r\n");
    // The six bytes written before are replaced by exactly four: neither the old setting nor its
    // line break may remain.
    ASSERT_TRUE(writeDatIni(path, "6_49", Language::English));
    EXPECT_EQ(testing::readText(path), "6492");
    EXPECT_EQ(datIniLine("5_28", Language::Russian), "5281");
    EXPECT_EQ(readDatIni(path).value(), (DatIni{6, 49, Language::English}));
}

} // namespace
} // namespace quorvex
