#pragma once

#include "base/error.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_result.h"
#include "forecast/listing_index.h"
#include "session/job_runner.h"
#include "session/setup_strength.h"

#include <optional>
#include <variant>

namespace quorvex {

// The long work the session runs on its worker thread, one job at a time.
enum class JobKind { Forecast, Listing, SetupStrength };

struct ListingProgress {
    double done = 0; // 0..1 of the start array walked
};
struct StrengthProgress {
    int done = 0; // filters and walk-forward targets counted
    int total = 0;
};

// Nothing before a job's first report.
using JobProgress = std::variant<std::monostate, ForecastProgress, ListingProgress, StrengthProgress>;
// A listing that was stopped hands back nothing.
using JobResult = std::variant<Result<ForecastResult>, std::optional<IndexedListing>, Result<SetupStrength>>;
using SessionJobRunner = JobRunner<JobProgress, JobResult>;

} // namespace quorvex
