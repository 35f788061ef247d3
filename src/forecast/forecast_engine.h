#pragma once

#include "base/error.h"
#include "forecast/forecast_input.h"
#include "forecast/forecast_result.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace quorvex {

// Where a running forecast is, for a progress bar: the pass, the share of its combinations done, and
// once a pass is over the blocks it applied.
struct ForecastProgress {
    int pass = 1;
    double done = 0;        // 0..1 of the pass's combinations
    int filtersApplied = 0; // `Label49`
    std::int64_t remaining = 0;
};

// Called from the thread that runs the forecast, a few times a second and after each pass.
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

// Runs both filtering passes over every combination of the lottery and the driver's limits between and
// after them. Every combination is judged by every applied filter in one sweep per pass, split over
// threads; the result is the same for any number of threads. A stop request ends the run with the outcome
// Cancelled. Typed settings leave a run no input to refuse today; the Result stays for its callers.
Result<ForecastResult> runForecast(const ForecastInput& input, std::stop_token stop = {},
                                   const ForecastProgressCallback& progress = {},
                                   ForecastRunOptions options = {});

} // namespace quorvex
