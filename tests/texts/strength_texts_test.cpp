#include "texts/strength_texts.h"

#include <gtest/gtest.h>

namespace quorvex::texts {
namespace {

TEST(strengthTexts, percentagesKeepTwoSignificantDigitsBelowTenAndTheLanguagesDecimalMark) {
    struct Case {
        double share;
        const char* english;
        const char* russian;
    };
    for (const Case& c :
         {Case{0.38, "38 %", "38 %"}, Case{0.9130, "91 %", "91 %"}, Case{1.0, "100 %", "100 %"},
          Case{0.042, "4.2 %", "4,2 %"}, Case{0.0031, "0.31 %", "0,31 %"},
          Case{0.000047, "0.0047 %", "0,0047 %"}, Case{0.0, "0 %", "0 %"}}) {
        EXPECT_EQ(percentText(c.share, Language::English), c.english) << c.share;
        EXPECT_EQ(percentText(c.share, Language::Russian), c.russian) << c.share;
    }
}

TEST(strengthTexts, theLineNamesRealDrawsRandomShareAndLift) {
    EXPECT_EQ(strengthLine(42, 46, 0.38).en,
              "real draws passing: 42 of 46 (91 %) · all combinations passing: 38 % · lift 2.4");
    EXPECT_EQ(strengthLine(42, 46, 0.38).ru,
              "реальные тиражи проходят: 42 из 46 (91 %) · все комбинации проходят: 38 % · подъём 2,4");
    // Not computed yet: the real draws alone; nothing passes at random: no lift to give.
    EXPECT_EQ(strengthLine(42, 46, std::nullopt).en, "real draws passing: 42 of 46 (91 %)");
    EXPECT_EQ(strengthLine(0, 46, 0.0).en,
              "real draws passing: 0 of 46 (0 %) · all combinations passing: 0 %");
}

} // namespace
} // namespace quorvex::texts
