/*
 * Turns a small, hand-made forecast result into the figures shown for it and checks each against
 * counts worked out by hand. The fixture gives every 5-of-20 combination an error count in walking
 * order, so a position in the error array is also the combination's row. The tests pick the
 * combinations with a given error count and pass them, directly or through the full listing, to
 * the back-test, winner counters, marks, distribution and grid. Tests may change the draws, the
 * forecast row or the result freely, as gtest builds a new fixture for each test.
 */
#include "forecast/forecast_results.h"

#include "forecast/combinations.h"
#include "texts/results_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>

namespace quorvex {
namespace {

// Places past the given numbers stay zero. Map lookups and comparisons use the whole array, so a
// five-number combination matches only if its unused place is zero on both sides.
Combination combination(std::initializer_list<int> numbers) {
    Combination result{};
    std::transform(numbers.begin(), numbers.end(), result.begin(), [](int n) { return std::uint8_t(n); });
    return result;
}

// A 5 of 20 lottery with three stored draws. Without error: A = 1 2 3 4 5, B = 1 2 3 4 6,
// C = 8 9 10 11 12; with one error: D = 2 4 6 8 10; every other combination has two.
class forecastResults : public ::testing::Test {
protected:
    forecastResults() {
        input.numbersPerDraw = 5;
        input.highestNumber = 20;
        setDraw(1, {5, 1, 2, 3, 4});     // A meets 5, B 4
        setDraw(2, {1, 2, 8, 9, 13});    // A, B and C meet 2 each
        setDraw(3, {3, 13, 14, 15, 16}); // nothing meets 2
        input.draws.drawsStored = 3;
        input.forecastRow = 1;
        const std::map<Combination, std::uint16_t> errorsOf{
            {combination({1, 2, 3, 4, 5}), 0},
            {combination({1, 2, 3, 4, 6}), 0},
            {combination({8, 9, 10, 11, 12}), 0},
            {combination({2, 4, 6, 8, 10}), 1},
        };
        // Appends one count per visited combination, so the walking order must be the row order
        // the listing uses. The key starts zeroed for the same reason as in combination(); a
        // leftover value would make the lookup miss.
        forEachCombination(20, 5, [&](std::int64_t, auto numbers) {
            Combination key{};
            std::copy(numbers.begin(), numbers.end(), key.begin());
            const auto found = errorsOf.find(key);
            result.errors.push_back(found == errorsOf.end() ? 2 : found->second);
        });
        result.outcome = ForecastOutcome::Listed;
        // Set by hand to agree with the three combinations without error. It is not derived from
        // the error array, so a test can move it alone.
        result.afterPass2 = 3;
    }

    // Keeps the numbers in the order given, as draw 1 starting with 5 shows, and leaves
    // drawsStored alone.
    void setDraw(int row, std::initializer_list<int> numbers) {
        std::ranges::copy(numbers, input.draws.draw(row).numbers.begin());
    }

    static std::vector<Combination> numbersOf(const std::vector<ListedCombination>& listed) {
        std::vector<Combination> numbers;
        for (const auto& entry : listed) {
            numbers.push_back(entry.numbers);
        }
        return numbers;
    }

    ForecastInput input;
    ForecastResult result;
};

TEST_F(forecastResults, listsTheCombinationsOfTheErrorCountInRowOrder) {
    const auto forecast = listedCombinations(input, result, 0);
    EXPECT_EQ(numbersOf(forecast), (std::vector{combination({1, 2, 3, 4, 5}), combination({1, 2, 3, 4, 6}),
                                                combination({8, 9, 10, 11, 12})}));
    // Rows count from zero: 1 2 3 4 5 is row 0 and 1 2 3 4 6 is row 1. The third combination lies
    // much further on, so its row is checked by reading the error count stored there.
    EXPECT_EQ(forecast[0].row, 0);
    EXPECT_EQ(forecast[1].row, 1);
    EXPECT_EQ(result.errors[forecast[2].row], 0);

    EXPECT_EQ(numbersOf(listedCombinations(input, result, 1)), std::vector{combination({2, 4, 6, 8, 10})});
    EXPECT_TRUE(listedCombinations(input, ForecastResult{}, 0).empty());
}

TEST_F(forecastResults, winnersLabelsListOneErrorMorePerWinnerLess) {
    const std::map<int, std::pair<int, int>> porogFor{// winners: 6 of N, 5 of N
                                                      {6, {0, 0}},
                                                      {5, {1, 0}},
                                                      {4, {2, 1}},
                                                      {3, {3, 2}},
                                                      {2, {4, 3}}};
    // The errors listed are the numbers per draw less the winners: 3 winners give 3 errors for six
    // numbers and 2 for five. Six winners out of five numbers give 0, not -1.
    for (const auto& [winners, expected] : porogFor) {
        EXPECT_EQ(errorsListedForWinners(winners, 6), expected.first) << winners;
        EXPECT_EQ(errorsListedForWinners(winners, 5), expected.second) << winners;
    }
    EXPECT_EQ(winnersLabels().size(), 5u);
    EXPECT_EQ(winnersLabels()[1].winners, 5);
    EXPECT_EQ(winnersLabels()[1].caption.ru, "с 5-ю выигрышными");
}

TEST_F(forecastResults, storedForecastDrawIsCheckedAndMarked) {
    // Draw 1 is stored as 5 1 2 3 4 and is still found as 1 2 3 4 5, so the order of the drawn
    // numbers does not matter.
    const ForecastListing listing = listRemainingCombinations(input, result, 0);
    EXPECT_EQ(listing.inGame, 3);
    ASSERT_TRUE(listing.forecastDrawFound.has_value());
    EXPECT_TRUE(*listing.forecastDrawFound);
    // The second combination is 1 2 3 4 6: its first four numbers are in the draw and 6 is not.
    // The sixth mark stays false because only five numbers are in use.
    EXPECT_EQ(markedCells(listing.combinations[1].numbers, 5, *listing.forecastDraw),
              (std::array<bool, 6>{true, true, true, true, false, false}));
    EXPECT_EQ(forecastDrawCells(input), (std::vector<std::string>{"5", "1", "2", "3", "4"}));

    // Draw 2, 1 2 8 9 13, has two errors in the fixture, so it is missing from the list without
    // error.
    input.forecastRow = 2;
    EXPECT_FALSE(*listRemainingCombinations(input, result, 0).forecastDrawFound);
}

TEST_F(forecastResults, nextDrawHasNoCheckNoMarksAndNoWinners) {
    // The row just past the last stored draw stands for a draw with no numbers yet, so everything
    // that compares against it is absent rather than zero.
    input.forecastRow = input.draws.drawsStored + 1;
    const ForecastListing listing = listRemainingCombinations(input, result, 0);
    EXPECT_FALSE(listing.forecastDraw.has_value());
    EXPECT_FALSE(listing.forecastDrawFound.has_value());
    EXPECT_FALSE(listing.winners.has_value());
    EXPECT_TRUE(forecastDrawCells(input).empty());
    EXPECT_EQ(winnersCounterText(listing.winners, 2), "-");
    EXPECT_EQ(listing.backTest.size(), 3u); // the back-test runs all the same
}

TEST_F(forecastResults, backTestKeepsTheBestMatchAndHowManyReachIt) {
    // Each point holds the best match and how many combinations reach it. Draw 1 is met in 5 by
    // one combination, draw 2 in 2 by all three. Draw 3 shares only the number 3 with two of them,
    // and a best match of one is reported as 0, 0.
    EXPECT_EQ(backTest(input, listedCombinations(input, result, 0)),
              (std::vector<BackTestPoint>{{5, 1}, {2, 3}, {0, 0}}));
    // D = 2 4 6 8 10 meets draw 1 in 2, draw 2 in 2, draw 3 in none.
    EXPECT_EQ(backTest(input, listedCombinations(input, result, 1)),
              (std::vector<BackTestPoint>{{2, 1}, {2, 1}, {0, 0}}));
}

TEST_F(forecastResults, winnersAreCountedOnlyBelow1500WithoutError) {
    input.forecastRow = 2;
    const auto listed = listedCombinations(input, result, 0);
    const auto counters = winnersCounters(input, result, listed);
    ASSERT_TRUE(counters.has_value());
    // The array is indexed by the number of matches: all three listed combinations meet draw 2 in
    // exactly two numbers, so only place 2 is filled.
    EXPECT_EQ(counters->withMatches, (std::array<std::int64_t, 7>{0, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(winnersCounterText(counters, 2), "3");
    EXPECT_EQ(winnersCounterText(counters, 5), "0");

    for (const auto& [afterPass2, counted] : std::map<std::int64_t, bool>{{1499, true}, {1500, false}}) {
        result.afterPass2 = afterPass2;
        EXPECT_EQ(winnersCounters(input, result, listed).has_value(), counted) << afterPass2;
    }
    // With an error count listed, the limit still reads the count without error.
    result.afterPass2 = 3;
    EXPECT_TRUE(listRemainingCombinations(input, result, 1).winners.has_value());
    // The count in the game follows the list shown, here the single combination with one error,
    // while afterPass2 remains 3.
    EXPECT_EQ(listRemainingCombinations(input, result, 1).inGame, 1);
}

TEST_F(forecastResults, forecastDrawMarksOnlyNumbersTheSetHolds) {
    // 70 is left out of the set, so four numbers remain. A five-number combination cannot equal
    // them, even though 1 2 3 4 5 holds 1, 2, 3 and 5.
    setDraw(1, {5, 1, 2, 3, 70});
    const NumberSet numbers = *forecastDrawNumbers(input);
    EXPECT_EQ(numbers.count(), 4u);
    EXPECT_TRUE(numbers.test(5) && numbers.test(1) && numbers.test(3));
    EXPECT_FALSE(*listRemainingCombinations(input, result, 0).forecastDrawFound);
}

TEST_F(forecastResults, distributionCountsEveryNumberOfTheLottery) {
    // Point n - 1 belongs to number n. Number 1 is in two of the listed combinations, 6 in one and
    // 7 in none, yet 7 still has its point with a zero count.
    const auto points = numberDistribution(listedCombinations(input, result, 0), 5, 20);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points[0], (DistributionPoint{1, 2}));
    EXPECT_EQ(points[5], (DistributionPoint{6, 1}));
    EXPECT_EQ(points[6], (DistributionPoint{7, 0}));
    EXPECT_EQ(points[11], (DistributionPoint{12, 1}));
    EXPECT_TRUE(numberDistribution({}, 5, 20)[0].count == 0);
}

TEST_F(forecastResults, resultGridHasAnEmptyHeaderAndRunningNumbers) {
    // Three combinations give four rows because of the header, and each row has six cells: the
    // running number and five numbers.
    const auto rows = resultGridRows(listRemainingCombinations(input, result, 0), 5);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], std::vector<std::string>(6));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "8", "9", "10", "11", "12"}));
}

TEST_F(forecastResults, pageQuestionAndTexts) {
    // The limit is inclusive: 500 rows raise no question, 501 do.
    EXPECT_FALSE(itogTableQuestionNeeded(500));
    EXPECT_TRUE(itogTableQuestionNeeded(501));
    EXPECT_EQ(texts::forecastDrawFoundCaption(true, 6).ru, "Есть 6выигрышных шаров на дату прогноза");
    EXPECT_EQ(texts::forecastDrawFoundCaption(false, 5).en, "Not 5winning balls on the date of the forecast");
    EXPECT_EQ(texts::combinationsInGame(std::nullopt).en, "Combinations in the game: ");
    EXPECT_EQ(texts::errorThreshold(2).ru, "Ош.=> 2");
}

} // namespace
} // namespace quorvex
