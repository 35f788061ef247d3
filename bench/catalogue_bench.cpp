#include "draws/draw_file.h"
#include "filters/catalogue/catalogue.h"
#include "filters/overlay.h"
#include "filters/registry.h"
#include "setups/default_setup.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace quorvex;

DrawTable shippedSixOf49() {
    const auto path = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd/6_49/bd_statist/bd_statist.txt";
    return loadDrawTable(path, {6, 49}).value();
}

FilterSettings everyFilterEnabled() {
    FilterSettings settings = defaultFocusSetup().settings;
    for (const FilterInfo& filter : filterRegistry()) {
        settings[filter.number].enabled = true;
    }
    return settings;
}

// 6 of 49 with its 50 shipped draws, every filter enabled, the next draw as the target.
struct SixOf49 {
    DrawTable draws = shippedSixOf49();
    DateFormat format;
    FilterContext context{draws, 6, 49, format, draws.drawsStored + 1, std::nullopt};
    FilterSettings settings = everyFilterEnabled();
};

// `series --all`: every filter's button over 50 draws of 6 of 49.
void everyFilterButton(benchmark::State& state) {
    const SixOf49 lottery;
    const FilterContext& context = lottery.context;
    const FilterSettings& settings = lottery.settings;
    for (auto _ : state) {
        for (const FilterInfo& filter : filterRegistry()) {
            auto result = pressFilterButton(filter.number, settings[filter.number], context);
            benchmark::DoNotOptimize(result);
        }
    }
}
BENCHMARK(everyFilterButton)->Unit(benchmark::kMillisecond);

// The filter part of a reload: every filter enabled, run once, then the overlay.
void runEveryFilterAndOverlay(benchmark::State& state) {
    const SixOf49 lottery;
    for (auto _ : state) {
        HitTable hits;
        runEveryEnabledFilter(lottery.settings, hits, Catalogue{}, lottery.context);
        auto overlay = overlayEnabledFilters(lottery.settings, hits, lottery.draws.drawsStored, 6);
        benchmark::DoNotOptimize(overlay);
    }
}
BENCHMARK(runEveryFilterAndOverlay)->Unit(benchmark::kMillisecond);

} // namespace
