/*
 * Checks the combination count and the in-memory array of all combinations against independently
 * computed binomials and known rows. The count is tried on each lottery kind, on edge values and
 * on a full grid of small arguments. The array is built for five and for six numbers, and its
 * size, order, first and last rows, progress calls and storage reuse are examined.
 */
#include "base/lottery_kinds.h"
#include "forecast/combination_count.h"
#include "forecast/start_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quorvex {
namespace {

// Multiplies before dividing: after step i the result is itself a binomial, n-k+i over i, so the
// division leaves no remainder. For 7 over 5 it runs 3, 6, 10, 15, 21.
std::int64_t binomial(int n, int k) {
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

// Copies the row into a vector of ints, so it can be compared with a literal list and does not
// depend on the array afterwards.
std::vector<int> rowOf(const StartArray& array, std::size_t index) {
    const auto row = array.row(index);
    return {row.begin(), row.end()};
}

TEST(combinationCount, everyLotteryKindAndTheEdgeValues) {
    for (const auto& kind : lotteryKinds) {
        EXPECT_EQ(combinationsOf(kind.highestNumber, kind.numbersPerDraw, kind.numbersPerDraw),
                  binomial(kind.highestNumber, kind.numbersPerDraw))
            << kind.lotteryName;
    }
    struct Case {
        int n, m, numbersPerDraw;
        std::int32_t expected;
    };
    // Besides full draws, the table covers fewer numbers than a draw needs (3 for 5 gives 0), no
    // numbers at all, a draw size of 0, and smaller groups such as 12 over 2 = 66.
    const Case cases[] = {{45, 6, 6, 8145060}, {49, 6, 6, 13983816}, {36, 5, 5, 376992},  {50, 5, 5, 2118760},
                          {7, 5, 5, 21},       {3, 5, 5, 0},         {0, 6, 6, 0},        {17, 1, 6, 17},
                          {49, 6, 0, 0},       {12, 2, 5, 66},       {50, 6, 6, 15890700}};
    for (const auto& c : cases) {
        EXPECT_EQ(combinationsOf(c.n, c.m, c.numbersPerDraw), c.expected) << c.n << " " << c.m;
    }
    for (int n = 0; n <= 50; ++n) {
        for (int m = 1; m <= 6; ++m) {
            EXPECT_EQ(combinationsOf(n, m, 6), n < m ? 0 : binomial(n, m)) << n << " " << m;
        }
    }
}

TEST(startArray, fiveNumbersInLexicographicOrder) {
    StartArray array;
    ASSERT_TRUE(makeStartArray5(array, 28));
    ASSERT_EQ(array.size(), 98280u);
    EXPECT_EQ(rowOf(array, 0), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rowOf(array, 1), (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(rowOf(array, array.size() - 1), (std::vector<int>{24, 25, 26, 27, 28}));
    for (std::size_t i = 1; i < array.size(); ++i) {
        const auto previous = array.row(i - 1);
        const auto current = array.row(i);
        // The comparison is strict, so a repeated row fails just as a misplaced one does.
        ASSERT_TRUE(std::ranges::lexicographical_compare(previous, current)) << i;
        ASSERT_TRUE(std::ranges::is_sorted(current, std::ranges::less_equal{}) &&
                    std::ranges::adjacent_find(current) == current.end())
            << i;
    }
}

TEST(startArray, sixOf49HasEveryCombinationInSixBytesAndReportsProgress) {
    std::vector<int> progress;
    StartArray array;
    ASSERT_TRUE(makeStartArray6(array, 49, [&](int position, int maximum) {
        // 44 is the highest number a six-number row can start with, in 44 45 46 47 48 49. Progress
        // is expected once for each of those 44 positions.
        EXPECT_EQ(maximum, 44);
        progress.push_back(position);
    }));
    ASSERT_EQ(array.size(), 13983816u);
    EXPECT_EQ(array.bytesUsed(), 6u * 13983816u);
    EXPECT_EQ(rowOf(array, 0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rowOf(array, 1), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    // With 1 2 3 4 5 fixed, the last number runs from 6 to 49, which is 44 rows at indexes 0 to
    // 43; index 44 is the first where the fifth number moves.
    EXPECT_EQ(rowOf(array, 43), (std::vector<int>{1, 2, 3, 4, 5, 49}));
    EXPECT_EQ(rowOf(array, 44), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(rowOf(array, array.size() - 1), (std::vector<int>{44, 45, 46, 47, 48, 49}));
    ASSERT_EQ(progress.size(), 44u);
    EXPECT_EQ(progress.back(), 44);

    // A smaller lottery built into the same array reuses its storage and leaves no row of the old one.
    const std::size_t reserved = array.bytesReserved();
    // 31 over 5 is 169911 rows, far fewer than the array held before, so the reserved bytes must
    // not change while size and last row must.
    ASSERT_TRUE(makeStartArray5(array, 31));
    EXPECT_EQ(array.bytesReserved(), reserved);
    EXPECT_EQ(array.size(), 169911u);
    EXPECT_EQ(rowOf(array, array.size() - 1), (std::vector<int>{27, 28, 29, 30, 31}));
    array.clear();
    EXPECT_TRUE(array.empty());
}

} // namespace
} // namespace quorvex
