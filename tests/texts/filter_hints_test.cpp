/*
 * Checks the hint texts that belong to filter numbers, in Russian and in English. Some tests
 * compare chosen numbers with fixed wordings through one shared helper. Others walk the filter
 * registry and test rules that hold across it: a hint is present, is written in the right script
 * and is not shared. The forecast test ties the wording of a hint to the digits of the code in the
 * same registry entry, so a change to either side has to be made in both.
 */
#include "texts/filter_hints.h"

#include "filters/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace quorvex::texts {
namespace {

struct Expected {
    int number;
    std::string_view ru;
    std::string_view en; // empty where only the Russian text is fixed
};

void expectHint(const Expected& c) {
    // Puts the filter number into a failure message, since the table cases run through the same
    // lines.
    SCOPED_TRACE(c.number);
    const LocalizedText text = filterHint(c.number);
    EXPECT_EQ(text.ru, c.ru);
    if (!c.en.empty()) {
        EXPECT_EQ(text.en, c.en);
    }
}

// UTF-8 lead bytes 0xD0..0xD3 open the Cyrillic block U+0400..U+04FF.
bool hasCyrillic(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, the byte 0xD0 would read as -48 and miss the range below.
        const auto byte = static_cast<unsigned char>(c);
        // One lead byte is enough. "из" is stored as D0 B8 D0 B7, so its first byte decides; ASCII
        // and the continuation bytes 80..BF fall outside.
        if (byte >= 0xD0 && byte <= 0xD3) {
            return true;
        }
    }
    return false;
}

TEST(filterHints, fixedWordingsComeOutExactly) {
    const Expected cases[] = {
        {175, "Повтор чисел из предыдущего тиража", "Repeats of numbers from the previous draw"},
        {246, "Разность между 2-м и 1-м числами одного тиража",
         "The difference between the 2d and 1t number of the draw"},
        {32, "1-я поз. ранжированного тиража и 1-ое число тир. (N-1)", ""},
        {200, "Количество совпадений чисел тиража (mod=9) и полной Даты (mod=9)", ""},
        {223, "Количество чисел из  (1-6-8) в тираже", ""}, // two blanks after "из", as on the form
    };
    for (const Expected& c : cases) {
        expectHint(c);
    }
}

TEST(filterHints, everyFilterHasItsOwnHintInEachLanguage) {
    std::set<std::string> russian;
    std::set<std::string> english;
    for (const FilterInfo& filter : filterRegistry()) {
        SCOPED_TRACE(filter.number);
        const LocalizedText text = filterHint(filter.number);
        // ASSERT ends the test here, so that an empty text is not reported a second time as a
        // shared hint.
        ASSERT_FALSE(text.ru.empty());
        ASSERT_FALSE(text.en.empty());
        EXPECT_TRUE(hasCyrillic(text.ru)) << text.ru;
        EXPECT_FALSE(hasCyrillic(text.en)) << text.en;
        // Two filters that share a hint would mean a family was laid out on the wrong buttons.
        EXPECT_TRUE(russian.insert(text.ru).second) << text.ru;
        EXPECT_TRUE(english.insert(text.en).second) << text.en;
    }
    // Numbers without a filter: below 1, in the gap from 25 to 30, and above 293. They give a pair
    // of empty texts, not an error.
    for (int number : {-1, 0, 25, 28, 30, 294, 311, 312}) {
        EXPECT_EQ(filterHint(number), LocalizedText{}) << number;
    }
}

// The forecast reads position, distance and place from the filter's code; the tooltip must name the same
// three (the short names of 143 and 144 both say "1му", the statistic does not).
TEST(filterHints, earlierDrawHintsNameTheForecastCode) {
    // Counts the hints compared, because a registry without forecast codes would otherwise pass
    // this loop untested.
    int checked = 0;
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.forecastCode.empty()) {
            continue;
        }
        SCOPED_TRACE(filter.number);
        // The code is read by place: position, distance, then the number's place in the earlier
        // draw. The hint of 144, "5-я поз. ... 2-ое число тир. (N-4)", therefore belongs to a code
        // that starts with 5, 4, 2.
        const char p = filter.forecastCode[0];
        const char d = filter.forecastCode[1];
        const char j = filter.forecastCode[2];
        const std::string ru = filterHint(filter.number).ru;
        // The first word alone is compared, so "5-я" has to stand at the very start.
        EXPECT_EQ(ru.substr(0, ru.find(' ')), std::string{p} + "-я") << ru;
        // The blanks and the hyphen around the digit tie the match to the second ordinal, as in "
        // и 2-ое".
        EXPECT_NE(ru.find(std::string(" и ") + j + "-"), std::string::npos) << ru;
        EXPECT_TRUE(ru.ends_with(std::string("(N-") + d + ")")) << ru;
        const std::string en = filterHint(filter.number).en;
        // Four characters of "The " and the position digit make the five compared.
        EXPECT_EQ(en.substr(0, 5), std::string("The ") + p) << en;
        EXPECT_NE(en.find(std::string("and the ") + j), std::string::npos) << en;
        EXPECT_TRUE(en.ends_with(std::string("(N-") + d + ")")) << en;
        ++checked;
    }
    // 23 + 5 x 22 = 133.
    EXPECT_EQ(checked, 133); // 23 on the first sheet, 22 on each of the five others
}

TEST(filterHints, generatedFamilies) {
    // Samples from the families whose texts differ by a number: a prime, a position, a distance or
    // a set. They cover the English endings 2nd, 3rd, 4th and 6th, and runs of two, three and ten
    // earlier draws.
    const Expected cases[] = {
        {17, "Количество множителей 11 в разложениях чисел тиража",
         "How many times the factor 11 occurs in the numbers of the draw"},
        {56, "Совпадение числа 2-й позиции ранжированного тиража (mod=9) и суммы цифр даты (mod=9)",
         "Match of the number at the 2nd position of the ranked draw (mod=9) and the digit sum of the date "
         "(mod=9)"},
        {103, "Число на 4-й позиции ранжированного тиража",
         "The number at the 4th position of the ranked draw"},
        {144, "5-я поз. ранжированного тиража и 2-ое число тир. (N-4)",
         "The 5th position of the ranked draw and the 2nd number of the draw (N-4)"},
        {165, "3-е число ранжированного тиража в процентах от суммы чисел тиража: (n3/сумма)x100",
         "The 3rd number of the ranked draw as a per cent of the sum of the draw numbers: (n3/sum)x100"},
        {174, "Количество разных цифр даты в числе (9/nMax)x100",
         "The number of different date digits found in (9/nMax)x100"},
        {183, "Повтор чисел из тиражей N-2 и N-4", "Repeats of numbers from the draws N-2 and N-4"},
        {192, "Повтор чисел из последних 10 тиражей (N-1 ... N-10)",
         "Repeats of numbers from the last 10 draws (N-1 ... N-10)"},
        {198, "Повтор чисел из тиражей N-7, N-8 и N-9", "Repeats of numbers from the draws N-7, N-8 and N-9"},
        {245, "Количество чисел из  (1-3-5-7-9) в тираже",
         "The amount of numbers from (1-3-5-7-9) in the draw"},
        {260, "Разность между 6-м и 5-м числами одного тиража",
         "The difference between the 6th and 5th number of the draw"},
        {279, "Количество цифр \"0\" в числах тиража",
         "The number of digits \"0\" in the numbers of the draw"},
        {287, "Полное число: сумма цифр всех чисел тиража по модулю 12 (0 читается как 12)",
         "Full number: the sum of the digits of all draw numbers modulo 12 (0 read as 12)"},
    };
    for (const Expected& c : cases) {
        expectHint(c);
    }
}

} // namespace
} // namespace quorvex::texts
