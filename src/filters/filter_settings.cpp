/*
 * Turns the stored settings of the filters into decisions and captions. A condition is parsed from
 * its text once, kept as an enum in the setting, and written back as text for the captions.
 * Functions that cover the whole table walk the filter registry and use each filter's number to
 * reach its setting, so a registered number must lie within the settings table. The filter's kind
 * decides how the caption is ordered and which base is judged.
 */
#include "filters/filter_settings.h"

#include "texts/filter_texts.h"

#include <algorithm>

namespace quorvex {

// The match is exact, so a text with a blank around the sign gives None. None is written as "",
// which parses back to None.
Condition parseCondition(std::string_view text) {
    if (text == "<=") {
        return Condition::LessOrEqual;
    }
    if (text == "=") {
        return Condition::Equal;
    }
    if (text == "<>") {
        return Condition::NotEqual;
    }
    if (text == ">=") {
        return Condition::GreaterOrEqual;
    }
    return Condition::None;
}

std::string_view conditionText(Condition condition) {
    switch (condition) {
    case Condition::LessOrEqual:
        return "<=";
    case Condition::Equal:
        return "=";
    case Condition::NotEqual:
        return "<>";
    case Condition::GreaterOrEqual:
        return ">=";
    case Condition::None:
        break;
    }
    return "";
}

// The band widens "=" alone, so "=" and "<>" are not opposites once it is above 0: with base 5 and
// band 2, the value 6 meets both. None is met by no value.
bool meetsCondition(Condition condition, int value, int base, int band) {
    switch (condition) {
    case Condition::LessOrEqual:
        return value <= base;
    case Condition::Equal:
        // A stored base may sit near the int limit: the band's top is summed wide.
        return base <= value && value <= static_cast<long long>(base) + band;
    case Condition::NotEqual:
        return value != base;
    case Condition::GreaterOrEqual:
        return value >= base;
    case Condition::None:
        break;
    }
    return false;
}

int stepBand(FilterSetting& setting, int step) {
    // The sum is clamped, not the step, so a stored band outside the range is pulled back too:
    // 1000 with step -1 becomes 400.
    setting.band = std::clamp(setting.band + step, 0, maximumBand);
    return setting.band;
}

std::vector<int> switchAllOff(FilterSettings& settings) {
    std::vector<int> switched;
    for (const FilterInfo& filter : filterRegistry()) {
        if (settings[filter.number].enabled) {
            // Condition, base and band stay as they are, so switching the returned filters on
            // again restores the former setup.
            settings[filter.number].enabled = false;
            switched.push_back(filter.number);
        }
    }
    return switched;
}

int enabledFilterCount(const FilterSettings& settings) {
    return static_cast<int>(std::ranges::count_if(
        filterRegistry(), [&](const FilterInfo& filter) { return settings[filter.number].enabled; }));
}

std::string buttonCaption(int filter, const FilterSetting& setting, Language language) {
    const texts::FilterText* text = texts::findFilterText(filter);
    const std::string name = text != nullptr ? text->shortName.in(language) : std::string{};
    const std::string condition(conditionText(setting.condition));
    const FilterInfo* info = findFilter(filter);
    // A filter missing from the registry takes the name-first order; without a text either, its
    // caption is the condition alone.
    const bool conditionFirst = info != nullptr && info->kind == FilterKind::TwoCondition;
    return conditionFirst ? condition + name : name + condition;
}

std::string forecastBlockCaption(int filter, const FilterSetting& setting, Language language) {
    std::string caption = buttonCaption(filter, setting, language);
    const FilterInfo* info = findFilter(filter);
    if (info != nullptr && info->kind == FilterKind::FourCondition) {
        // The base follows the condition, as in "<=12"; the band is not shown.
        caption += std::to_string(setting.base);
    }
    return caption;
}

// For a two-condition filter the stored base is ignored: a stored 7 with "=" still gives 1.
int judgedBase(const FilterInfo& filter, const FilterSetting& setting) {
    if (filter.kind == FilterKind::TwoCondition) {
        return setting.condition == Condition::Equal ? 1 : 0;
    }
    return setting.base;
}

} // namespace quorvex
