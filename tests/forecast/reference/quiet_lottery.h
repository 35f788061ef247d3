#pragma once

#include "forecast/forecast_input.h"

namespace quorvex::testing {

// A k-of-n lottery with the numbers up to `lastChosen` chosen, every filter switched off and filters 1 and 2
// (which run whatever their enable flag says) accepting every combination; no draws and no target yet.
inline ForecastInput quietLottery(int k, int n, int lastChosen) {
    ForecastInput input;
    input.numbersPerDraw = k;
    input.highestNumber = n;
    input.settings.filters.fill(FilterSetting{false, Condition::LessOrEqual, 0, 0});
    input.settings[2] = {false, Condition::GreaterOrEqual, 1, 0};
    input.settings[1].base = 49;
    for (int number = 1; number <= n; ++number) {
        input.chosen[static_cast<std::size_t>(number)] = number <= lastChosen;
    }
    return input;
}

} // namespace quorvex::testing
