#include "filters/catalogue/catalogue.h"
#include "filters/catalogue/catalogue_fixture.h"
#include "filters/catalogue/family.h"
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using testing::DrawFixture;
using testing::settingsWith;

// The value filter `filter` gives the only stored draw.
int valueOfOneDraw(int filter, const std::string& date, const std::vector<int>& numbers,
                   int highestNumber = 45) {
    const int numbersPerDraw = static_cast<int>(numbers.size());
    const DrawFixture fixture({{date, numbers}}, numbersPerDraw, highestNumber);
    const auto result = catalogue::numberDateFilter(filter, fixture.context());
    EXPECT_TRUE(result.has_value()) << "filter " << filter;
    return result ? result->values.at(0) : -1;
}

struct DrawCase {
    int filter;
    std::string date;
    std::vector<int> numbers; // table order; the filters rank them
    int expected;
};

TEST(numberDateFilters, sharesAndDateDigitsOfOneDraw) {
    const std::vector<DrawCase> cases{
        // 3, 12, 21, 30, 45 (sum 111), stored unsorted: the shares use the ranked draw.
        {151, "12.03.2013", {45, 3, 30, 12, 21}, 6},
        {153, "12.03.2013", {45, 3, 30, 12, 21}, 26},
        {155, "12.03.2013", {45, 3, 30, 12, 21}, 46},
        {157, "12.03.2013", {45, 3, 30, 12, 21}, 66},
        {161, "12.03.2013", {45, 3, 30, 12, 21}, 2},
        // On a 5-number lottery n5 is the largest number: (100 x 45) div 111.
        {169, "12.03.2013", {45, 3, 30, 12, 21}, 40},
        // 26 against the date digits 1, 2, 0, 3: only the 2.
        {154, "12.03.2013", {45, 3, 30, 12, 21}, 1},
        // The share 58 of 29 in 50: the date digits 5 and 8 are looked for.
        {151, "15.08.2013", {29, 33, 40, 47, 50}, 58},
        {152, "15.08.2013", {29, 33, 40, 47, 50}, 2},
        {152, "12.03.2013", {29, 33, 40, 47, 50}, 0},
        // 3, 5, 7, 10, 20, 45 (sum 90); the share 44 counts its digit 4 once.
        {159, "12.03.2013", {3, 5, 7, 10, 20, 45}, 44},
        {160, "14.04.2014", {3, 5, 7, 10, 20, 45}, 1},
        {171, "12.03.2013", {3, 5, 7, 10, 20, 45}, 50},
        {172, "15.01.2015", {3, 5, 7, 10, 20, 45}, 2},
        {172, "12.03.2013", {3, 5, 7, 10, 20, 45}, 1},
        // Each character of the largest number counts on its own.
        {173, "14.01.2013", {1, 2, 3, 4, 5, 41}, 2},
        {173, "14.01.2013", {1, 2, 3, 4, 5, 7}, 0},
        {173, "12.03.2013", {1, 2, 4, 5, 6, 33}, 2},
        // 900 div 45 = 20 and 900 div 7 = 128, against the date digits 2, 8, 0, 4, 1.
        {174, "28.04.2014", {1, 2, 3, 4, 5, 45}, 2},
        {174, "28.04.2014", {1, 2, 3, 4, 5, 7}, 3},
        // Shares in the sum use 100 although the foot texts say x1000: 100 x 2 div 50 = 4, not 40.
        {162, "04.04.2014", {2, 5, 9, 14, 20}, 1},
        {162, "05.05.2015", {2, 5, 9, 14, 20}, 0},
    };
    for (const DrawCase& c : cases) {
        EXPECT_EQ(valueOfOneDraw(c.filter, c.date, c.numbers), c.expected)
            << "filter " << c.filter << " " << c.date;
    }
}

TEST(numberDateFilters, sumAboveByteRange) {
    // 44 + 45 + 46 + 47 + 48 + 49 = 279: 100 x 49 div 279 = 17, 100 x 44 div 279 = 15.
    EXPECT_EQ(valueOfOneDraw(171, "01.01.2020", {44, 45, 46, 47, 48, 49}, 49), 17);
    EXPECT_EQ(valueOfOneDraw(161, "01.01.2020", {44, 45, 46, 47, 48, 49}, 49), 15);
}

TEST(numberDateFilters, sixthNumberFiltersAbsentOnFiveNumberLotteries) {
    const DrawFixture fixture({{"12.03.2013", {3, 12, 21, 30, 45}}}, 5, 45);
    for (const int filter : {159, 160, 171, 172, 173, 174}) {
        EXPECT_FALSE(catalogue::numberDateFilter(filter, fixture.context())) << "filter " << filter;
    }
    for (const int filter : {150, 175}) {
        EXPECT_FALSE(catalogue::numberDateFilter(filter, fixture.context()));
    }
}

TEST(numberDateFilters, drawWithoutNumbersGivesNoShareInsteadOfDividingByZero) {
    EXPECT_EQ(valueOfOneDraw(151, "12.03.2013", {0, 0, 0, 0, 0}), 0);
}

TEST(numberDateFilters, buttonCountsBandAndKeepsFootText) {
    // n1 / nMax per draw: 10, 50, 20, 33.
    const DrawFixture fixture({{"01.02.2013", {1, 2, 3, 4, 10}},
                               {"02.02.2013", {5, 6, 7, 8, 10}},
                               {"03.02.2013", {2, 3, 4, 5, 10}},
                               {"04.02.2013", {10, 11, 12, 20, 30}}},
                              5, 36);
    const auto pressed = pressFilterButton(151, settingsWith(151, "=", 20, 15), fixture.context());
    ASSERT_TRUE(pressed.ok());
    EXPECT_EQ(pressed.value().values, (std::vector<int>{10, 50, 20, 33}));
    EXPECT_EQ(pressed.value().hitCount, 2);
    EXPECT_EQ(pressed.value().skippedDraws, 0);

    const auto foot = pressFilterButton(162, settingsWith(162, ">=", 1), fixture.context());
    ASSERT_TRUE(foot.ok());
    EXPECT_EQ(foot.value().foot.ru, "Цифр даты в (n1 / sum(n))x1000 для тиража.");
    EXPECT_EQ(foot.value().foot.en, "Date numbers in (n1/sum(n))x1000 for the draw.");
}

} // namespace
} // namespace quorvex
