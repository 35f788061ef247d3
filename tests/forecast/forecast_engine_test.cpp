// The fast engine against the literal one-combination-at-a-time reading of the passes, on random settings.
#include "draws/draw_file.h"
#include "filters/catalogue/catalogue.h"
#include "filters/registry.h"
#include "forecast/forecast_checks.h"
#include "forecast/forecast_engine.h"
#include "reference_forecast.h"
#include "setups/default_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>

namespace quorvex {
namespace {

// Stored draws: the 50 real draws shipped for `lottery`, or (for a lottery kind of our own making, used
// to keep six-number cases small) draws drawn at random.
DrawTable storedDraws(const std::string& lottery, int numbersPerDraw, int highestNumber,
                      std::mt19937& random) {
    const auto path =
        std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd" / lottery / "bd_statist/bd_statist.txt";
    if (std::filesystem::exists(path)) {
        return loadDrawTable(path, {numbersPerDraw, highestNumber}).value();
    }
    DrawTable table;
    table.drawsStored = 40;
    const auto first = std::chrono::sys_days{std::chrono::year{2020} / 1 / 4};
    for (int row = 1; row <= table.drawsStored; ++row) {
        Draw& draw = table.draw(row);
        draw.date = std::chrono::year_month_day{first + std::chrono::days{7 * row}};
        std::vector<int> numbers(highestNumber);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), random);
        std::copy_n(numbers.begin(), numbersPerDraw, draw.numbers.begin());
    }
    rankDraws(table, numbersPerDraw);
    return table;
}

// A random setup: some filters switched on around values the stored draws really take.
ForecastInput randomInput(const std::string& lottery, int numbersPerDraw, int highestNumber, unsigned seed) {
    std::mt19937 random(seed);
    ForecastInput input;
    input.numbersPerDraw = numbersPerDraw;
    input.highestNumber = highestNumber;
    input.draws = storedDraws(lottery, numbersPerDraw, highestNumber, random);
    input.settings = defaultFocusSetup().settings;
    const int drawsStored = input.draws.drawsStored;
    input.forecastRow = std::uniform_int_distribution<int>(13, drawsStored + 1)(random);
    input.forecastDate = input.forecastRow <= drawsStored ? input.draws.draw(input.forecastRow).date
                                                          : std::chrono::year{2027} / 2 / 3;
    input.withErrors = random() % 2 == 0;
    for (int number = 1; number <= highestNumber; ++number) {
        input.chosen[number] = random() % 12 != 0;
    }
    const FilterContext context{input.draws,      numbersPerDraw,    highestNumber,
                                input.dateFormat, input.forecastRow, input.forecastDate};
    // About a dozen filters, each with a condition most stored draws meet, so that runs end in every way.
    for (const FilterInfo& filter : filterRegistry()) {
        auto values = computeFilter(filter.number, context);
        if (!values || random() % 20 != 0) {
            continue;
        }
        std::vector<int> sorted = values->values;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double share) {
            return sorted[static_cast<std::size_t>(share * (sorted.size() - 1))];
        };
        const int kind = static_cast<int>(random() % 9);
        const char* conditions[] = {"<=", "<=", ">=", ">=", "<>", "<>", "=", "=", "=>"};
        const int base = kind < 2   ? at(0.85)
                         : kind < 4 ? at(0.15)
                         : kind < 6 ? sorted[random() % sorted.size()]
                                    : at(0.1);
        FilterSetting& setting = input.settings[filter.number];
        setting.enabled = random() % 12 != 0;
        setting.condition = parseCondition(conditions[kind]); // "=>" is no condition
        setting.base = base;
        setting.band = std::max(0, at(0.9) - base);
    }
    return input;
}

void expectSameResult(const ForecastResult& fast, const ForecastResult& reference, unsigned seed) {
    EXPECT_EQ(fast.outcome, reference.outcome) << "seed " << seed;
    EXPECT_EQ(fast.total, reference.total) << "seed " << seed;
    EXPECT_EQ(fast.afterUnchosen, reference.afterUnchosen) << "seed " << seed;
    EXPECT_EQ(fast.afterPass1, reference.afterPass1) << "seed " << seed;
    EXPECT_EQ(fast.afterPass2, reference.afterPass2) << "seed " << seed;
    EXPECT_EQ(fast.stopFilter, reference.stopFilter) << "seed " << seed;
    EXPECT_EQ(fast.numbersInPlay, reference.numbersInPlay) << "seed " << seed;
    EXPECT_EQ(fast.steps, reference.steps) << "seed " << seed;
    EXPECT_TRUE(fast.errors == reference.errors) << "seed " << seed;
}

struct Lottery {
    const char* name;
    int numbersPerDraw;
    int highestNumber;
};

TEST(forecastEngine, givesTheReferenceResultOnRandomSetups) {
    const Lottery lotteries[] = {{"5_28", 5, 28}, {"5_31", 5, 31}, {"6_of_20", 6, 20}, {"6_of_24", 6, 24}};
    for (const Lottery& lottery : lotteries) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const ForecastInput input =
                randomInput(lottery.name, lottery.numbersPerDraw, lottery.highestNumber, seed);
            const auto fast = runForecast(input);
            ASSERT_TRUE(fast) << lottery.name << " seed " << seed;
            SCOPED_TRACE(lottery.name);
            expectSameResult(fast.value(), reference::referenceForecast(input), seed);
        }
    }
}

TEST(forecastEngine, oneThreadAndSeveralGiveTheSameResult) {
    const ForecastInput input = randomInput("5_31", 5, 31, 7);
    const auto one = runForecast(input, {}, {}, ForecastRunOptions::withThreads(1));
    const auto three = runForecast(input, {}, {}, ForecastRunOptions::withThreads(3));
    ASSERT_TRUE(one && three);
    expectSameResult(one.value(), three.value(), 7);
}

TEST(forecastEngine, aStopRequestCancelsTheRun) {
    std::stop_source stop;
    stop.request_stop();
    const auto cancelled = runForecast(randomInput("5_28", 5, 28, 3), stop.get_token());
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled.value().outcome, ForecastOutcome::Cancelled);
}

TEST(forecastEngine, aStopDuringAWatchedRunEndsIt) {
    // The window watches the progress; a stop asked from there must end the run, not leave the watch waiting
    // for work nobody takes.
    std::stop_source stop;
    const auto cancelled = runForecast(
        randomInput("6_49", 6, 49, 3), stop.get_token(),
        [&](const ForecastProgress&) { stop.request_stop(); }, ForecastRunOptions::withThreads(2));
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled.value().outcome, ForecastOutcome::Cancelled);
}

// Every report a run gave its progress callback, in order.
std::vector<ForecastProgress> watchedRun(const ForecastInput& input, int threads) {
    std::vector<ForecastProgress> reports;
    const auto result = runForecast(
        input, {}, [&](const ForecastProgress& progress) { reports.push_back(progress); },
        ForecastRunOptions::withThreads(threads));
    EXPECT_TRUE(result);
    return reports;
}

// The last report of each pass: the one given when the pass was over.
std::vector<ForecastProgress> passEnds(const std::vector<ForecastProgress>& reports) {
    std::vector<ForecastProgress> ends;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (i + 1 == reports.size() || reports[i + 1].pass != reports[i].pass) {
            ends.push_back(reports[i]);
        }
    }
    return ends;
}

TEST(forecastProgress, eachPassEndsWithTheExactCountOfEveryBlockForAnyNumberOfThreads) {
    struct Case {
        Lottery lottery;
        unsigned seed;
        bool impossibleSpread; // filter 3 asks for more than the lottery's spread: the first pass stops there
    };
    const Case cases[] = {
        {{"5_36", 5, 36}, 1, false},    // more than 1 500 left after the second pass
        {{"5_36", 5, 36}, 2, false},    // a filter of the second pass leaves nothing
        {{"5_36", 5, 36}, 6, false},    // listed
        {{"5_36", 5, 36}, 2, true},     // stopped in the first pass
        {{"6_of_20", 6, 20}, 1, false}, // listed, counting every error
    };
    for (const Case& test : cases) {
        ForecastInput input = randomInput(test.lottery.name, test.lottery.numbersPerDraw,
                                          test.lottery.highestNumber, test.seed);
        if (test.impossibleSpread) {
            input.settings[3] = {true, Condition::GreaterOrEqual, test.lottery.highestNumber, 0};
        }
        const ForecastResult expected = reference::referenceForecast(input);
        for (const int threads : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << test.lottery.name << " seed " << test.seed << " threads "
                                              << threads << (test.impossibleSpread ? " stopped" : ""));
            const auto ends = passEnds(watchedRun(input, threads));
            ASSERT_FALSE(ends.empty());
            std::vector<BlockStep> blocks;
            for (const ForecastProgress& end : ends) {
                EXPECT_EQ(end.done, 1);
                blocks.insert(blocks.end(), end.blocks.begin(), end.blocks.end());
                EXPECT_EQ(end.filtersApplied, static_cast<int>(blocks.size()));
                EXPECT_EQ(end.currentFilter, end.blocks.empty() ? 0 : end.blocks.back().filter);
            }
            EXPECT_EQ(blocks, expected.steps);
            EXPECT_EQ(ends.front().remaining, expected.afterPass1.value_or(0));
            if (ends.size() == 2) {
                EXPECT_EQ(ends.back().remaining, expected.afterPass2.value_or(0));
            }
        }
    }
}

TEST(forecastProgress, whileAPassRunsTheFiguresOnlyMoveTowardsTheExactOnes) {
    // Six of 49 takes long enough for the callback to be called while the first pass runs.
    ForecastInput input = randomInput("6_49", 6, 49, 5);
    input.withErrors = false;
    const auto reports = watchedRun(input, 2);
    const auto ends = passEnds(reports);
    ASSERT_FALSE(ends.empty());
    // The watch reports at once when the sweep starts, long before its ~1 000 pieces are all taken.
    EXPECT_GT(reports.size(), ends.size());
    const ForecastProgress* before = nullptr;
    for (const ForecastProgress& report : reports) {
        const ForecastProgress& end = ends[static_cast<std::size_t>(report.pass - 1)];
        SCOPED_TRACE(::testing::Message() << "pass " << report.pass << " done " << report.done);
        for (std::size_t block = 0; block < report.blocks.size(); ++block) {
            const std::int64_t remaining = report.blocks[block].remaining;
            if (block > 0) {
                EXPECT_LE(remaining, report.blocks[block - 1].remaining);
            }
            if (block < end.blocks.size()) {
                EXPECT_GE(remaining, end.blocks[block].remaining);
            }
            if (block > 0 && block < end.blocks.size()) {
                // What a block has ruled out so far is part of what it rules out in the end.
                EXPECT_LE(report.blocks[block - 1].remaining - remaining,
                          end.blocks[block - 1].remaining - end.blocks[block].remaining);
            }
            if (report.blocks[block].filter == report.currentFilter) {
                EXPECT_EQ(report.remaining, remaining);
            }
        }
        if (before != nullptr && before->pass == report.pass) {
            EXPECT_GE(report.done, before->done);
            EXPECT_GE(report.filtersApplied, before->filtersApplied);
            for (std::size_t block = 0; block < std::min(report.blocks.size(), before->blocks.size());
                 ++block) {
                EXPECT_LE(report.blocks[block].remaining, before->blocks[block].remaining);
            }
        }
        EXPECT_GE(report.filtersApplied, report.pass == 1 ? 1 : ends.front().filtersApplied);
        before = &report;
    }
}

TEST(forecastProgress, whatNoBlockRulesOutIsCountedFromTheStartOfEachPass) {
    // Only the two blocks every forecast applies, accepting everything, and the numbers 1..36 chosen: every
    // block of both passes leaves all C(36, 6) combinations from the first report on.
    ForecastInput input = randomInput("6_49", 6, 49, 5);
    switchAllOff(input.settings);
    input.settings[1] = {true, Condition::LessOrEqual, 49, 0};
    input.settings[2] = {true, Condition::GreaterOrEqual, 1, 0};
    for (int number = 1; number <= 49; ++number) {
        input.chosen[number] = number <= 36;
    }
    const std::int64_t chosenOnly = 1'947'792;
    const auto reports = watchedRun(input, 2);
    EXPECT_EQ(passEnds(reports).size(), 2u);
    for (const ForecastProgress& report : reports) {
        SCOPED_TRACE(::testing::Message() << "pass " << report.pass << " done " << report.done);
        EXPECT_EQ(report.remaining, chosenOnly);
        for (const BlockStep& block : report.blocks) {
            EXPECT_EQ(block.remaining, chosenOnly);
        }
    }
}

TEST(forecastChecks, tooFewDrawsOrADateTooEarlyRefuseTheForecast) {
    std::mt19937 random(1);
    DrawTable draws = storedDraws("5_28", 5, 28, random);
    const auto twelfth = draws.draw(12).date;
    const auto daysAfter = [&](int days) {
        return std::chrono::year_month_day{std::chrono::sys_days{twelfth} + std::chrono::days{days}};
    };
    EXPECT_TRUE(forecastRefusal(draws, daysAfter(11)));
    EXPECT_FALSE(forecastRefusal(draws, daysAfter(12)));
    EXPECT_TRUE(forecastRefusal(draws, std::nullopt));
    draws.drawsStored = 15;
    EXPECT_FALSE(forecastRefusal(draws, daysAfter(12)));
    draws.drawsStored = 14;
    EXPECT_TRUE(forecastRefusal(draws, daysAfter(12)));
}

} // namespace
} // namespace quorvex
