#include "forecast/start_array.h"

#include <benchmark/benchmark.h>

namespace {

void reportSize(benchmark::State& state, const quorvex::StartArray& array) {
    state.counters["rows"] = static_cast<double>(array.size());
    state.counters["bytes_per_combination"] =
        static_cast<double>(array.bytesUsed()) / static_cast<double>(array.size());
    state.counters["MB"] = static_cast<double>(array.bytesReserved()) / 1e6;
}

// A forecast that runs again: the storage of the previous run is reused.
void startArraySixOf49(benchmark::State& state) {
    quorvex::StartArray array;
    (void)quorvex::makeStartArray6(array, 49);
    for (auto _ : state) {
        (void)quorvex::makeStartArray6(array, 49);
        benchmark::DoNotOptimize(array.row(array.size() - 1).data());
    }
    reportSize(state, array);
}
BENCHMARK(startArraySixOf49)->Unit(benchmark::kMillisecond);

// The first forecast of a session: fresh memory, whose first touch costs page faults.
void startArraySixOf49FreshMemory(benchmark::State& state) {
    for (auto _ : state) {
        quorvex::StartArray array;
        (void)quorvex::makeStartArray6(array, 49);
        benchmark::DoNotOptimize(array.row(array.size() - 1).data());
        reportSize(state, array);
    }
}
BENCHMARK(startArraySixOf49FreshMemory)->Unit(benchmark::kMillisecond);

void startArrayFiveOf47(benchmark::State& state) {
    quorvex::StartArray array;
    for (auto _ : state) {
        (void)quorvex::makeStartArray5(array, 47);
        benchmark::DoNotOptimize(array.row(array.size() - 1).data());
    }
    reportSize(state, array);
}
BENCHMARK(startArrayFiveOf47)->Unit(benchmark::kMillisecond);

// What this machine charges for faulting in fresh memory of the 6 of 49 array's size, for comparison.
void touchFreshMemoryOfTheSameSize(benchmark::State& state) {
    constexpr std::size_t bytes = 13983816u * 6u;
    for (auto _ : state) {
        auto memory = std::make_unique_for_overwrite<char[]>(bytes);
        for (std::size_t i = 0; i < bytes; i += 4096) {
            memory[i] = 1;
        }
        benchmark::DoNotOptimize(memory.get());
    }
}
BENCHMARK(touchFreshMemoryOfTheSameSize)->Unit(benchmark::kMillisecond);

} // namespace
