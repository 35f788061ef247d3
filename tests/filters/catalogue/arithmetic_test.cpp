#include "filters/catalogue/catalogue.h"
#include "filters/catalogue/catalogue_fixture.h"
#include "filters/catalogue/family.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

using testing::DrawCase;
using testing::DrawFixture;
using testing::settingsWith;

std::vector<int> valuesOf(int filter, const FilterContext& context) {
    const auto result = catalogue::arithmeticFilter(filter, context);
    return result ? result->values : std::vector<int>{-1};
}

TEST(arithmeticFilters, valuesOfOneDraw) {
    const std::vector<DrawCase> cases{
        // Digit sum 34, date digit sum 14: 34 reduced by 14 is 6. Sun-day 727 wraps to 362, 362 by 7 is 5.
        {"15.03.2012",
         {5, 17, 23, 38, 41},
         {{288, 124}, {289, 186}, {290, 34}, {291, 6}, {292, 4}, {293, 59}}},
        // Digit sum 28 reduced by 14 is 14, not 0; 9 stays 9.
        {"15.03.2012", {9, 19, 1, 2, 6}, {{290, 28}, {291, 14}}},
        {"15.03.2012", {1, 2, 3, 10, 20}, {{290, 9}, {291, 9}}},
        // Ten differences; the centre is 15 div 5 + 1 = 4, not the plain average 3.
        {"20.03.2010", {1, 2, 3, 4, 5}, {{288, 15}, {289, 20}, {290, 15}, {291, 7}, {292, 1}, {293, 7}}},
        {"20.03.2010", {6, 5, 4, 3, 2, 1}, {{288, 21}, {289, 35}, {293, 9}}},
    };
    testing::expectOneDrawValues(cases);
}

// Digit sum 34 throughout, so the value shows the modulus: 34 by 1 is 1, by 2 is 2, by 5 is 4, by 7 is 6.
TEST(arithmeticFilters, sunDayModulus) {
    const std::vector<std::pair<std::string, int>> cases{
        {"20.03.2010", 1}, // sun-day 1
        {"24.03.2010", 4}, // sun-day 5
        {"26.03.2010", 6}, // sun-day 7
        {"19.03.2010", 6}, // sun-day 0 counts as 7
        {"01.01.2010", 1}, // before the first sun-day: 1
        {"19.03.2011", 1}, // sun-day 365 stays 365, which is 1 by 7
        {"20.03.2011", 1}, // 366 wraps to 1
        {"18.03.2012", 6}, // 730 wraps to 0
        {"20.03.2012", 2}, // 732 wraps to 2: the leap day is not corrected
        {"22.08.2026", 4}, // sun-day 160
    };
    for (const auto& [date, expected] : cases) {
        const DrawFixture fixture({{date, {5, 17, 23, 38, 41}}}, 5, 45);
        EXPECT_EQ(valuesOf(292, fixture.context()), std::vector<int>{expected}) << date;
    }
}

// The date filters read the date as the system's short date format shows it; the sun-day still reads the
// right day in a month-first format.
TEST(arithmeticFilters, sunDayReadsTheSystemDateFormat) {
    const DrawTable table =
        DrawFixture({{"19.03.2010", {5, 17, 23, 38, 41}}, {"24.03.2010", {5, 17, 23, 38, 41}}}, 5, 45)
            .table();
    const DateFormat usFormat("M/d/yyyy");
    const FilterContext context{table, 5, 45, usFormat, 3, std::nullopt};
    EXPECT_EQ(valuesOf(292, context), (std::vector<int>{6, 4}));
}

TEST(arithmeticFilters, buttonOfTheDateModulus) {
    const DrawFixture fixture({{"15.03.2012", {5, 17, 23, 38, 41}},
                               {"15.03.2012", {9, 19, 1, 2, 6}},
                               {"15.03.2012", {1, 2, 3, 10, 20}}},
                              5, 45);
    const auto press = pressFilterButton(291, settingsWith(291, ">=", 9), fixture.context());
    ASSERT_TRUE(press.ok());
    const FilterResult& pressed = press.value();
    EXPECT_EQ(pressed.values, (std::vector<int>{6, 14, 9}));
    EXPECT_EQ(pressed.hitCount, 2);
    EXPECT_EQ(pressed.skippedDraws, 0);
    EXPECT_EQ(pressed.foot.en, "The summ of all digits of the draw by Modulo,=  Date\"s digits summ");
    for (const int filter : {0, 24, 287, 294}) {
        EXPECT_FALSE(catalogue::arithmeticFilter(filter, fixture.context())) << filter;
    }
}

} // namespace
} // namespace quorvex
