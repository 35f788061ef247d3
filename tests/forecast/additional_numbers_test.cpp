/*
 * Checks how many draw-sized combinations a set of chosen numbers yields and which rows are listed
 * for it. Each test builds a table with one of two helpers, then puts it through the counting
 * call, the listing call or both, so that the two can be held against each other. The expected
 * values are binomial coefficients, and the rows are expected in lexicographic order. No state
 * passes from one test to another.
 */
#include "forecast/additional_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace quorvex {
namespace {

// Only `numbers` chosen.
ChosenNumbers choose(std::initializer_list<int> numbers) {
    // The table starts with everything chosen, so 1 to numberControls must be cleared before the
    // wanted numbers are set; otherwise the others would stay chosen.
    ChosenNumbers table = ChosenNumbers::allChosen();
    for (int number = 1; number <= numberControls; ++number) {
        table.choose(number, false);
    }
    for (const int number : numbers) {
        table.choose(number, true);
    }
    return table;
}

// Numbers 1..count chosen.
ChosenNumbers chooseFirst(int count) {
    ChosenNumbers table = choose({});
    for (int number = 1; number <= count; ++number) {
        table.choose(number, true);
    }
    return table;
}

TEST(additionalNumbers, tenChosenOfASixNumberLotteryListEveryCombinationInOrder) {
    const ChosenNumbers table = choose({3, 7, 8, 12, 19, 25, 31, 40, 44, 45});
    const auto counts = additionalNumbersCounts(table, 45, 6, 5);
    // 210 is 10 over 6 and 252 is 10 over 5: the same ten numbers counted for full draws of six
    // and for smaller ones of five.
    EXPECT_EQ(counts.chosen, 10);
    EXPECT_EQ(counts.combinations, 210);
    EXPECT_EQ(counts.smallerCombinations, 252);

    const auto rows = chosenCombinations(table, 45, 6);
    ASSERT_EQ(rows.size(), 210u);
    EXPECT_EQ(rows.front(), (std::vector<int>{3, 7, 8, 12, 19, 25}));
    EXPECT_EQ(rows[1], (std::vector<int>{3, 7, 8, 12, 19, 31}));
    EXPECT_EQ(rows.back(), (std::vector<int>{19, 25, 31, 40, 44, 45}));
    // Every row ascending, every row after the one before: no combination twice, none left out.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    // In a sorted list equal rows would be neighbours, so finding no equal pair proves all 210
    // rows distinct.
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    for (const auto& row : rows) {
        EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    }
}

TEST(additionalNumbers, sevenChosenOfAFiveNumberLotteryAndTheSmallerDraws) {
    const ChosenNumbers table = choose({2, 4, 6, 8, 10, 30, 36});
    const auto rows = chosenCombinations(table, 36, 5);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows.front(), (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(rows.back(), (std::vector<int>{6, 8, 10, 30, 36}));

    struct Case {
        int m;
        std::int64_t expected;
    };
    // Seven numbers give 7 over 5 = 21, 7 over 4 = 35, 7 over 3 = 35 and 7 over 2 = 21. The count
    // for full draws stays 21 whichever smaller size is asked for.
    for (const Case& c : {Case{5, 21}, Case{4, 35}, Case{3, 35}, Case{2, 21}}) {
        const auto counts = additionalNumbersCounts(table, 36, 5, c.m);
        EXPECT_EQ(counts.combinations, 21) << c.m;
        EXPECT_EQ(counts.smallerCombinations, c.expected) << c.m;
    }
}

TEST(additionalNumbers, theGridIsFilledUpTo10500CombinationsOnly) {
    struct Case {
        int numbersPerDraw;
        int highestNumber;
        int chosen;
        std::int64_t combinations;
        bool listed;
    };
    // The pairs straddle the limit: 16 over 6 is 8008 and listed, 17 over 6 is 12376 and not.
    // Above the limit the count is still exact, but the list is empty.
    for (const Case& c :
         {Case{6, 45, 16, 8008, true}, Case{6, 45, 17, 12376, false}, Case{5, 36, 18, 8568, true},
          Case{5, 36, 19, 11628, false}, Case{6, 45, 30, 593775, false}, Case{6, 45, 45, 8145060, false}}) {
        const ChosenNumbers table = chooseFirst(c.chosen);
        EXPECT_EQ(additionalNumbersCounts(table, c.highestNumber, c.numbersPerDraw, 5).combinations,
                  c.combinations)
            << c.chosen;
        const auto rows = chosenCombinations(table, c.highestNumber, c.numbersPerDraw);
        EXPECT_EQ(rows.size(), c.listed ? static_cast<std::size_t>(c.combinations) : 0u) << c.chosen;
        if (c.listed) {
            // With 1 to count chosen, the last row ends in count itself. The condition matters,
            // because an unlisted case has no last row to read.
            EXPECT_EQ(rows.back().back(), c.chosen);
        }
    }
    EXPECT_TRUE(chosenCombinationsTableFits(10'500));
    EXPECT_FALSE(chosenCombinationsTableFits(10'501));
}

TEST(additionalNumbers, theListAgreesWithTheChosenCount) {
    // Numbers above the lottery's range are never listed, whatever their rows hold.
    ChosenNumbers table = choose({1, 2, 3, 4, 5, 6, 9, 37, 40, 49});
    EXPECT_EQ(chosenNumberList(table, 36), (std::vector<int>{1, 2, 3, 4, 5, 6, 9}));
    const auto counts = additionalNumbersCounts(table, 36, 5, 5);
    // Ten numbers are chosen, but 37, 40 and 49 lie above 36, which leaves seven.
    EXPECT_EQ(counts.chosen, 7);
    EXPECT_EQ(chosenCombinations(table, 36, 5).size(), static_cast<std::size_t>(counts.combinations));
}

TEST(additionalNumbers, fewerChosenThanADrawGiveNoCombination) {
    const ChosenNumbers table = choose({4, 9, 13});
    const auto counts = additionalNumbersCounts(table, 45, 6, 5);
    EXPECT_EQ(counts.combinations, 0);
    // Three numbers are too few even for the smaller draw of five, so both counts are zero.
    EXPECT_EQ(counts.smallerCombinations, 0);
    EXPECT_TRUE(chosenCombinations(table, 45, 6).empty());
}

} // namespace
} // namespace quorvex
