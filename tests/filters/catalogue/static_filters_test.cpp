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

TEST(staticFilters, valuesOfOneDraw) {
    testing::expectOneDrawValues({
        // Max, min, gaps, evens and primes of a run of five.
        {"01.01.2020",
         {3, 4, 5, 6, 7},
         {{1, 7},
          {2, 3},
          {3, 4},
          {4, 25},
          {6, 2},
          {9, 5},
          {10, 1},
          {11, 3},
          {12, 3},
          {13, 2},
          {15, 1},
          {16, 1},
          {19, 4},
          {20, 0},
          {21, 1},
          {22, 2},
          {23, 3},
          {24, 2}}},
        // The drawn order does not matter; 1 is on the prime list, 49 is not; 49 holds 7 twice.
        {"01.01.2020",
         {49, 2, 41, 1, 47},
         {{1, 49}, {2, 1}, {3, 48}, {9, 5}, {11, 4}, {16, 2}, {17, 0}, {21, 2}}},
        // The round tens close their own group; 50 = 2 x 5 x 5.
        {"01.01.2020",
         {10, 20, 30, 40, 50},
         {{4, 0}, {9, 6}, {10, 10}, {14, 6}, {15, 5}, {20, 0}, {21, 5}, {22, 6}}},
        {"01.01.2020", {1, 2, 3, 4, 5}, {{19, 4}, {20, 0}, {21, 1}, {24, 4}}},
        // Powers of 2: factor count 0+1+2+3+4; divisor pairs (4,2) (8,2) (8,4) (16,2) (16,4) (16,8).
        {"01.01.2020", {1, 2, 4, 8, 16}, {{12, 10}, {15, 6}, {20, 1}, {24, 3}}},
        // Only neighbours of the sorted draw: 1, 3, 5 has two gaps of 2, 20 and 30 none.
        {"01.01.2020", {30, 5, 1, 20, 3}, {{19, 0}, {20, 2}, {10, 2}}},
        // 8, 12, 3 hold 3 + 2 + 0 factors 2; 17 and 19 once each.
        {"01.01.2020", {3, 8, 12, 17, 19}, {{7, 1}, {8, 1}, {12, 5}, {13, 2}, {18, 0}}},
        {"01.01.2020", {13, 17, 19, 34, 38}, {{7, 2}, {8, 2}, {12, 2}, {18, 1}, {11, 3}, {24, 2}}},
        // Digits 0, 1, 2, 3, 4, 5, 7; every occurrence counts for the digit sets.
        {"01.01.2020", {1, 10, 22, 35, 47}, {{9, 7}, {22, 2}, {23, 5}}},
        {"01.01.2020", {10, 22, 30, 33, 45}, {{22, 5}, {23, 3}}},
        {"01.01.2020", {10, 23, 45, 67, 89}, {{9, 10}}},
        // Six numbers: the sixth is read too.
        {"01.01.2020", {1, 2, 3, 5, 8, 13}, {{1, 13}, {6, 2}, {11, 5}, {24, 6}, {19, 2}, {20, 1}}},
    });
}

TEST(staticFilters, numbersFormedFromTheDateDigits) {
    testing::expectOneDrawValues({
        // Digits 1, 2, 0, 3, 2, 0, 1, 3: 11 and 33 need their digit twice and have it; 5 and 14 never match.
        {"12.03.2013", {5, 11, 12, 14, 33}, {{5, 3}}},
        {"12.03.2013", {10, 13, 20, 22, 30, 31}, {{5, 6}}},
        {"12.03.2013", {1, 21, 23, 32, 40}, {{5, 3}}},
        // 3 stands once, so no 33; 35 takes the 3 and the 5 from two places in either order.
        {"15.03.2012", {1, 22, 33, 35, 44}, {{5, 2}}},
        // A 0 forms no tens digit; one-digit numbers never match.
        {"09.09.2009", {2, 9, 20, 22, 29}, {{5, 2}}},
        {"01.01.2001", {2, 10, 11, 21, 22}, {{5, 3}}},
    });
}

// The short date format only changes where the digits stand, which the formed numbers do not depend on.
TEST(staticFilters, dateNumbersReadTheDateAsTheTableHoldsIt) {
    const DrawTable table = DrawFixture({{"12.03.2013", {5, 11, 12, 14, 33}}}, 5, 36).table();
    const DateFormat iso("yyyy-MM-dd");
    const FilterContext context{table, 5, 36, iso, 2, std::nullopt};
    EXPECT_EQ(catalogue::staticFilter(5, context)->values, std::vector<int>{3});
}

// With "=", base 3 and band 2 the band widens the count of filter 6, while filter 19 counts exactly; the
// hit-table row of filter 19 still applies the band.
TEST(staticFilters, exactEqualsOfTheGapFilters) {
    const DrawFixture fixture({{"01.01.2020", {2, 4, 6, 8, 10, 11}},
                               {"02.01.2020", {1, 2, 3, 4, 5, 6}},
                               {"03.01.2020", {1, 2, 3, 4, 20, 30}}},
                              6, 45);
    const auto pressedEvens = pressFilterButton(6, settingsWith(6, "=", 3, 2), fixture.context());
    ASSERT_TRUE(pressedEvens.ok());
    const FilterResult& evens = pressedEvens.value();
    EXPECT_EQ(evens.values, (std::vector<int>{5, 3, 4}));
    EXPECT_EQ(evens.hitCount, 3);

    const auto pressedNeighbours = pressFilterButton(19, settingsWith(19, "=", 3, 2), fixture.context());
    ASSERT_TRUE(pressedNeighbours.ok());
    const FilterResult& neighbours = pressedNeighbours.value();
    EXPECT_EQ(neighbours.values, (std::vector<int>{1, 5, 3}));
    EXPECT_EQ(neighbours.hitCount, 1);
    EXPECT_EQ(std::string(neighbours.summary.popadaniya.begin(), neighbours.summary.popadaniya.begin() + 3),
              "011");
    EXPECT_EQ(neighbours.skippedDraws, 0);
    EXPECT_EQ(neighbours.foot.en, "Amount of \"two-row number\" in draw");
}

TEST(staticFilters, onlyItsOwnFilterNumbers) {
    const DrawFixture fixture({{"12.03.2013", {7, 12, 30, 41, 45}}}, 5, 45);
    for (const int filter : {0, 25, 31, 288}) {
        EXPECT_FALSE(catalogue::staticFilter(filter, fixture.context())) << filter;
    }
    const auto factors = catalogue::staticFilter(13, fixture.context());
    ASSERT_TRUE(factors.has_value());
    EXPECT_EQ(factors->foot.ru, "Количество множителей, = 3 в числах тиража");
}

} // namespace
} // namespace quorvex
