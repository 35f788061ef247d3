// The value distributions against the literal reading of the passes: what a setting lets through, read off
// a distribution, must be what the reference leaves after that filter's block when it alone is on.
#include "forecast/value_distributions.h"

#include "draws/draw_table.h"
#include "filters/registry.h"
#include "forecast/combinations.h"
#include "quiet_lottery.h"
#include "reference_forecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using forecast::PassDistributions;
using forecast::ValueHistogram;

// A k-of-n lottery with twelve stored draws and the next row forecast, numbers above `lastChosen` not
// chosen, every filter off and filters 1 and 2 (which always run) accepting everything.
ForecastInput lottery(int k, int n, int lastChosen) {
    ForecastInput input = testing::quietLottery(k, n, lastChosen);
    std::mt19937 random(static_cast<unsigned>(100 * k + n));
    const int rows = 12;
    for (int row = 1; row <= rows; ++row) {
        std::vector<int> numbers(static_cast<std::size_t>(n));
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), random);
        Draw& draw = input.draws.draw(row);
        draw.firstField = std::to_string(row);
        draw.date = std::chrono::year{2013} / 2 / (row % 9 + 1);
        std::copy_n(numbers.begin(), k, draw.numbers.begin());
    }
    input.draws.drawsStored = rows;
    rankDraws(input.draws, k);
    input.forecastRow = rows + 1;
    input.forecastDate = std::chrono::year{2013} / 2 / 27;
    return input;
}

// What the reference leaves after the block of `filter` with only that filter on.
std::int64_t referencePassing(ForecastInput input, int filter, const FilterSetting& setting) {
    input.settings[filter] = setting;
    const ForecastResult result = reference::referenceForecast(input);
    const auto step = std::find_if(result.steps.begin(), result.steps.end(),
                                   [filter](const BlockStep& block) { return block.filter == filter; });
    if (step == result.steps.end()) {
        ADD_FAILURE() << "the reference applied no block of filter " << filter;
        return -1;
    }
    return step->remaining;
}

// The value at which half the combinations lie at or below: a base that splits them.
int medianValue(const ValueHistogram& histogram) {
    std::int64_t seen = 0;
    for (std::size_t at = 0; at < histogram.counts.size(); ++at) {
        seen += histogram.counts[at];
        if (2 * seen >= histogram.total()) {
            return histogram.lowestValue + static_cast<int>(at);
        }
    }
    return histogram.lowestValue;
}

struct Lottery {
    int k;
    int n;
    int lastChosen;
    std::vector<int> filters;
    std::vector<Condition> conditions;
};

constexpr Condition everyCondition[] = {Condition::LessOrEqual, Condition::Equal, Condition::NotEqual,
                                        Condition::GreaterOrEqual};

// Per lottery: filters of every way a value is read, in both passes (the registry says which), among them
// the two-condition blocks 31, 32 and 199.
const std::vector<Lottery>& lotteries() {
    const std::vector<Condition> all(std::begin(everyCondition), std::end(everyCondition));
    static const std::vector<Lottery> cases{
        {5,
         28,
         28,
         {3,   4, 9,   10,  15,  19,  21,  31,  32,  55,  151, 161, 175,
          184, 5, 262, 282, 288, 289, 290, 291, 293, 152, 162, 268},
         all},
        {5, 36, 30, {4, 10, 79, 154, 163, 176, 181, 193, 263, 287, 292}, all},
        {6, 40, 32, {260, 199, 289, 184, 173, 200}, {Condition::Equal, Condition::GreaterOrEqual}},
    };
    return cases;
}

const forecast::Check* checkOf(const PassDistributions& distributions, int filter, std::size_t& index) {
    for (index = 0; index < distributions.plan.checks.size(); ++index) {
        if (distributions.plan.checks[index].filter == filter) {
            return &distributions.plan.checks[index];
        }
    }
    return nullptr;
}

TEST(valueDistributions, everyCheckCountsEachCombinationOfTheChosenNumbersOnceForAnyThreadCount) {
    for (const Lottery& lottery : lotteries()) {
        const ForecastInput input = quorvex::lottery(lottery.k, lottery.n, lottery.lastChosen);
        for (const ForecastPass pass : {ForecastPass::First, ForecastPass::Second}) {
            SCOPED_TRACE(std::to_string(lottery.k) + " of " + std::to_string(lottery.n) + ", pass " +
                         std::to_string(pass == ForecastPass::First ? 1 : 2));
            const PassDistributions one = forecast::valueDistributions(input, pass, 1);
            const PassDistributions three = forecast::valueDistributions(input, pass, 3);
            ASSERT_EQ(one.histograms.size(), one.plan.checks.size());
            for (std::size_t i = 0; i < one.histograms.size(); ++i) {
                EXPECT_EQ(one.histograms[i].total(), binomial(lottery.lastChosen, lottery.k))
                    << "filter " << one.plan.checks[i].filter;
                EXPECT_EQ(one.histograms[i].counts, three.histograms[i].counts)
                    << "filter " << one.plan.checks[i].filter;
            }
        }
    }
}

TEST(valueDistributions, passingCountIsWhatTheReferenceLeavesAfterTheFiltersBlock) {
    for (const Lottery& lottery : lotteries()) {
        const ForecastInput input = quorvex::lottery(lottery.k, lottery.n, lottery.lastChosen);
        const PassDistributions first = forecast::valueDistributions(input, ForecastPass::First, 2);
        const PassDistributions second = forecast::valueDistributions(input, ForecastPass::Second, 2);
        for (const int filter : lottery.filters) {
            const PassDistributions& distributions =
                findFilter(filter)->pass == ForecastPass::First ? first : second;
            std::size_t index = 0;
            const forecast::Check* check = checkOf(distributions, filter, index);
            ASSERT_NE(check, nullptr) << "filter " << filter;
            const ValueHistogram& histogram = distributions.histograms[index];
            for (const Condition condition : lottery.conditions) {
                const FilterSetting setting{true, condition, medianValue(histogram), 2};
                SCOPED_TRACE(std::to_string(lottery.k) + " of " + std::to_string(lottery.n) + ", filter " +
                             std::to_string(filter) + " " + std::string(conditionText(condition)) + " " +
                             std::to_string(setting.base));
                EXPECT_EQ(forecast::passingCount(histogram, forecast::withSetting(*check, setting)),
                          referencePassing(input, filter, setting));
            }
        }
    }
}

// The counts in closed form against the walk over every combination, check by check, with gaps among the
// chosen numbers so that a count miscounting the numbers below, between or above a place shows.
TEST(valueDistributions, countsInClosedFormAreTheWalksCounts) {
    struct Case {
        int k;
        int n;
        std::vector<int> unchosen;
    };
    const Case cases[] = {{5, 36, {1, 7, 20, 21, 35}}, {6, 40, {2, 13, 14, 30, 40}}};
    for (const Case& lottery : cases) {
        ForecastInput input = quorvex::lottery(lottery.k, lottery.n, lottery.n);
        for (const int number : lottery.unchosen) {
            input.chosen[number] = false;
        }
        for (const ForecastPass pass : {ForecastPass::First, ForecastPass::Second}) {
            SCOPED_TRACE(std::to_string(lottery.k) + " of " + std::to_string(lottery.n) + ", pass " +
                         std::to_string(pass == ForecastPass::First ? 1 : 2));
            const PassDistributions counted = forecast::valueDistributions(input, pass, 2);
            const PassDistributions walked =
                forecast::valueDistributions(input, pass, 2, forecast::Counting::WalkEveryCheck);
            ASSERT_EQ(counted.histograms.size(), walked.histograms.size());
            for (std::size_t i = 0; i < counted.histograms.size(); ++i) {
                EXPECT_EQ(counted.histograms[i].lowestValue, walked.histograms[i].lowestValue);
                EXPECT_EQ(counted.histograms[i].counts, walked.histograms[i].counts)
                    << "filter " << counted.plan.checks[i].filter;
            }
        }
    }
}

// Counts kept from another target date and other draws are those a fresh count gives: only the checks
// whose value reads the same keep theirs.
TEST(valueDistributions, countsKeptFromAnotherTargetAreTheFreshCounts) {
    const ForecastInput before = lottery(6, 40, 38);
    ForecastInput after = before;
    after.forecastDate = std::chrono::year{2013} / 11 / 14;
    after.draws.draw(12).numbers = before.draws.draw(11).numbers;
    rankDraws(after.draws, 6);
    for (const ForecastPass pass : {ForecastPass::First, ForecastPass::Second}) {
        SCOPED_TRACE(pass == ForecastPass::First ? "pass 1" : "pass 2");
        const PassDistributions earlier = forecast::valueDistributions(before, pass, 2);
        const PassDistributions fresh = forecast::valueDistributions(after, pass, 2);
        const PassDistributions kept = forecast::valueDistributions(after, pass, 2, {}, &earlier);
        ASSERT_EQ(kept.histograms.size(), fresh.histograms.size());
        int moved = 0;
        for (std::size_t i = 0; i < fresh.histograms.size(); ++i) {
            EXPECT_EQ(kept.histograms[i].lowestValue, fresh.histograms[i].lowestValue);
            EXPECT_EQ(kept.histograms[i].counts, fresh.histograms[i].counts)
                << "filter " << fresh.plan.checks[i].filter;
            moved += earlier.histograms[i].counts != fresh.histograms[i].counts ? 1 : 0;
        }
        EXPECT_GT(moved, 0); // the new date and draw do change some counts
    }
}

} // namespace
} // namespace quorvex
