/*
 * Checks the filters that measure gaps between positions of the ranked draw and those that measure
 * the distance from a running average. Small hand-made draws go straight to the family function,
 * where values, foot text and counting fields can be compared one by one. The last test sends the
 * same average draws through the filter button, to show how the leading zeros of the averages
 * enter the hit count.
 */
#include "filters/catalogue/catalogue.h"
#include "filters/catalogue/catalogue_fixture.h"
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace quorvex {
namespace {

using testing::DrawFixture;
using testing::settingsWith;

std::optional<catalogue::FamilyResult> differences(int filter, const DrawFixture& draws) {
    return catalogue::differenceFilter(filter, draws.context());
}

// `count` draws of 5 of 36 whose smallest number is 10, except 3 in draw 8 and 23 in draw 15; it is stored
// third, so only the ranked draw puts it first.
DrawFixture averageDraws(int count) {
    std::vector<DrawFixture::Draw> draws;
    for (int draw = 1; draw <= count; ++draw) {
        const int smallest = draw == 8 ? 3 : draw == 15 ? 23 : 10;
        draws.push_back({"10.03.2024", {30, 31, smallest, 32, 33}});
    }
    return DrawFixture(draws, 5, 36);
}

TEST(differenceFilters, gapsOfTheRankedDraw) {
    // Stored unsorted: the filters read the ranked draw 3 8 15 21 30 44.
    const DrawFixture six({{"01.02.2024", {21, 3, 44, 15, 8, 30}}}, 6, 45);
    // Filter 246 is second minus first, 8 - 3 = 5, and 250 is sixth minus first, 44 - 3 = 41.
    // Filter 261 adds the neighbouring gaps, 5 + 7 + 6 + 9 + 14, which must also come to 41.
    const std::pair<int, int> sixCases[] = {
        {246, 5},  {247, 12}, {248, 18}, {249, 27}, {250, 41}, {251, 7},  {252, 13}, {253, 22},
        {254, 36}, {255, 6},  {256, 15}, {257, 29}, {258, 9},  {259, 23}, {260, 14}, {261, 41},
    };
    for (const auto& [filter, value] : sixCases) {
        const auto result = differences(filter, six);
        ASSERT_TRUE(result.has_value()) << filter;
        EXPECT_EQ(result->values, std::vector<int>{value}) << filter;
        EXPECT_EQ(result->foot, texts::findFilterText(filter)->foot) << filter;
        EXPECT_EQ(result->firstCounted, 1) << filter;
        EXPECT_EQ(result->skippedDraws, 0) << filter;
    }
    const DrawFixture five({{"01.02.2024", {20, 3, 33, 4, 5}}}, 5, 36);
    // Ranked, the draw is 3 4 5 20 33. The largest number now sits in position 5, so 249 gives 33
    // - 3 = 30, the same as the sum of gaps 1 + 1 + 15 + 13.
    const std::pair<int, int> fiveCases[] = {{246, 1}, {249, 30}, {261, 30}};
    for (const auto& [filter, value] : fiveCases) {
        EXPECT_EQ(differences(filter, five)->values, std::vector<int>{value}) << filter;
    }
    // The sixth position does not exist in a 5-number draw.
    for (const int filter : {250, 254, 257, 259, 260, 267}) {
        EXPECT_FALSE(differences(filter, five).has_value()) << filter;
    }
    EXPECT_EQ(differences(261, five)->foot.en,
              "The sum of differences between NEIGHBOURING numbers of ranked draw.");
}

TEST(differenceFilters, distanceFromTheTruncatedSevenDrawAverage) {
    // Draw 15: (6 x 10 + 23) / 7 = 11 (not 12); draws 11..14 still see the 3 of draw 8, draw 15 no longer.
    const std::vector<int> twenty{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 12, 1, 1, 1, 1, 1};
    EXPECT_EQ(differences(262, averageDraws(20))->values, twenty);
    // Only the smallest number varies in these draws, so a constant 0 shows that filter 263 does
    // not read it.
    EXPECT_EQ(differences(263, averageDraws(20))->values, std::vector<int>(20, 0));
    EXPECT_EQ(differences(262, averageDraws(10))->values, std::vector<int>(10, 0));
    EXPECT_EQ(differences(262, averageDraws(11))->values,
              std::vector<int>(twenty.begin(), twenty.begin() + 11));
}

TEST(differenceFilters, buttonCountsTheLeadingZerosOfTheAverages) {
    struct Case {
        const char* condition;
        int base;
        int hitCount;
    };
    // The twenty values are ten 0s, nine 1s and one 12. Hence "<=" 1 counts 10 + 9 = 19, and "=" 0
    // counts the ten leading zeros like ordinary values.
    const Case cases[] = {{"=", 0, 10}, {"<>", 0, 10}, {"<=", 1, 19}, {">=", 12, 1}};
    const DrawFixture draws = averageDraws(20);
    for (const Case& c : cases) {
        const auto pressed = pressFilterButton(262, settingsWith(262, c.condition, c.base), draws.context());
        ASSERT_TRUE(pressed.ok()) << c.condition;
        EXPECT_EQ(pressed.value().hitCount, c.hitCount) << c.condition;
        EXPECT_EQ(pressed.value().skippedDraws, 0) << c.condition;
        EXPECT_EQ(std::ranges::count(pressed.value().summary.numberLine, NumberColour::Navy), 0)
            << c.condition;
    }
}

} // namespace
} // namespace quorvex
