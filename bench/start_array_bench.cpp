#include "forecast/start_array.h"

#include <benchmark/benchmark.h>

namespace {

void startArraySixOf49(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        auto array = quorvex::proc_makingStartArray6_nIZ(49);
        benchmark::DoNotOptimize(array.value().data());
        bytes = array.value().bytesUsed();
        rows = array.value().size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["bytes_per_combination"] = static_cast<double>(bytes) / static_cast<double>(rows);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(startArraySixOf49)->Unit(benchmark::kMillisecond);

void startArrayFiveOf47(benchmark::State& state) {
    for (auto _ : state) {
        auto array = quorvex::proc_makingStartArray5_nIZ(47);
        benchmark::DoNotOptimize(array.value().data());
    }
}
BENCHMARK(startArrayFiveOf47)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
