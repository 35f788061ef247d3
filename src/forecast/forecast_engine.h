#pragma once

#include "base/error.h"
#include "forecast/forecast_input.h"
#include "forecast/forecast_result.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace quorvex {

// Where a running forecast is, for the progress display. Every block of a pass judges each combination in
// the same sweep, so the display walks through the blocks in step with the share done, as if they ran one
// after another. While the pass runs a block's count also holds the combinations not judged yet, so it only
// falls; once the pass is over every figure is exact.
struct ForecastProgress {
    int pass = 1;
    double done = 0;            // 0..1 of the pass's combinations
    int filtersApplied = 0;     // `Label49`: the blocks of the passes before and those this pass has reached
    std::int64_t remaining = 0; // without error after the block reached (after the pass once it is over)
    int currentFilter = 0;      // the filter of the block reached; 0 when the pass has none
    std::vector<BlockStep> blocks; // this pass's blocks in order with what each leaves; once it is over, the
                                   // blocks it applied (up to the one that left nothing)
};

// Called from the thread that runs the forecast, a few times a second while a pass runs and once after it.
using ForecastProgressCallback = std::function<void(const ForecastProgress&)>;

struct ForecastRunOptions {
    static ForecastRunOptions withThreads(int count) {
        ForecastRunOptions options;
        options.threads = count;
        return options;
    }

    int threads = 0;             // 0: one per core
    bool keepEveryCount = false; // keep the error counts on every outcome (the walk-forward check reads them)
    // The counts of an earlier run, whose storage this run reuses: fresh memory costs more to fault in
    // than a whole pass over the combinations takes.
    std::vector<std::uint16_t> recycledErrors;
};

// Combinations of the chosen numbers alone: those without error when the first pass begins.
std::int64_t chosenCombinations(const ForecastInput& input);

// Runs both filtering passes over every combination of the lottery and the driver's limits between and
// after them. Every combination is judged by every applied filter in one sweep per pass, split over
// threads; the result is the same for any number of threads. A stop request ends the run with the outcome
// Cancelled. Typed settings leave a run no input to refuse today; the Result stays for its callers.
Result<ForecastResult> runForecast(const ForecastInput& input, std::stop_token stop = {},
                                   const ForecastProgressCallback& progress = {},
                                   ForecastRunOptions options = {});

} // namespace quorvex
