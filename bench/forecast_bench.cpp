#include "draws/draw_file.h"
#include "filters/catalogue/catalogue.h"
#include "filters/registry.h"
#include "forecast/filter_strength.h"
#include "forecast/forecast_engine.h"
#include "forecast/value_distributions.h"
#include "forecast/walk_forward.h"
#include "reference_forecast.h"
#include "session/program_state.h"
#include "session/setup_strength.h"
#include "setups/default_setup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>

namespace {

using namespace quorvex;

// 6 of 49 with its 50 real draws, every number chosen, the next draw forecast.
ForecastInput sixOf49(bool withErrors) {
    ForecastInput input;
    input.numbersPerDraw = 6;
    input.highestNumber = 49;
    const auto path = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd/6_49/bd_statist/bd_statist.txt";
    input.draws = loadDrawTable(path, {6, 49}).value();
    input.settings = defaultFocusSetup().settings;
    input.chosen.fill(true);
    input.forecastRow = input.draws.drawsStored + 1;
    input.forecastDate = std::chrono::year{2024} / 6 / 1;
    input.withErrors = withErrors;
    return input;
}

// Each filter of the chosen pass switched on with a condition the real draws meet: "<=" the largest of its
// values over the stored draws, or ">=" the smallest (alternately); none of them provably keeps everything.
ForecastInput everyFilterOn(ForecastInput input, bool firstPass) {
    const FilterContext context{input.draws, 6, 49, input.dateFormat, input.forecastRow, input.forecastDate};
    bool upper = true;
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.kind != FilterKind::FourCondition || (filter.pass == ForecastPass::First) != firstPass ||
            (filter.number >= 262 && filter.number <= 267)) {
            continue;
        }
        auto values = computeFilter(filter.number, context).value().values;
        std::sort(values.begin(), values.end());
        input.settings[filter.number] = {true, upper ? Condition::LessOrEqual : Condition::GreaterOrEqual,
                                         upper ? values.back() : values.front(), 0};
        upper = !upper;
    }
    return input;
}

// A: every first-pass filter on, with errors: every combination meets every first-pass filter, and the
// 2 000 000 limit then ends the run.
void scenarioA_everyFirstPassFilter(benchmark::State& state) {
    const ForecastInput input = everyFilterOn(sixOf49(true), true);
    for (auto _ : state) {
        auto result =
            runForecast(input, {}, {}, ForecastRunOptions::withThreads(static_cast<int>(state.range(0))));
        benchmark::DoNotOptimize(result);
        state.counters["after_pass1"] = static_cast<double>(*result.value().afterPass1);
        state.counters["pass1_ms"] = result.value().firstPassMilliseconds;
        state.counters["filters"] = static_cast<double>(result.value().steps.size());
    }
}
// Argument: threads (0: one per core; 1 shows the work of one core in its CPU time).
BENCHMARK(scenarioA_everyFirstPassFilter)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1)->Arg(0);

// A as the window runs it: a progress callback keeps the latest figures, as the window's copy under a lock
// does, and the sweep keeps them current while it runs.
void scenarioA_watched(benchmark::State& state) {
    const ForecastInput input = everyFilterOn(sixOf49(true), true);
    std::mutex latestMutex;
    ForecastProgress latest;
    int reports = 0;
    const auto keep = [&](const ForecastProgress& progress) {
        const std::lock_guard lock(latestMutex);
        latest = progress;
        ++reports;
    };
    for (auto _ : state) {
        auto result =
            runForecast(input, {}, keep, ForecastRunOptions::withThreads(static_cast<int>(state.range(0))));
        benchmark::DoNotOptimize(result);
        state.counters["pass1_ms"] = result.value().firstPassMilliseconds;
    }
    state.counters["reports"] = static_cast<double>(reports) / static_cast<double>(state.iterations());
}
BENCHMARK(scenarioA_watched)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1)->Arg(0);

// The same work, one combination at a time as the reference reads the passes.
void scenarioA_reference(benchmark::State& state) {
    const ForecastInput input = everyFilterOn(sixOf49(true), true);
    for (auto _ : state) {
        auto result = reference::referenceForecast(input);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(scenarioA_reference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// B: 36 numbers chosen leave 1 947 792 after the first pass, so the second pass runs, with every one of
// its filters switched on as in A and with errors: it meets all 13 983 816 combinations.
void scenarioB_everySecondPassFilter(benchmark::State& state) {
    ForecastInput input = everyFilterOn(sixOf49(true), false);
    for (int number = 37; number <= 49; ++number) {
        input.chosen[number] = false;
    }
    for (auto _ : state) {
        auto result =
            runForecast(input, {}, {}, ForecastRunOptions::withThreads(static_cast<int>(state.range(0))));
        benchmark::DoNotOptimize(result);
        state.counters["after_pass1"] = static_cast<double>(result.value().afterPass1.value_or(-1));
        state.counters["pass2_ms"] = result.value().secondPassMilliseconds;
        state.counters["filters"] = static_cast<double>(result.value().steps.size());
    }
}
BENCHMARK(scenarioB_everySecondPassFilter)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1)->Arg(0);

// C: the shipped start-up setup for the next draw, run again as a user does (the counts' storage of the
// run before is reused).
void scenarioC_startUpSetup(benchmark::State& state) {
    const ForecastInput input = sixOf49(false);
    std::vector<std::uint16_t> recycled;
    for (auto _ : state) {
        ForecastRunOptions options = ForecastRunOptions::withThreads(static_cast<int>(state.range(0)));
        options.recycledErrors = std::move(recycled);
        auto result = runForecast(input, {}, {}, std::move(options));
        state.counters["after_pass1"] = static_cast<double>(result.value().afterPass1.value_or(-1));
        state.counters["pass1_ms"] = result.value().firstPassMilliseconds;
        recycled = std::move(result.value().errors);
    }
}
BENCHMARK(scenarioC_startUpSetup)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1)->Arg(0);

// The value distribution of every filter of both passes over every combination of the lottery, at the
// next draw. Arguments: k, n, threads (0: one per core).
void distributionsOfEveryFilter(benchmark::State& state) {
    ForecastInput input = sixOf49(false);
    input.numbersPerDraw = static_cast<int>(state.range(0));
    input.highestNumber = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    std::int64_t checks = 0;
    for (auto _ : state) {
        const auto first = forecast::valueDistributions(input, ForecastPass::First, threads);
        const auto second = forecast::valueDistributions(input, ForecastPass::Second, threads);
        checks = static_cast<std::int64_t>(first.plan.checks.size() + second.plan.checks.size());
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
    }
    state.counters["checks"] = static_cast<double>(checks);
}
BENCHMARK(distributionsOfEveryFilter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Args({6, 49, 1})
    ->Args({6, 49, 2})
    ->Args({5, 28, 2})
    ->Args({5, 36, 2})
    ->Args({5, 47, 2});

// The distributions after the forecast target moved one draw on (another date, other draws before it),
// with the counts of the earlier target at hand: only the checks that read what moved are counted again.
// The counters give the memory the histograms and the plans' tables take.
void distributionsAtTheNextTarget(benchmark::State& state) {
    ForecastInput input = sixOf49(false);
    input.forecastRow = input.draws.drawsStored;
    input.forecastDate = input.draws.draw(input.forecastRow).date;
    const auto firstBefore = forecast::valueDistributions(input, ForecastPass::First);
    const auto secondBefore = forecast::valueDistributions(input, ForecastPass::Second);
    input.forecastRow = input.draws.drawsStored + 1;
    input.forecastDate = std::chrono::year{2024} / 6 / 1;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto first = forecast::valueDistributions(input, ForecastPass::First, 0, {}, &firstBefore);
        const auto second = forecast::valueDistributions(input, ForecastPass::Second, 0, {}, &secondBefore);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        bytes = 0;
        for (const auto* pass : {&first, &second}) {
            for (const auto& histogram : pass->histograms) {
                bytes += histogram.counts.size() * sizeof(std::int64_t);
            }
        }
        std::size_t planBytes = 0;
        for (const auto* pass : {&first, &second}) {
            planBytes += pass->plan.additive.size() * sizeof(std::int16_t) +
                         pass->plan.tables.size() * sizeof(pass->plan.tables[0]) +
                         pass->plan.pairTables.size() * sizeof(pass->plan.pairTables[0]);
        }
        state.counters["plan_bytes"] = static_cast<double>(planBytes);
    }
    state.counters["histogram_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(distributionsAtTheNextTarget)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new condition, base and band for every filter of both passes, read off the distributions: the share
// of combinations each setting lets through, without a new sweep.
void passingCountsForNewSettings(benchmark::State& state) {
    const ForecastInput input = sixOf49(false);
    const auto first = forecast::valueDistributions(input, ForecastPass::First, 0);
    const auto second = forecast::valueDistributions(input, ForecastPass::Second, 0);
    int base = 0;
    for (auto _ : state) {
        std::int64_t passing = 0;
        for (const auto* distributions : {&first, &second}) {
            for (std::size_t i = 0; i < distributions->plan.checks.size(); ++i) {
                const FilterSetting setting{true, Condition::Equal, base % 200, 7};
                const auto check = forecast::withSetting(distributions->plan.checks[i], setting);
                passing += forecast::passingCount(distributions->histograms[i], check);
            }
        }
        benchmark::DoNotOptimize(passing);
        ++base;
    }
}
BENCHMARK(passingCountsForNewSettings)->Unit(benchmark::kMicrosecond);

// The walk-forward check of the shipped setup on 6 of 49: every stored draw from row 13 forecast in turn.
void walkForwardOfTheShippedSetup(benchmark::State& state) {
    const ForecastInput input = sixOf49(false);
    for (auto _ : state) {
        auto walk = walkForward(input, firstWalkForwardRow, input.draws.drawsStored);
        benchmark::DoNotOptimize(walk);
        state.counters["targets"] = static_cast<double>(walk.value().targets.size());
        state.counters["survived"] = walk.value().survived;
    }
}
BENCHMARK(walkForwardOfTheShippedSetup)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the setup-strength window counts for the shipped setup on 6 of 49: every enabled filter's real and
// random pass rates, then the walk-forward check.
void setupStrengthOfTheShippedSetup(benchmark::State& state) {
    const ForecastInput input = sixOf49(false);
    ProgramState program;
    applyLotteryKind(program, *findLotteryKind(6, 49));
    program.draws = input.draws;
    program.focus = defaultFocusSetup();
    program.forecastRow = input.forecastRow;
    program.forecastDate = input.forecastDate;
    program.shortDateFormat = input.dateFormat;
    for (auto _ : state) {
        auto strength = setupStrength(program);
        benchmark::DoNotOptimize(strength);
        state.counters["filters"] = static_cast<double>(strength.value().filters.size());
    }
}
BENCHMARK(setupStrengthOfTheShippedSetup)->Unit(benchmark::kMillisecond)->UseRealTime();

// The distributions a filter's strength reads on 6 of 49 with a part of the numbers chosen: every
// combination of the lottery (13 983 816) and those of the 36 chosen numbers.
void strengthDistributionsOfSixOf49(benchmark::State& state) {
    ForecastInput input = sixOf49(false);
    for (int number = 37; number <= 49; ++number) {
        input.chosen[number] = false;
    }
    for (auto _ : state) {
        auto distributions = forecastDistributions(input);
        benchmark::DoNotOptimize(distributions);
    }
}
BENCHMARK(strengthDistributionsOfSixOf49)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Suggest a base" with "=" for every four-condition filter of 6 of 49 keeping 90 % of the real draws:
// each iteration suggests for all of them; "slowest_ms" is the slowest single filter.
void suggestionForEveryFilter(benchmark::State& state) {
    const ForecastInput input = sixOf49(false);
    const ForecastDistributions distributions = forecastDistributions(input);
    const FilterContext context{input.draws, 6, 49, input.dateFormat, input.forecastRow, input.forecastDate};
    std::vector<std::pair<FilterResult, FilterSetting>> pressed;
    for (const FilterInfo& filter : filterRegistry()) {
        const FilterSetting setting{true, Condition::Equal, input.settings[filter.number].base, 0};
        if (filter.kind == FilterKind::FourCondition && distributions.all.find(filter.number)) {
            if (auto result = pressFilterButton(filter.number, setting, context)) {
                pressed.emplace_back(std::move(result.value()), setting);
            }
        }
    }
    double slowest = 0;
    int slowestFilter = 0;
    for (auto _ : state) {
        for (const auto& [result, setting] : pressed) {
            const auto started = std::chrono::steady_clock::now();
            auto suggested = suggestSetting(result, setting, distributions, 0.9);
            benchmark::DoNotOptimize(suggested);
            const double took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            if (took > slowest) {
                slowest = took;
                slowestFilter = result.filter;
            }
        }
    }
    state.counters["filters"] = static_cast<double>(pressed.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_filter"] = slowestFilter;
}
BENCHMARK(suggestionForEveryFilter)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
