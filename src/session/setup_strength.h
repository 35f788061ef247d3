#pragma once

#include "base/error.h"
#include "forecast/filter_strength.h"
#include "forecast/walk_forward.h"
#include "session/program_state.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace quorvex {

// How a whole setup treats the real draws against chance: each enabled filter on its own at the forecast
// target, and every enabled filter together forecasting each stored draw in turn.
struct SetupStrength {
    int targetRow = 0;
    std::optional<std::chrono::year_month_day> targetDate;
    std::int64_t combinations = 0;       // of the lottery, every number chosen
    std::int64_t chosenCombinations = 0; // of the chosen numbers
    std::vector<FilterStrength> filters; // every enabled filter of the lottery, in registry order
    WalkForward walk;                    // targets from firstWalkForwardRow to the last stored draw
    int targets = 0;                     // the targets the walk judges when it is not stopped
};

// Called on the counting thread after each filter and each walk-forward target: steps done and in all.
using SetupStrengthProgress = std::function<void(int done, int total)>;

// Reads nothing but `state`, so a copy of it may be counted on any thread. A stop request ends the count
// early with `walk.cancelled` set.
Result<SetupStrength> setupStrength(const ProgramState& state, std::stop_token stop = {},
                                    const SetupStrengthProgress& progress = {});

} // namespace quorvex
