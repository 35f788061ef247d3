/*
 * Runs the literal forecast on small lotteries whose surviving counts can be worked out by hand,
 * and compares its outcome, block steps and error counts with those figures. A test starts from an
 * input that rejects nothing, then takes numbers out of play or switches on the filters under
 * test, so a change in the result comes from those settings alone. Error counts are checked by
 * position: the walk over all combinations yields the index under which each count is stored.
 * Tests that need earlier draws store them before the forecast runs, since storing them also moves
 * the forecast row.
 */
#include "reference_forecast.h"

#include "quiet_lottery.h"

#include "forecast/combinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace quorvex {
namespace {

using reference::referenceForecast;

// A k-of-n lottery with every number chosen, every filter switched off, filters 1 and 2 accepting every
// combination (they run whatever their enable flag says), no stored draw and the next row forecast.
ForecastInput lottery(int k, int n) {
    // The third argument is the highest chosen number, so passing n leaves no number unchosen.
    ForecastInput input = testing::quietLottery(k, n, n);
    input.forecastDate = parseSavedDate("12.03.2013");
    // Row 1 fits an empty draw table; storeDraws moves it to the row after its last draw.
    input.forecastRow = 1;
    return input;
}

// Replaces the whole setting and enables it, so on filters 1 and 2 it also removes the
// accept-everything setting they start with. To test a disabled filter, clear the flag after this
// call. With the default band of 0, "=" accepts the base alone.
void setFilter(ForecastInput& input, int filter, const std::string& condition, int base, int band = 0) {
    input.settings[filter] = {true, parseCondition(condition), base, band};
}

// Sets the flag of every number from 1 to the highest, so earlier choices are overwritten and not
// added to.
void chooseOnly(ForecastInput& input, std::vector<int> numbers) {
    for (int number = 1; number <= input.highestNumber; ++number) {
        input.chosen[static_cast<std::size_t>(number)] =
            std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    }
}

// Stored draws in table order, oldest first; the forecast stands for the row after the last.
void storeDraws(ForecastInput& input, const std::vector<std::vector<int>>& draws) {
    for (std::size_t row = 0; row < draws.size(); ++row) {
        // Table rows count from 1 while the vector counts from 0: the first draw given becomes row
        // 1.
        const int tableRow = static_cast<int>(row) + 1;
        Draw& draw = input.draws.draw(tableRow);
        draw.firstField = std::to_string(tableRow);
        draw.date = *parseSavedDate("01.01.2013");
        // Numbers keep the order they were given in, so a draw such as 8, 6, 10, 7, 9 has a first
        // number that is not its smallest.
        std::copy(draws[row].begin(), draws[row].end(), draw.numbers.begin());
    }
    input.draws.drawsStored = static_cast<int>(draws.size());
    rankDraws(input.draws, input.numbersPerDraw);
    // Filters look back from this row: after two stored draws it is 3, one row back is draw 2 and
    // two rows back is draw 1.
    input.forecastRow = input.draws.drawsStored + 1;
}

// Checks every stored error count against the count the case expects for its combination.
void expectErrorCounts(const ForecastInput& input, const ForecastResult& result,
                       const std::function<int(std::span<const std::uint8_t>)>& expected) {
    // Mismatches are summed and checked once, because one expectation per combination could print
    // millions of failures.
    std::int64_t mismatches = 0;
    // The walk covers combinations with unchosen numbers too, as the error list has an entry for
    // each of them. The list must be filled before this runs, so callers first assert its size or
    // the Listed outcome.
    forEachCombination(input.highestNumber, input.numbersPerDraw, [&](std::int64_t index, auto numbers) {
        mismatches += result.errors[static_cast<std::size_t>(index)] != expected(numbers) ? 1 : 0;
    });
    EXPECT_EQ(mismatches, 0);
}

bool holds(std::span<const std::uint8_t> numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST(referenceForecast, keepsEveryChosenCombinationWhenOnlyFiltersOneAndTwoRunAcceptingAll) {
    // Nothing unchosen, then 7 unchosen: C(28, 5) and C(27, 5) are left.
    for (const auto& [unchosen, left, inPlay] : {std::tuple{0, 98'280, 28}, std::tuple{7, 80'730, 27}}) {
        SCOPED_TRACE(unchosen);
        ForecastInput input = lottery(5, 28);
        // Slot 0 belongs to no number, so clearing it in the first case leaves all 28 numbers
        // chosen.
        input.chosen[static_cast<std::size_t>(unchosen)] = false;
        const ForecastResult result = referenceForecast(input);
        EXPECT_EQ(result.total, 98'280);
        EXPECT_EQ(result.afterUnchosen, left);
        EXPECT_EQ(result.afterPass1, left);
        EXPECT_EQ(result.afterPass2, left);
        // Filter 2's block runs before filter 1's, and both are recorded even when they reject
        // nothing.
        EXPECT_EQ(result.steps, (std::vector<BlockStep>{{2, left}, {1, left}}));
        EXPECT_EQ(result.numbersInPlay, inPlay);
        // Both counts are below two million, so pass two runs, but above the 1500 that may be
        // listed, so no error counts are handed back.
        EXPECT_EQ(result.outcome, ForecastOutcome::TooManyAfterPass2);
        EXPECT_FALSE(result.stopFilter);
        EXPECT_TRUE(result.errors.empty());
    }
}

TEST(referenceForecast, countsEveryUnchosenNumberAndRunsPassTwoOnlyBelowTwoMillion) {
    // 6 of 40 without three numbers leaves C(37, 6) = 2 324 784, without four C(36, 6) = 1 947 792.
    ForecastInput input = lottery(6, 40);
    const std::vector<int> unchosen{3, 17, 40};
    for (int number : unchosen) {
        input.chosen[static_cast<std::size_t>(number)] = false;
    }
    const ForecastResult tooMany = referenceForecast(input);
    EXPECT_EQ(tooMany.outcome, ForecastOutcome::TooManyAfterPass1);
    EXPECT_EQ(tooMany.afterUnchosen, 2'324'784);
    EXPECT_EQ(tooMany.afterPass1, 2'324'784);
    EXPECT_FALSE(tooMany.afterPass2);
    // Stays 0 because the run ends before pass two; the second half of this test gets 36 once pass
    // two has run.
    EXPECT_EQ(tooMany.numbersInPlay, 0);
    // Unlike a run that ends with too many after pass two, this one returns a count for each of
    // the C(40, 6) combinations. The assertion guards the indexing in the check below.
    ASSERT_EQ(tooMany.errors.size(), 3'838'380u);
    // With both always-on filters accepting everything, the count is just the number of unchosen
    // numbers held: 3, 17, 20, 25, 30, 40 has 3 errors, and 1, 2, 4, 5, 6, 7 has none.
    expectErrorCounts(input, tooMany, [&](auto numbers) {
        return static_cast<int>(std::count_if(unchosen.begin(), unchosen.end(),
                                              [&](int number) { return holds(numbers, number); }));
    });

    // A fourth unchosen number on the same input brings the count under two million, which lets
    // pass two start.
    input.chosen[22] = false;
    const ForecastResult passTwo = referenceForecast(input);
    EXPECT_EQ(passTwo.afterPass1, 1'947'792);
    EXPECT_EQ(passTwo.afterPass2, 1'947'792);
    EXPECT_EQ(passTwo.outcome, ForecastOutcome::TooManyAfterPass2);
    EXPECT_EQ(passTwo.numbersInPlay, 36);
    EXPECT_TRUE(passTwo.errors.empty());
}

// For 8, 9, 10, 11, 12 this is 8 + 9 + 0 + 1 + 2 = 20. It restates the value of filter 4
// independently of the forecast code.
int sumOfLastDigits(std::span<const std::uint8_t> numbers) {
    int sum = 0;
    for (int number : numbers) {
        sum += number % 10;
    }
    return sum;
}

bool allAtMost(std::span<const std::uint8_t> numbers, int largest) {
    return std::all_of(numbers.begin(), numbers.end(), [largest](int number) { return number <= largest; });
}

TEST(referenceForecast, judgesTheValueByConditionBaseAndBand) {
    struct Case {
        std::string condition;
        int band;
        std::function<bool(int)> accepts;
    };
    // Only "=" uses the band, and only upwards: base 10 with band 3 accepts 10 to 13, while "<>"
    // still accepts 11. The text "=>" is not another spelling of ">="; it lets every value
    // through.
    const std::vector<Case> cases{
        {"=", 3, [](int v) { return v >= 10 && v <= 13; }},
        {"<>", 3, [](int v) { return v != 10; }},
        {"<=", 3, [](int v) { return v <= 10; }},
        {">=", 3, [](int v) { return v >= 10; }},
        {"=>", 3, [](int) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // Only 1..12 chosen: 792 candidates, few enough to be listed with their counts.
        ForecastInput input = lottery(5, 28);
        chooseOnly(input, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        setFilter(input, 4, c.condition, 10, c.band);
        const ForecastResult result = referenceForecast(input);
        ASSERT_EQ(result.outcome, ForecastOutcome::Listed);
        expectErrorCounts(input, result, [&](auto numbers) {
            const int unchosenHeld =
                static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n > 12; }));
            // Without error counting, a combination holding unchosen numbers is not judged by the
            // filters: 1, 2, 3, 13, 14 counts 2 whatever its digit sum. A combination of chosen
            // numbers gets 1 when filter 4 rejects it.
            return unchosenHeld > 0 ? unchosenHeld : (c.accepts(sumOfLastDigits(numbers)) ? 0 : 1);
        });
    }
}

TEST(referenceForecast, smallestDifferenceIgnoresTheBand) {
    ForecastInput input = lottery(5, 28);
    chooseOnly(input, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // If the band counted, "=" would accept differences 1 to 4, and five numbers out of 1 to 12
    // always have a smallest difference of 1 or 2, so nothing would be rejected. Rejecting 1, 3,
    // 5, 7, 9, whose smallest difference is 2, shows the band is ignored.
    setFilter(input, 10, "=", 1, 3);
    const ForecastResult result = referenceForecast(input);
    ASSERT_EQ(result.outcome, ForecastOutcome::Listed);
    expectErrorCounts(input, result, [](auto numbers) {
        if (!allAtMost(numbers, 12)) {
            return static_cast<int>(
                std::count_if(numbers.begin(), numbers.end(), [](int n) { return n > 12; }));
        }
        bool neighbours = false;
        // Numbers come in ascending order, so adjacent entries are enough to find a difference of
        // 1.
        for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
            neighbours = neighbours || numbers[i + 1] - numbers[i] == 1;
        }
        return neighbours ? 0 : 1;
    });
}

TEST(referenceForecast, listsAtMost1500Combinations) {
    // Largest at most 16 and largest minus smallest at most 10 leave 1 512 combinations; the sum of the
    // last digits then keeps 1 500 of them in 9..33 and 1 501 in 10..34.
    for (const auto& [base, left] : {std::pair{9, 1500}, std::pair{10, 1501}}) {
        ForecastInput input = lottery(5, 28);
        setFilter(input, 1, "<=", 16);
        setFilter(input, 3, "<=", 10);
        setFilter(input, 4, "=", base, 24);
        const ForecastResult result = referenceForecast(input);
        EXPECT_EQ(result.afterPass2, left);
        // Numbers in play are reported in both cases, even when there are too many combinations to
        // list.
        EXPECT_EQ(result.numbersInPlay, 16);
        if (left == 1500) {
            EXPECT_EQ(result.outcome, ForecastOutcome::Listed);
            // A listed combination is one with an error count of 0, so the zeros must number
            // exactly what pass two left.
            EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), 0), 1500);
        } else {
            EXPECT_EQ(result.outcome, ForecastOutcome::TooManyAfterPass2);
            EXPECT_TRUE(result.errors.empty());
        }
    }
}

TEST(referenceForecast, countsFailuresOfEveryFilterOnlyWithErrors) {
    for (bool withErrors : {false, true}) {
        SCOPED_TRACE(withErrors);
        ForecastInput input = lottery(5, 28);
        input.withErrors = withErrors;
        // All three lie above 12, where filter 1 rejects anyway, so they change the error counts
        // but not the number of survivors.
        for (int number : {13, 20, 27}) {
            input.chosen[static_cast<std::size_t>(number)] = false;
        }
        setFilter(input, 2, ">=", 2);
        setFilter(input, 1, "<=", 12);
        const ForecastResult result = referenceForecast(input);
        ASSERT_EQ(result.outcome, ForecastOutcome::Listed);
        EXPECT_EQ(result.afterPass2, 462); // C(11, 5): the combinations of 2..12
        expectErrorCounts(input, result, [withErrors](auto numbers) {
            const int unchosenHeld =
                (holds(numbers, 13) ? 1 : 0) + (holds(numbers, 20) ? 1 : 0) + (holds(numbers, 27) ? 1 : 0);
            const int failsFilter2 = numbers[0] == 1 ? 1 : 0;
            const int failsFilter1 = numbers[4] > 12 ? 1 : 0;
            // Each unchosen number and each failed filter adds one: 1, 13, 20, 27, 28 gets 3 + 1 +
            // 1 = 5.
            if (withErrors) {
                return unchosenHeld + failsFilter2 + failsFilter1;
            }
            // Here the first reason ends the counting: 1, 13, 20, 27, 28 gets 3 for its unchosen
            // numbers alone, and 1, 2, 3, 4, 14 gets 1 although it fails both filters.
            return unchosenHeld > 0 ? unchosenHeld : std::max(failsFilter2, failsFilter1);
        });
    }
}

TEST(referenceForecast, aFilterThatLeavesNothingStopsTheRunThere) {
    struct Case {
        int filter;
        std::string condition;
        bool withErrors;
        bool inPassTwo;
        int laterFilter; // would reject everything if it ran
    };
    const std::vector<Case> cases{
        {3, ">=", false, false, 293},
        {3, ">=", true, false, 293},
        {268, "<=", false, true, 5},
        {268, "<=", true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.filter) + (c.withErrors ? " with errors" : ""));
        ForecastInput input = lottery(5, 28);
        input.withErrors = c.withErrors;
        // Both bases are out of reach: largest minus smallest is at most 27 in this lottery, far
        // below 99, and the value of filter 268 is never -1 or less.
        setFilter(input, c.filter, c.condition, c.condition == ">=" ? 99 : -1);
        setFilter(input, c.laterFilter, ">=", 999);
        const ForecastResult result = referenceForecast(input);
        EXPECT_EQ(result.outcome, ForecastOutcome::Stopped);
        EXPECT_EQ(result.stopFilter, c.filter);
        ASSERT_FALSE(result.steps.empty());
        // The stopping block is still recorded, with 0 left, and nothing follows it, so the later
        // filter did not run.
        EXPECT_EQ(result.steps.back(), (BlockStep{c.filter, 0}));
        EXPECT_EQ(result.afterPass1.has_value(), c.inPassTwo);
        // A stop in pass one leaves both pass totals unset; a stop in pass two sets the first and
        // reports 0 for the second.
        EXPECT_EQ(result.afterPass2, c.inPassTwo ? std::optional<std::int64_t>(0) : std::nullopt);
        EXPECT_EQ(result.numbersInPlay, 0);
        EXPECT_TRUE(result.errors.empty());

        // Without the stopping filter the later one stops instead.
        input.settings[c.filter].enabled = false;
        // Proves the later filter was really able to stop the run, so its absence from the steps
        // above means it was not reached.
        EXPECT_EQ(referenceForecast(input).stopFilter, c.laterFilter);
    }
}

TEST(referenceForecast, filterOneMakesNoStopTest) {
    struct Case {
        std::vector<int> laterFilters;
        std::optional<int> stopFilter;
        ForecastOutcome outcome;
    };
    // Filter 1 empties the field without stopping, and the next enabled block finds nothing left
    // and is named as the stop. Filter 3 does so in pass one, filter 268 in pass two; with neither
    // enabled, both passes finish and the outcome is NoneLeft.
    const std::vector<Case> cases{
        {{3, 268}, 3, ForecastOutcome::Stopped},
        {{268}, 268, ForecastOutcome::Stopped},
        {{}, std::nullopt, ForecastOutcome::NoneLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laterFilters.size());
        ForecastInput input = lottery(5, 28);
        setFilter(input, 1, "<=", 4); // every combination's largest number is 5 or more
        for (int filter : c.laterFilters) {
            setFilter(input, filter, "<=", 99); // accepts everything
        }
        const ForecastResult result = referenceForecast(input);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.stopFilter, c.stopFilter);
        std::vector<BlockStep> steps{{2, 98'280}, {1, 0}};
        if (c.stopFilter) {
            steps.push_back({*c.stopFilter, 0});
        }
        EXPECT_EQ(result.steps, steps);
        // Only a stop at filter 3 falls inside pass one, so only then are the totals unset;
        // otherwise both passes report 0.
        EXPECT_EQ(result.afterPass1, c.stopFilter == 3 ? std::nullopt : std::optional<std::int64_t>(0));
        EXPECT_EQ(result.afterPass2, c.stopFilter == 3 ? std::nullopt : std::optional<std::int64_t>(0));
        EXPECT_EQ(result.numbersInPlay, 0);
        EXPECT_TRUE(result.errors.empty());
    }
}

TEST(referenceForecast, enableFlagsAndFiltersAbsentOnFiveNumberLotteries) {
    struct Case {
        int filter;
        bool enabled;
        bool applied;
    };
    // An enabled filter can still be skipped: 250, 159, 171, 200 and 267 do not apply when five
    // numbers are drawn, and a disabled filter never does.
    const std::vector<Case> cases{
        {12, true, true},   {12, false, false}, {3, false, false},  {55, true, true},   {250, true, false},
        {159, true, false}, {171, true, false}, {200, true, false}, {267, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.filter) + " " + std::to_string(c.enabled));
        ForecastInput input = lottery(5, 28);
        setFilter(input, c.filter, "<=", -1); // rejects everything where it runs
        // Must follow setFilter, which always enables the filter.
        input.settings[c.filter].enabled = c.enabled;
        const ForecastResult result = referenceForecast(input);
        if (c.applied) {
            EXPECT_EQ(result.stopFilter, c.filter);
            EXPECT_EQ(result.steps.back(), (BlockStep{c.filter, 0}));
        } else {
            EXPECT_FALSE(result.stopFilter);
            // A skipped filter leaves no step at all, not a step with an unchanged count.
            EXPECT_EQ(result.steps, (std::vector<BlockStep>{{2, 98'280}, {1, 98'280}}));
        }
    }
}

TEST(referenceForecast, earlierDrawsBeforeRowOneArePassedOver) {
    ForecastInput input = lottery(5, 28);
    storeDraws(input, {{1, 2, 3, 4, 5}, {8, 6, 10, 7, 9}});
    ASSERT_EQ(input.forecastRow, 3);
    // Draw 2 holds 6 to 10, so 23 numbers remain and C(23, 5) = 33 649 combinations pass.
    setFilter(input, 175, "<=", 0); // none of draw 2
    setFilter(input, 176, "=", 5);  // all of draw 1: only 1, 2, 3, 4, 5 is left
    setFilter(input, 179, "<=", 5); // draws 2 and 1: applies, accepts all
    for (int filter : {177, 178, 180, 185, 193}) {
        setFilter(input, filter, ">=", 6); // would reject everything; reach before row 1
    }
    setFilter(input, 262, "=", 1); // (1 + 6 + 1) div 3 = 2, 2 - 1 = 1
    setFilter(input, 37, "=", 0);  // "1211": smallest = first number of draw 1
    setFilter(input, 42, "=", 0);  // "1311": draw 0 does not exist
    const ForecastResult result = referenceForecast(input);
    EXPECT_EQ(result.outcome, ForecastOutcome::Listed);
    // The step list is what shows which filters were passed over: 177, 178, 180, 185, 193 and 42
    // need a draw before row 1 and have no entry, although most of them were set to reject
    // everything.
    EXPECT_EQ(result.steps,
              (std::vector<BlockStep>{
                  {2, 98'280}, {1, 98'280}, {175, 33'649}, {176, 1}, {179, 1}, {262, 1}, {37, 1}}));
    EXPECT_EQ(result.numbersInPlay, 5);
}

TEST(referenceForecast, valuesOfSingleCombinations) {
    // Only the combination is chosen; the filter with "<>" stops the forecast exactly when the value is
    // the base (the yes/no filters with "=" and "<>" stop when they reject it).
    struct Case {
        std::vector<int> combination;
        std::string date;
        int filter;
        std::string condition;
        int base;
        bool stops;
    };
    const std::string date = "12.03.2013"; // digits 1 2 0 3 2 0 1 3, sum 12
    const std::vector<Case> cases{
        {{3, 12, 21, 25, 28}, date, 4, "<>", 19, true},
        {{1, 10, 22, 25, 27}, date, 9, "<>", 5, true},
        {{3, 7, 12, 20, 28}, date, 10, "<>", 4, true},
        {{2, 4, 8, 16, 24}, date, 15, "<>", 9, true},
        {{1, 2, 3, 5, 8}, date, 19, "<>", 2, true},
        {{1, 2, 3, 5, 8}, date, 24, "<>", 5, true},
        {{3, 8, 12, 16, 28}, date, 12, "<>", 11, true},
        {{1, 10, 11, 20, 21}, date, 21, "<>", 3, true},
        {{1, 6, 8, 10, 15}, date, 223, "<>", 5, true},
        {{1, 2, 3, 4, 5}, date, 280, "<>", 5, true},
        {{1, 2, 3, 4, 5}, date, 289, "<>", 20, true},
        {{1, 2, 3, 4, 5}, date, 293, "<>", 7, true},
        {{5, 11, 12, 14, 22}, date, 291, "<>", 7, true},
        {{1, 2, 3, 4, 13}, "26.03.2010", 292, "<>", 7, true},
        {{5, 11, 12, 14, 22}, date, 5, "<>", 3, true},
        {{5, 11, 12, 14, 22}, date, 268, "<>", 7, true},
        {{6, 7, 8, 9, 19}, date, 269, "<>", 5, true},
        {{3, 7, 12, 20, 25}, date, 152, "<>", 2, true},
        {{10, 11, 12, 13, 14}, date, 162, "<>", 1, true},
        {{12, 13, 14, 15, 16}, date, 31, "=", 0, false},
        {{12, 13, 14, 15, 16}, date, 31, "<>", 0, true},
        {{11, 13, 14, 15, 16}, date, 31, "=", 0, true},
        {{3, 12, 21, 25, 28}, date, 200, "<>", 5, false}, // absent on 5-number lotteries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        ForecastInput input = lottery(5, 28);
        // With one candidate the result is all or nothing: the filter either leaves it or leaves 0
        // and stops, so the stop reveals the value. For 3, 7, 12, 20, 28 the smallest difference
        // is 4, so filter 10 with "<>" 4 stops.
        chooseOnly(input, c.combination);
        // Parsed per case because the value of some filters depends on the forecast date, and one
        // case uses a different one.
        input.forecastDate = parseSavedDate(c.date);
        setFilter(input, c.filter, c.condition, c.base);
        const ForecastResult result = referenceForecast(input);
        EXPECT_EQ(result.stopFilter, c.stops ? std::optional<int>(c.filter) : std::nullopt);
        if (!c.stops) {
            // Confirms that the candidate came through both passes, not merely that no stop was
            // reported.
            EXPECT_EQ(result.afterPass2, 1);
        }
    }
}

} // namespace
} // namespace quorvex
