/*
 * Checks how filter results are put into words: shares as per cents, the lift against chance, the
 * range of a setting and grouped counts. The expected strings show the rounding, the decimal mark
 * of each language and the parts a line leaves out when a figure is missing. The functions are
 * called with plain numbers, so no draws or filters are needed.
 */
#include "texts/strength_texts.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quorvex::texts {
namespace {

TEST(strengthTexts, percentagesKeepTwoSignificantDigitsBelowTenAndTheLanguagesDecimalMark) {
    struct Case {
        double share;
        const char* english;
        const char* russian;
    };
    // Below ten per cent two significant digits are kept, so 0.042 gives 4.2 and 0.000047 gives
    // 0.0047. Close to the top more digits appear: 0.9998 would round to 100 and is shown as
    // 99.98, because 100 % is kept for a share of exactly 1.
    for (const Case& c :
         {Case{0.38, "38 %", "38 %"}, Case{0.9130, "91 %", "91 %"}, Case{1.0, "100 %", "100 %"},
          Case{0.042, "4.2 %", "4,2 %"}, Case{0.0031, "0.31 %", "0,31 %"},
          Case{0.000047, "0.0047 %", "0,0047 %"}, Case{0.0, "0 %", "0 %"},
          // Short of all: never rounded up to 100 %.
          Case{0.9998, "99.98 %", "99,98 %"}, Case{0.996, "99.6 %", "99,6 %"},
          Case{0.99951, "99.95 %", "99,95 %"}, Case{0.99999993, "99.99999 %", "99,99999 %"}}) {
        EXPECT_EQ(percentText(c.share, Language::English), c.english) << c.share;
        EXPECT_EQ(percentText(c.share, Language::Russian), c.russian) << c.share;
    }
}

TEST(strengthTexts, theLineNamesRealDrawsRandomShareAndLift) {
    // 42 of 46 is 0.913. Divided by the share 0.38 that gives 2.40, shown as 2.4.
    EXPECT_EQ(strengthLine(42, 46, 0.38).en,
              "real draws passing: 42 of 46 (91 %) · all combinations passing: 38 % · lift 2.4");
    EXPECT_EQ(strengthLine(42, 46, 0.38).ru,
              "реальные тиражи проходят: 42 из 46 (91 %) · все комбинации проходят: 38 % · подъём 2,4");
    // Not computed yet: the real draws alone; nothing passes at random: no lift to give.
    EXPECT_EQ(strengthLine(42, 46, std::nullopt).en, "real draws passing: 42 of 46 (91 %)");
    // With a share of 0 the lift would be a division by zero, so the line ends before it.
    EXPECT_EQ(strengthLine(0, 46, 0.0).en,
              "real draws passing: 0 of 46 (0 %) · all combinations passing: 0 %");
    // The chosen numbers' combinations are a figure of their own, outside the lift.
    EXPECT_EQ(
        strengthLine(42, 46, 0.38, 0.12).en,
        "real draws passing: 42 of 46 (91 %) · all combinations passing: 38 % · lift 2.4 · of your chosen "
        "numbers' combinations: 12 %");
    EXPECT_EQ(strengthLine(42, 46, 0.38, 0.12).ru,
              "реальные тиражи проходят: 42 из 46 (91 %) · все комбинации проходят: 38 % · подъём 2,4 · из "
              "комбинаций ваших выбранных чисел: 12 %");
}

TEST(strengthTexts, aSettingNamesTheRangeTheBandCovers) {
    // "=" judges base..base + band: a one-sided range, never "±".
    for (const auto& [condition, base, band, text] :
         std::vector<std::tuple<const char*, int, int, std::string>>{{"<=", 17, 0, "<=17"},
                                                                     {"=", 17, 0, "=17"},
                                                                     {"=", 17, 2, "=17..19"},
                                                                     {"=", 112, 101, "=112..213"}}) {
        // The upper end is base plus band: 17 + 2 gives 19, and 112 + 101 gives 213. A band of 0
        // leaves the single number.
        EXPECT_EQ(settingText(condition, base, band), text);
    }
}

TEST(strengthTexts, theWalkForwardTotalSetsTheRealDrawsKeptAgainstChance) {
    // 26 / 9.43 is 2.757, shown as 2.8.
    EXPECT_EQ(walkForwardTotal(26, 38, 9.43).en,
              "real draws kept: 26 of 38 · chance would keep 9.4 · lift 2.8");
    EXPECT_EQ(walkForwardTotal(26, 38, 9.43).ru,
              "осталось реальных тиражей: 26 из 38 · случай оставил бы 9,4 · подъём 2,8");
    // 26 / 28.4 is 0.915: a lift below 1 means that fewer draws were kept than by chance. From ten
    // upwards the chance figure loses its decimals.
    EXPECT_EQ(walkForwardTotal(26, 38, 28.4).en,
              "real draws kept: 26 of 38 · chance would keep 28 · lift 0.9");
    // A setup that leaves nothing at all: chance keeps nothing either, and there is no lift.
    EXPECT_EQ(walkForwardTotal(0, 38, 0).en, "real draws kept: 0 of 38 · chance would keep 0");
    // Groups of three are counted from the right with a blank between them, so 999 stays whole and
    // 1000 is the first to be split.
    for (const auto& [count, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1 000"}, {376992, "376 992"}, {13983816, "13 983 816"}}) {
        EXPECT_EQ(groupedCount(count), text);
    }
}

} // namespace
} // namespace quorvex::texts
