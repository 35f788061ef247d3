/*
 * Checks filters 223 to 245, which count the numbers of a draw whose digital root belongs to the
 * filter's group. Draws go through rowFilter by way of rowCounts, which turns a missing result
 * into a test failure. One test derives the groups from the filter names, another uses fixed
 * counts, and the last checks that numbers outside the range are refused.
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

FamilyResult rowCounts(int filter, const DrawFixture& fixture) {
    auto result = catalogue::rowFilter(filter, fixture.context());
    if (!result) {
        // ASSERT macros need a function returning void, so the failure is only recorded here, and
        // the empty result makes the caller's comparison of values fail as well.
        ADD_FAILURE() << "filter " << filter << " gave no result";
        return {};
    }
    return *result;
}

// The group of a filter is written in its name: "кол из (1-6-8)" counts the roots 1, 6 and 8. Draw r holds
// five numbers of digital root r, so a filter gives 5 for the draws of its roots and 0 for the others.
TEST(rowFilters, eachFilterCountsTheRootsInItsName) {
    std::vector<DrawFixture::Draw> draws;
    for (int root = 1; root <= 9; ++root) {
        // Adding 9 keeps the digital root: root 4 gives 4, 13, 22, 31 and 40. The largest number,
        // 9 + 36 = 45, just fits the lottery.
        draws.push_back({"01.02.2020", {root, root + 9, root + 18, root + 27, root + 36}});
    }
    const DrawFixture fixture(draws, 5, 45);
    for (int filter = 223; filter <= 245; ++filter) {
        SCOPED_TRACE(filter);
        const std::string& name = texts::findFilterText(filter)->shortName.ru;
        // The search starts at the bracket, so a digit earlier in the name cannot be taken for a
        // root.
        const std::string group = name.substr(name.find('('));
        std::vector<int> expected;
        for (int root = 1; root <= 9; ++root) {
            expected.push_back(group.find(static_cast<char>('0' + root)) != std::string::npos ? 5 : 0);
        }
        const FamilyResult result = rowCounts(filter, fixture);
        EXPECT_EQ(result.values, expected);
        EXPECT_EQ(result.counting, HitCounting::Standard);
        EXPECT_TRUE(result.drawBand);
        EXPECT_EQ(result.skippedDraws, 0);
        EXPECT_EQ(result.firstCounted, 1);
        EXPECT_EQ(result.foot, texts::findFilterText(filter)->foot);
    }
}

TEST(rowFilters, mixedDrawsCountEachNumberByItsRoot) {
    const struct {
        int numbersPerDraw;
        std::vector<int> numbers;
        int filter;
        int count;
    } cases[] = {
        {5, {9, 18, 27, 36, 45}, 239, 5},      // "(3-6-9)"
        {5, {9, 18, 27, 36, 45}, 245, 5},      // "(1-3-5-7-9)"
        {5, {9, 18, 27, 36, 45}, 223, 0},      // "(1-6-8)"
        {5, {1, 10, 19, 28, 37}, 240, 5},      // "(1-3-4)"
        {5, {49, 45, 10, 19, 28}, 245, 4},     // 49 has root 4
        {6, {1, 2, 3, 4, 5, 6}, 237, 4},       // "(1-3-4-5-7-8)"
        {6, {49, 48, 47, 46, 40, 39}, 243, 1}, // "(2-5-8)": only 47 has root 2
        {6, {2, 5, 8, 11, 14, 17}, 243, 6},
    };
    // The digit sum is reduced until one digit is left: 49 gives 13 and then 4, 47 gives 11 and
    // then 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const DrawFixture fixture({{"01.02.2020", c.numbers}}, c.numbersPerDraw, 49);
        EXPECT_EQ(rowCounts(c.filter, fixture).values, (std::vector<int>{c.count}));
    }
}

TEST(rowFilters, otherFiltersAreNotRowFilters) {
    const DrawFixture fixture({{"01.02.2020", {1, 2, 3, 4, 5}}}, 5, 45);
    // 222 and 246 lie directly outside the range on either side.
    for (const int filter : {1, 200, 222, 246, 293}) {
        EXPECT_FALSE(catalogue::rowFilter(filter, fixture.context())) << filter;
    }
}

} // namespace
} // namespace quorvex
