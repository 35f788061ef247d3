// The walk-forward check against a whole forecast of every target row, run one after another.
#include "draws/draw_file.h"
#include "filters/catalogue/catalogue.h"
#include "filters/registry.h"
#include "forecast/combinations.h"
#include "forecast/compiled_pass.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_plan.h"
#include "forecast/walk_forward.h"
#include "setups/default_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace quorvex {
namespace {

// Builds the input the tests start from: the stored draws of one lottery from the source tree, the
// default filter settings and every number chosen. forecastRow and forecastDate are not set here;
// code that runs a single forecast sets both first.
ForecastInput shipped(const std::string& lottery, int numbersPerDraw, int highestNumber) {
    ForecastInput input;
    input.numbersPerDraw = numbersPerDraw;
    input.highestNumber = highestNumber;
    const auto path =
        std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd" / lottery / "bd_statist/bd_statist.txt";
    input.draws = loadDrawTable(path, {numbersPerDraw, highestNumber}).value();
    input.settings = defaultFocusSetup().settings;
    input.chosen.fill(true);
    return input;
}

// Switches `filter` on with a condition most stored draws meet, read from its values as of the last draw.
void switchOnAroundTheDraws(ForecastInput& input, int filter, std::mt19937& random) {
    // The row and date passed are those of the last stored draw, so the filter is computed over
    // the whole history.
    const FilterContext context{
        input.draws,      input.numbersPerDraw,    input.highestNumber,
        input.dateFormat, input.draws.drawsStored, input.draws.draw(input.draws.drawsStored).date};
    const auto values = computeFilter(filter, context);
    // A filter with no values keeps the setting it came with, and the generator is not advanced
    // for it. Returning here also matters below, where sorted.size() - 1 would wrap round on an
    // empty list.
    if (!values || values->values.empty()) {
        return;
    }
    std::vector<int> sorted = values->values;
    std::sort(sorted.begin(), sorted.end());
    // The value a given share of the way through the sorted list, with the index rounded down. For
    // 11 values, at(0.85) turns 8.5 into index 8, so at least 9 of the 11 values are less than or
    // equal to it.
    const auto at = [&](double share) {
        return sorted[static_cast<std::size_t>(share * (sorted.size() - 1))];
    };
    switch (random() % 4) {
    case 0:
        input.settings[filter] = {true, Condition::LessOrEqual, at(0.85), 0};
        break;
    case 1:
        input.settings[filter] = {true, Condition::GreaterOrEqual, at(0.15), 0};
        break;
    case 2:
        // Picking from the full list and not from distinct values makes a frequent value more
        // likely to be the one excluded. This case draws from the generator a second time, so it
        // shifts the choices for all that follows.
        input.settings[filter] = {true, Condition::NotEqual, sorted[random() % sorted.size()], 0};
        break;
    default:
        // The last field receives the distance between the two values and not the upper one: 4 at
        // a tenth and 9 at nine tenths are stored as 4 and 5.
        input.settings[filter] = {true, Condition::Equal, at(0.1), at(0.9) - at(0.1)};
        break;
    }
}

// About a dozen filters of both passes, with the date filters of both among them, so that the first pass
// differs from one target to the next.
ForecastInput randomSetup(ForecastInput input, unsigned seed, bool withDates) {
    // The standard fixes the output of mt19937, so a seed named in a failure brings back the same
    // run of random numbers.
    std::mt19937 random(seed);
    for (const FilterInfo& filter : filterRegistry()) {
        if (random() % 20 == 0) {
            switchOnAroundTheDraws(input, filter.number, random);
        }
    }
    if (withDates) {
        // Runs after the random choice, so a date filter already picked there simply gets a new
        // condition. These calls also advance the generator, so the numbers left out below can
        // differ between the two withDates variants of one seed.
        for (const int filter : {291, 292, 268, 5}) {
            switchOnAroundTheDraws(input, filter, random);
        }
    }
    // Of the seeds 1 to 5 used below, only 3 turns this on.
    input.withErrors = seed % 3 == 0;
    for (int number = 1; number <= input.highestNumber; ++number) {
        input.chosen[number] = random() % 15 != 0;
    }
    return input;
}

// The check as it was first written: a whole forecast per target row.
WalkForwardTarget wholeForecast(ForecastInput input, int row) {
    // The input is a copy, so setting the target here leaves the caller's input as it was.
    input.forecastRow = row;
    input.forecastDate = input.draws.draw(row).date;
    ForecastRunOptions options;
    options.keepEveryCount = true;
    const ForecastResult run = runForecast(input, {}, {}, std::move(options)).value();
    WalkForwardTarget target{row, input.draws.draw(row).date, 0, false};
    if (run.outcome != ForecastOutcome::Stopped) {
        // The count after the last pass that gave one: the second if present, else the first, else
        // 0. A stopped forecast keeps the 0 set above.
        target.survivors = run.afterPass2.value_or(run.afterPass1.value_or(0));
    }
    // Rows count from 1 and rankedDraws from 0, so row 49 is element 48.
    const RankedDraw& ranked = input.draws.rankedDraws[static_cast<std::size_t>(row - 1)];
    const auto index = combinationIndex({ranked.data(), static_cast<std::size_t>(input.numbersPerDraw)},
                                        input.highestNumber);
    // The drawn combination survived if no check failed it. The survivor count is tested first, so
    // the error counts are not read at all when nothing was left.
    target.survived = target.survivors > 0 && run.errors[static_cast<std::size_t>(index)] == 0;
    return target;
}

// Compares one walk over fromRow to toRow, both included, with a separate forecast per row. A
// failed ASSERT leaves only this function; the calling test goes on with its next case.
void expectWholeForecasts(const ForecastInput& input, int fromRow, int toRow) {
    const auto walk = walkForward(input, fromRow, toRow);
    ASSERT_TRUE(walk);
    ASSERT_FALSE(walk.value().cancelled);
    ASSERT_EQ(walk.value().targets.size(), static_cast<std::size_t>(toRow - fromRow + 1));
    int survived = 0;
    double expectedRandom = 0;
    for (int row = fromRow; row <= toRow; ++row) {
        const WalkForwardTarget expected = wholeForecast(input, row);
        const WalkForwardTarget& target = walk.value().targets[static_cast<std::size_t>(row - fromRow)];
        EXPECT_EQ(target.row, row);
        EXPECT_EQ(target.date, expected.date) << "row " << row;
        EXPECT_EQ(target.survivors, expected.survivors) << "row " << row;
        EXPECT_EQ(target.survived, expected.survived) << "row " << row;
        survived += expected.survived ? 1 : 0;
        // Each target adds the share of all combinations that survived, which is the chance that a
        // random draw is among them. In a 5 of 36 lottery, 188496 survivors out of 376992 add 0.5.
        expectedRandom += static_cast<double>(expected.survivors) /
                          static_cast<double>(binomial(input.highestNumber, input.numbersPerDraw));
    }
    EXPECT_EQ(walk.value().survived, survived);
    // The sum above is built in ascending row order; the comparison still allows 4 units in the
    // last place for rounding.
    EXPECT_DOUBLE_EQ(walk.value().expectedRandom, expectedRandom);
}

TEST(walkForward, givesWhatAWholeForecastOfEachTargetGives) {
    const ForecastInput base = shipped("5_36", 5, 36);
    for (unsigned seed = 1; seed <= 5; ++seed) {
        for (const bool withDates : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << (withDates ? " with dates" : ""));
            expectWholeForecasts(randomSetup(base, seed, withDates), firstWalkForwardRow,
                                 base.draws.drawsStored);
        }
    }
}

TEST(walkForward, keepsTheLimitsOfAWholeForecast) {
    ForecastInput stopsInPassOne = shipped("5_36", 5, 36);
    // The widest spread of numbers from 1 to 36 is 35.
    stopsInPassOne.settings[3] = {true, Condition::GreaterOrEqual, 36, 0}; // a spread no combination has
    ForecastInput stopsInPassTwo = shipped("5_36", 5, 36);
    stopsInPassTwo.settings[175] = {true, Condition::GreaterOrEqual, 6, 0}; // six of five numbers
    ForecastInput tooManyForPassTwo = shipped("6_49", 6, 49);
    // This must come before filter 175 is set, as the loop would switch it off again.
    for (int filter = 1; filter <= filterTableRows; ++filter) {
        tooManyForPassTwo.settings[filter].enabled = false;
    }
    tooManyForPassTwo.settings[175] = {true, Condition::Equal, 0, 0}; // would leave far fewer
    const struct {
        // Refers to the inputs above instead of copying their draw tables, so those must outlive
        // the array.
        const ForecastInput& input;
        int fromRow;
        ForecastOutcome outcome; // of a whole forecast of the first target: the case is what it says
    } cases[] = {{stopsInPassOne, 40, ForecastOutcome::Stopped},
                 {stopsInPassTwo, 40, ForecastOutcome::Stopped},
                 {tooManyForPassTwo, 49, ForecastOutcome::TooManyAfterPass1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << "outcome " << static_cast<int>(test.outcome));
        ForecastInput first = test.input;
        first.forecastRow = test.fromRow;
        first.forecastDate = first.draws.draw(test.fromRow).date;
        // Proves that the case really reaches its limit; without this the comparison below could
        // pass on an ordinary forecast.
        EXPECT_EQ(runForecast(first).value().outcome, test.outcome);
        expectWholeForecasts(test.input, test.fromRow, test.input.draws.drawsStored);
    }
}

TEST(walkForward, aStopRequestEndsItCancelled) {
    const ForecastInput input = randomSetup(shipped("5_36", 5, 36), 2, true);
    std::stop_source beforehand;
    beforehand.request_stop();
    // A stop requested before the call still gives a successful result, marked as cancelled and
    // without targets.
    const auto atOnce = walkForward(input, firstWalkForwardRow, 50, beforehand.get_token());
    ASSERT_TRUE(atOnce);
    EXPECT_TRUE(atOnce.value().cancelled);
    EXPECT_TRUE(atOnce.value().targets.empty());

    std::stop_source midway;
    std::vector<int> reported;
    const auto stopped =
        walkForward(input, firstWalkForwardRow, 50, midway.get_token(), [&](int done, int total) {
            reported.push_back(done);
            // Both end rows count: 38 targets up to row 50 put the first one at row 13.
            EXPECT_EQ(total, 38);
            if (done == 3) {
                // Requested from inside the progress call for the third target: the three finished
                // targets are kept and no fourth is reported.
                midway.request_stop();
            }
        });
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped.value().cancelled);
    EXPECT_EQ(stopped.value().targets.size(), 3u);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));
}

// The one-at-a-time reading of the checks agrees with the sweep's pass on every combination, for checks
// of every kind: the first pass with all its filters on, no number left unchosen.
TEST(planChecks, judgeEveryCombinationAsTheSweepDoes) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        ForecastInput input = shipped("5_36", 5, 36);
        std::mt19937 random(seed);
        for (const FilterInfo& filter : filterRegistry()) {
            if (filter.pass == ForecastPass::First) {
                switchOnAroundTheDraws(input, filter.number, random);
            } else {
                input.settings[filter.number].enabled = false;
            }
        }
        input.withErrors = true; // every combination judged by every check
        input.forecastRow = input.draws.drawsStored;
        input.forecastDate = input.draws.draw(input.forecastRow).date;
        ForecastRunOptions options;
        options.keepEveryCount = true;
        const ForecastResult run = runForecast(input, {}, {}, std::move(options)).value();
        // Both sides must come from the same input: the sweep ran it as a whole, and here its
        // first-pass plan is compiled to judge one combination at a time.
        const forecast::PassPlan plan = forecast::planFirstPass(input);
        const forecast::CompiledPass judged(plan, input.numbersPerDraw);
        ASSERT_FALSE(run.errors.empty());
        std::int64_t disagreements = 0;
        // The index handed out here has to follow the same order as run.errors, or counts of
        // different combinations would be compared.
        forEachCombination(input.highestNumber, input.numbersPerDraw, [&](std::int64_t index, auto c) {
            const int failed = judged.failures(c.data());
            // Mismatches are counted, so that a broken check gives one failure per seed and not up
            // to 376992.
            disagreements += failed == run.errors[static_cast<std::size_t>(index)] ? 0 : 1;
        });
        EXPECT_EQ(disagreements, 0) << "seed " << seed;
    }
}

} // namespace
} // namespace quorvex
