#pragma once

#include "filters/registry.h"
#include "texts/localized_text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The four conditions of a filter, and None for any other text.
enum class Condition { LessOrEqual, Equal, NotEqual, GreaterOrEqual, None };

Condition parseCondition(std::string_view text);
std::string_view conditionText(Condition condition);
// Whether `value` meets the condition around `base`; "=" accepts base .. base + band.
bool meetsCondition(Condition condition, int value, int base, int band);

// What the user set for one filter.
struct FilterSetting {
    bool enabled = false;
    Condition condition = Condition::None;
    int base = 0;
    int band = 0;

    bool operator==(const FilterSetting&) const = default;
};

// A calendar day as three spinners of the luck page show it; kept with the filter settings.
struct SpinnerDate {
    int day = 1;
    int month = 1;
    int year = 2000;

    bool operator==(const SpinnerDate&) const = default;
};

// Every filter's setting, indexed by filter number, and what the focus file keeps beside them.
struct FilterSettings {
    std::array<FilterSetting, filterTableRows> filters{};
    // The forecast date saved with the setup, in the short date format; empty when none is saved.
    std::string savedForecastDate;
    SpinnerDate firstDrawDate{10, 10, 2011};
    SpinnerDate birthDate{1, 8, 1947};

    const FilterSetting& operator[](int filter) const {
        return filters[static_cast<std::size_t>(filter - 1)];
    }
    FilterSetting& operator[](int filter) { return filters[static_cast<std::size_t>(filter - 1)]; }
    bool operator==(const FilterSettings&) const = default;
};

// The widest band the band buttons reach.
inline constexpr int maximumBand = 400;
// A band button: one up, at most `maximumBand`, or one down, at least 0. Returns the new band.
int stepBand(FilterSetting& setting, int step);

// Switches every filter off; returns the filters that were on.
std::vector<int> switchAllOff(FilterSettings& settings);

// The registered filters that are switched on, whether or not the lottery has them.
int enabledFilterCount(const FilterSettings& settings);

// The caption of a filter button: condition then short name for the two-condition filters, short
// name then condition for the others.
std::string buttonCaption(int filter, const FilterSetting& setting, Language language);

// What the forecast shows of a filter while it applies it: the button caption, then the base for the
// four-condition filters (a two-condition filter's base is only its condition).
std::string forecastBlockCaption(int filter, const FilterSetting& setting, Language language);

// The base a filter's chart and hit count judge: the two-condition filters have no spinner, their base
// is 1 with "=" and 0 otherwise.
int judgedBase(const FilterInfo& filter, const FilterSetting& setting);

} // namespace quorvex
