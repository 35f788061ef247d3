#pragma once

#include "base/error.h"
#include "forecast/forecast_input.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace quorvex {

// The first stored row a walk-forward check forecasts: the repeat and average filters need the draws
// before it.
inline constexpr int firstWalkForwardRow = 13;

// What the forecast for one stored draw keeps, and whether that draw is among it.
struct WalkForwardTarget {
    int row = 0;
    std::chrono::year_month_day date;
    std::int64_t survivors = 0;
    bool survived = false;
    // Survivors over all combinations of the lottery: the chance a random draw is kept.
    double randomShare = 0;
    // Running totals over the targets up to this one: the real draws kept, and what chance would keep.
    int survivedSoFar = 0;
    double expectedRandomSoFar = 0;
};

struct WalkForward {
    std::vector<WalkForwardTarget> targets;
    int survived = 0;          // targets whose own draw survived
    double expectedRandom = 0; // how many chance would have kept: each target's share of survivors, summed
    bool cancelled = false;    // a stop request ended the check; `targets` holds those judged by then
};

// Called on the thread that runs the check after each target, with the targets done and their number.
using WalkForwardProgress = std::function<void(int done, int total)>;

// Forecasts every stored row from `fromRow` to `toRow` as the target, with the settings of `input`, and
// gives for each exactly what a whole forecast of that row keeps. The first pass does not read the stored
// draws, so one sweep of it serves every target whose first-pass checks are the same; only the second
// pass is judged per target, over what the first pass left.
Result<WalkForward> walkForward(const ForecastInput& input, int fromRow, int toRow, std::stop_token stop = {},
                                const WalkForwardProgress& progress = {});

} // namespace quorvex
