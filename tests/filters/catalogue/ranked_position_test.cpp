/*
 * Checks the filters that read one position of the ranked draw: its plain value, its agreement
 * with the draw date, and its equality with a number of an earlier draw. Most tests call the
 * family function through a helper and compare the values together with the counting fields that
 * the filter button later uses. Other tests press the button itself, because base and hit count
 * are settled there. Two things run through the cases: the current draw is read in ranked order
 * but the earlier draw as stored, and draws without an earlier draw keep the value 0.
 */
#include "filters/catalogue/catalogue_fixture.h"
#include "filters/catalogue/family.h"
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace quorvex {
namespace {

using catalogue::FamilyResult;
using catalogue::HitCounting;
using testing::DrawFixture;
using testing::settingsWith;

FamilyResult ranked(int filter, const DrawFixture& fixture) {
    auto result = catalogue::rankedPositionFilter(filter, fixture.context());
    // An ASSERT macro cannot be used in a function that returns a value. The failure is recorded
    // instead, and the empty result lets the caller's comparisons fail without an empty optional
    // being dereferenced.
    if (!result) {
        ADD_FAILURE() << "filter " << filter << " gave no result";
        return {};
    }
    return *result;
}

TEST(rankedPositionFilters, positionValueIsTheNumberAtThatRankedPosition) {
    const DrawFixture six({{"01.02.2020", {40, 3, 17, 9, 25, 33}}, {"08.02.2020", {6, 5, 4, 3, 2, 1}}}, 6,
                          45);
    const DrawFixture five({{"01.02.2020", {40, 3, 17, 9, 25}}}, 5, 45);
    // Ranked, the first six-number draw is 3 9 17 25 33 40, so filters 55, 79, 103 and 127 give
    // positions 2 to 5: 9, 17, 25, 33.
    const struct {
        int filter;
        std::vector<int> sixNumbers;
        std::vector<int> fiveNumbers;
    } cases[] = {
        {55, {9, 2}, {9}},
        {79, {17, 3}, {17}},
        {103, {25, 4}, {25}},
        {127, {33, 5}, {40}}, // position 5 is the largest number of a 5-number draw
    };
    for (const auto& c : cases) {
        // Adds the filter number to the failure messages in this pass, including those recorded
        // inside the helper.
        SCOPED_TRACE(c.filter);
        const FamilyResult result = ranked(c.filter, six);
        EXPECT_EQ(result.values, c.sixNumbers);
        EXPECT_EQ(ranked(c.filter, five).values, c.fiveNumbers);
        EXPECT_EQ(result.counting, HitCounting::Standard);
        EXPECT_TRUE(result.drawBand);
        EXPECT_EQ(result.skippedDraws, 0);
        EXPECT_EQ(result.foot, texts::findFilterText(c.filter)->foot);
    }
}

// Dates: 12.03.2013 has the digit sum 12 (root 3); 01.01.2005, 09.01.2006 and 18.09.2007 have the digit
// sums 9, 18 and 27, all of root 9.
DrawFixture dateRootDraws() {
    // The sixth numbers 44 and 46 reduce to 8 and 1 and miss the date, while 48 reduces to 3 and
    // matches it. The multiples of 9 pair with three different digit sums, so a date reduced only
    // once, 27 or 18 to 9, is covered too.
    return DrawFixture({{"12.03.2013", {3, 10, 20, 30, 40, 48}},
                        {"12.03.2013", {39, 3, 30, 12, 21, 44}},
                        {"01.01.2005", {45, 36, 27, 18, 9, 46}},
                        {"09.01.2006", {45, 36, 27, 18, 9, 46}},
                        {"18.09.2007", {45, 36, 27, 18, 9, 46}},
                        {"12.03.2013", {4, 5, 6, 7, 8, 11}}},
                       6, 49);
}

TEST(rankedPositionFilters, positionAndDateAgreeAfterReductionModNine) {
    const DrawFixture fixture = dateRootDraws();
    // Draw 1 is 3 10 20 30 40 48 with the roots 3, 1, 2, 3, 4, 3. Against the date root 3,
    // positions 1, 4 and 6 agree, which is the first column of values for filters 31, 104 and 199.
    const struct {
        int filter;
        std::vector<int> values;
    } cases[] = {
        {31, {1, 1, 1, 1, 1, 0}},  {56, {0, 1, 1, 1, 1, 0}},  {80, {0, 1, 1, 1, 1, 0}},
        {104, {1, 1, 1, 1, 1, 0}}, {128, {0, 1, 1, 1, 1, 0}}, {199, {1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const FamilyResult result = ranked(c.filter, fixture);
        EXPECT_EQ(result.values, c.values);
        EXPECT_EQ(result.counting, HitCounting::YesNo);
        EXPECT_FALSE(result.drawBand);
        EXPECT_EQ(result.firstCounted, 1);
        EXPECT_EQ(result.firstPlotted, 1);
        EXPECT_EQ(result.skippedDraws, 0);
        // Date filters need no earlier draw, so there are no leading draws to add for "<>".
        EXPECT_EQ(result.notEqualBonus, 0);
        EXPECT_EQ(result.foot, texts::findFilterText(c.filter)->foot);
    }
}

TEST(rankedPositionFilters, dateAndNumbersCountsEveryNumberOfTheDraw) {
    const FamilyResult result = ranked(200, dateRootDraws());
    // In draw 1 the numbers 3, 30 and 48 share the root 3 of the date, which gives 3. This is a
    // count, so it uses standard counting and a band, unlike the yes/no filters of single
    // positions.
    EXPECT_EQ(result.values, (std::vector<int>{3, 5, 5, 5, 5, 0}));
    EXPECT_EQ(result.counting, HitCounting::Standard);
    EXPECT_TRUE(result.drawBand);
    EXPECT_EQ(result.foot, texts::findFilterText(200)->foot);
}

TEST(rankedPositionFilters, positionAndDateButtonCountsOnesOrZeros) {
    const DrawFixture fixture = dateRootDraws();
    const struct {
        const char* condition;
        int base;
        int hits;
    } cases[] = {{"=", 1, 5}, {"<>", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        const auto result = pressFilterButton(31, settingsWith(31, c.condition, 7), fixture.context());
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().base, c.base);
        EXPECT_EQ(result.value().hitCount, c.hits);
        EXPECT_EQ(result.value().chart.series.size(), 6U);
    }
}

// Draw N against a number of draw N-d in the order stored, not in ranked order.
TEST(rankedPositionFilters, earlierDrawComparesWithTheNumberAsStored) {
    const struct {
        const char* name;
        int numbersPerDraw;
        std::vector<int> earlier;
        std::vector<int> current;
        int filter;
        int value;
    } cases[] = {
        {"position 2 against 2nd of N-1", 5, {17, 5, 40, 2, 33}, {1, 5, 8, 20, 30}, 57, 1},
        {"first stored, not smallest", 5, {17, 5, 40, 2, 33}, {17, 20, 25, 30, 35}, 32, 1},
        {"smallest is not first stored", 5, {17, 5, 40, 2, 33}, {2, 20, 25, 30, 35}, 32, 0},
        {"position 5 against 5th of N-1", 5, {17, 5, 40, 2, 33}, {1, 2, 3, 4, 33}, 132, 1},
        {"position 1 against 6th of N-1", 6, {10, 20, 30, 40, 45, 7}, {7, 8, 9, 11, 12, 13}, 52, 1},
        {"position 6 against 2nd of N-1", 6, {10, 20, 30, 40, 45, 7}, {1, 2, 3, 4, 5, 20}, 201, 1},
        {"largest is not 6th stored", 6, {10, 20, 30, 40, 45, 7}, {1, 2, 3, 4, 5, 45}, 220, 0},
    };
    // Filter 32 shows the rule: the smallest number 17 equals the first stored number of the
    // earlier draw 17 5 40 2 33 and gives 1. The smallest number 2 gives 0, although it is also
    // the smallest of that earlier draw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawFixture fixture({{"01.02.2020", c.earlier}, {"08.02.2020", c.current}}, c.numbersPerDraw,
                                  45);
        // The first draw has nothing before it, so its value is 0 in every case.
        EXPECT_EQ(ranked(c.filter, fixture).values, (std::vector<int>{0, c.value}));
    }
}

// Row 1 starts with 7; the rows after it start with 1, up to row d + 1, which holds 7 at the filter's
// position. Only a filter that looks back exactly d draws sees the 7.
TEST(rankedPositionFilters, earlierDrawLooksBackItsDistance) {
    const struct {
        int filter;
        int distance;
        std::vector<int> current;
    } cases[] = {
        {32, 1, {7, 8, 9, 10, 11, 12}}, {37, 2, {7, 8, 9, 10, 11, 12}}, {42, 3, {7, 8, 9, 10, 11, 12}},
        {47, 4, {7, 8, 9, 10, 11, 12}}, {61, 2, {1, 7, 9, 10, 11, 12}}, {71, 4, {1, 7, 9, 10, 11, 12}},
        {205, 2, {1, 2, 3, 4, 5, 7}},   {215, 4, {1, 2, 3, 4, 5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        std::vector<DrawFixture::Draw> draws{{"01.02.2020", {7, 40, 41, 42, 43, 44}}};
        // Adds d - 1 filler rows. A filter that looked back too short a distance would meet their
        // leading 1 instead of the 7, and one that looked back too far would find no draw at all.
        for (int row = 2; row <= c.distance; ++row) {
            draws.push_back({"01.02.2020", {1, 2, 3, 4, 5, 6}});
        }
        draws.push_back({"01.02.2020", c.current});
        const FamilyResult result = ranked(c.filter, DrawFixture(draws, 6, 45));
        // Only the last of the d + 1 rows has a draw at distance d, so it alone can be 1.
        std::vector<int> expected(c.distance + 1, 0);
        expected.back() = 1;
        EXPECT_EQ(result.values, expected);
        EXPECT_EQ(result.counting, HitCounting::YesNo);
        EXPECT_FALSE(result.drawBand);
        EXPECT_EQ(result.skippedDraws, c.distance);
        EXPECT_EQ(result.firstCounted, c.distance + 1);
        EXPECT_EQ(result.firstPlotted, c.distance + 1);
        // The d leading draws are excluded from the normal count and come back as this bonus when
        // the condition is "<>".
        EXPECT_EQ(result.notEqualBonus, c.distance);
        EXPECT_EQ(result.foot, texts::findFilterText(c.filter)->foot);
    }
}

// The draws without an earlier draw are never hits with "=" and always hits with "<>", even when fewer
// draws are stored than the filter looks back.
TEST(rankedPositionFilters, earlierDrawButtonCountsTheDrawsWithoutValue) {
    // The smallest number is stored first in every draw, so the filters compare 7, 8, 7, 7, 9.
    // With d = 3, draw 4 matches draw 1 (7 and 7) and draw 5 misses draw 2 (9 and 8): one hit for
    // "=", and 1 + 3 = 4 for "<>".
    const std::vector<DrawFixture::Draw> fiveDraws{
        {"01.02.2020", {7, 40, 41, 42, 43}}, {"02.02.2020", {8, 30, 31, 32, 33}},
        {"03.02.2020", {7, 20, 21, 22, 23}}, {"04.02.2020", {7, 10, 11, 12, 13}},
        {"05.02.2020", {9, 10, 11, 12, 13}},
    };
    const std::vector<DrawFixture::Draw> twoDraws(fiveDraws.begin(), fiveDraws.begin() + 2);
    const struct {
        const char* name;
        // A reference, so the two vectors above must outlive the table.
        const std::vector<DrawFixture::Draw>& draws;
        int filter;
        const char* condition;
        int hits;
        std::size_t plotted;
    } cases[] = {
        {"d = 3, equal", fiveDraws, 42, "=", 1, 2},
        {"d = 3, not equal", fiveDraws, 42, "<>", 4, 2},
        {"d = 1, equal", fiveDraws, 32, "=", 1, 4},
        {"d = 1, not equal", fiveDraws, 32, "<>", 4, 4},
        {"d = 4 over 2 draws, equal", twoDraws, 47, "=", 0, 0},
        {"d = 4 over 2 draws, not equal", twoDraws, 47, "<>", 4, 0},
    };
    // With d = 4 over two draws "<>" still expects 4 hits: the bonus is the distance itself and is
    // not limited to the number of stored draws.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawFixture fixture(c.draws, 5, 45);
        const auto result =
            pressFilterButton(c.filter, settingsWith(c.filter, c.condition, 5), fixture.context());
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().hitCount, c.hits);
        EXPECT_EQ(result.value().chart.series.size(), c.plotted);
        // Leading draws are missing from the chart series but still have an entry in `values`.
        EXPECT_EQ(result.value().values.size(), c.draws.size());
    }
}

TEST(rankedPositionFilters, sixthNumberFiltersAreAbsentOnFiveNumberLotteries) {
    const DrawFixture five({{"01.02.2020", {1, 2, 3, 4, 5}}, {"02.02.2020", {1, 2, 3, 4, 5}}}, 5, 45);
    // A filter can need the sixth number on either side: 199 and 201 read position 6 of the
    // current draw, while 52 reads the sixth stored number of the draw before.
    for (const int filter : {52, 54, 76, 124, 150, 199, 200, 201, 219, 222}) {
        EXPECT_FALSE(catalogue::rankedPositionFilter(filter, five.context())) << filter;
    }
    for (const int filter : {31, 51, 55, 128, 147}) {
        EXPECT_TRUE(catalogue::rankedPositionFilter(filter, five.context())) << filter;
    }
    // These numbers lie outside this family, so they give no result whatever the lottery.
    for (const int filter : {1, 24, 151, 223}) {
        EXPECT_FALSE(catalogue::rankedPositionFilter(filter, five.context())) << filter;
    }
}

} // namespace
} // namespace quorvex
