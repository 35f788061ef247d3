/*
 * Measures a setup in two passes: first the strength of its enabled filters one by one, then a
 * walk-forward over stored draws with the whole setup. Both passes share one stop token and one
 * step count, so progress runs on from the filters into the targets. An error from either pass is
 * returned in place of the figures gathered so far.
 */
#include "session/setup_strength.h"

#include "filters/catalogue/catalogue.h"
#include "filters/overlay.h"

#include <algorithm>

namespace quorvex {

Result<SetupStrength> setupStrength(const ProgramState& state, std::stop_token stop,
                                    const SetupStrengthProgress& progress) {
    const ForecastInput input = state.forecastInput(false);
    const ForecastDistributions distributions = forecastDistributions(input);
    const std::vector<int> filters = enabledFilters(state.focus.settings, state.numbersPerDraw);
    const int lastRow = state.drawsStored();
    // Both end rows count, hence the plus one, and too few draws give zero: were the first row 10,
    // a last row of 12 makes 3 targets and a last row of 5 makes 0.
    const int targets = std::max(0, lastRow - firstWalkForwardRow + 1);
    const int steps = static_cast<int>(filters.size()) + targets;

    SetupStrength strength;
    strength.targetRow = input.forecastRow;
    strength.targetDate = input.forecastDate;
    strength.combinations = distributions.all.combinations;
    strength.chosenCombinations = distributions.chosen.combinations;
    strength.targets = targets;
    const FilterContext context = state.filterContext();
    for (const int filter : filters) {
        if (stop.stop_requested()) {
            // The filters counted so far are returned too; the walk has not begun.
            strength.walk.cancelled = true;
            return strength;
        }
        const FilterSetting& setting = state.focus.settings[filter];
        auto pressed = pressFilterButton(filter, setting, context);
        if (!pressed) {
            return pressed.error();
        }
        strength.filters.push_back(filterStrength(pressed.value(), setting, distributions));
        if (progress) {
            progress(static_cast<int>(strength.filters.size()), steps);
        }
    }
    const int done = static_cast<int>(filters.size());
    auto walk = walkForward(input, firstWalkForwardRow, lastRow, stop, [&](int judged, int) {
        if (progress) {
            // With 6 filters and 40 targets, the fifth judged target reports 11 of 46.
            progress(done + judged, steps);
        }
    });
    if (!walk) {
        return walk.error();
    }
    strength.walk = std::move(walk.value());
    return strength;
}

} // namespace quorvex
