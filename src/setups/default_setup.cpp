#include "setups/default_setup.h"

#include "filters/registry.h"

#include <algorithm>
#include <array>

namespace quorvex {
namespace {

constexpr std::array<DefaultFilterSetting, 6> enabledFilters{{
    {1, ">=", 15, 0}, // largest number
    {2, "<=", 15, 0}, // smallest number
    {3, ">=", 10, 0}, // largest minus smallest
    {6, "=", 1, 3},   // even numbers: 1 to 4
    {11, "<=", 3, 0}, // listed primes
    {21, ">=", 2, 0}, // tens that play
}};

} // namespace

std::span<const DefaultFilterSetting> defaultEnabledFilters() {
    return enabledFilters;
}

FocusSetup defaultFocusSetup() {
    FocusSetup setup;
    for (const FilterInfo& filter : filterRegistry()) {
        FilterSetting& setting = setup.settings[filter.number];
        setting.base = filter.spinner.position;
        // Switched off, a filter still shows a condition that keeps most draws.
        setting.condition =
            filter.kind == FilterKind::TwoCondition ? Condition::NotEqual : Condition::LessOrEqual;
    }
    for (const DefaultFilterSetting& enabled : enabledFilters) {
        setup.settings[enabled.number] = {true, parseCondition(enabled.condition), enabled.base,
                                          enabled.band};
    }
    setup.numbers = ChosenNumbers::allChosen();
    return setup;
}

} // namespace quorvex
