/*
 * Reads --set texts and turns them into changed filter settings. readSettingOverride splits a text
 * at its colons, checks the form, looks the filter up, reads the optional parts and then tests the
 * values against that filter; the first failure is the refusal. checkSettingOverrides runs this
 * over a list to find a bad text, and overriddenSettings parses the same texts again to apply them
 * in order.
 */
#include "cli/setting_overrides.h"

#include "filters/registry.h"
#include "texts/cli_texts.h"

#include <charconv>
#include <sstream>

namespace quorvex::cli {
namespace {

// An empty part between colons is kept, so the later parts keep their index: "7::12" gives "7", ""
// and "12".
std::vector<std::string> splitColons(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, ':');) {
        parts.push_back(part);
    }
    return parts;
}

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The reason a syntactically whole setting does not fit its filter, if any.
std::optional<LocalizedText> misfit(const SettingOverride& setting, const FilterInfo& filter) {
    const bool yesNo = filter.spinner.upDown.empty();
    const Condition condition = parseCondition(setting.condition);
    // A band not given counts as 0 here, which passes both band tests.
    const int band = setting.band.value_or(0);
    if (yesNo && condition != Condition::Equal && condition != Condition::NotEqual) {
        return texts::conditionNotInMenu(setting.condition);
    }
    if (yesNo && setting.base != 0) {
        return texts::baseOfYesNoFilter(setting.base);
    }
    if (!yesNo && (setting.base < filter.spinner.minimum || setting.base > filter.spinner.maximum)) {
        return texts::baseOutsideSpinner(setting.base, filter.spinner.minimum, filter.spinner.maximum);
    }
    if (yesNo && band != 0) {
        return texts::bandOfYesNoFilter(band);
    }
    if (band < 0 || band > maximumBand) {
        return texts::bandOutside(band, maximumBand);
    }
    return std::nullopt;
}

// BAND, on and off after the base, in that order; nothing when a part is none of them.
std::optional<LocalizedText> readTail(SettingOverride& setting, const std::vector<std::string>& parts) {
    for (std::size_t i = 3; i < parts.size(); ++i) {
        if (parts[i] == "on" || parts[i] == "off") {
            // Tests whether a switch was read, not its value, so "off:on" and "on:on" are refused
            // alike.
            if (setting.enabled) {
                return texts::bothSwitches();
            }
            setting.enabled = parts[i] == "on";
        } else if (const auto band = wholeNumber(parts[i]); band && i == 3) {
            // Only part 3, right after the base, can be a band: "7:COND:12:30:off" gives band 30
            // and off, while "7:COND:12:off:30" is refused.
            setting.band = *band;
        } else {
            return texts::settingForm();
        }
    }
    return std::nullopt;
}

} // namespace

std::variant<SettingOverride, ArgumentError> readSettingOverride(const std::string& text) {
    const auto refusal = [&](LocalizedText reason) {
        return ArgumentError{"--set", text, std::move(reason)};
    };
    const auto parts = splitColons(text);
    // N, COND and BASE are required; a band and a switch make at most five parts.
    if (parts.size() < 3 || parts.size() > 5) {
        return refusal(texts::settingForm());
    }
    const auto filter = wholeNumber(parts[0]);
    const auto base = wholeNumber(parts[2]);
    // Tested before the lookup, which needs the filter to hold a number.
    if (!filter || parseCondition(parts[1]) == Condition::None || !base) {
        return refusal(texts::settingForm());
    }
    const FilterInfo* info = findFilter(*filter);
    if (info == nullptr) {
        return refusal(texts::noSuchFilter(*filter));
    }
    SettingOverride setting{*filter, parts[1], *base, std::nullopt, std::nullopt};
    if (auto reason = readTail(setting, parts)) {
        return refusal(std::move(*reason));
    }
    // Runs after readTail, since misfit also judges the band read there.
    if (auto reason = misfit(setting, *info)) {
        return refusal(std::move(*reason));
    }
    return setting;
}

ArgumentCheck checkSettingOverrides(const std::vector<std::string>& overrides) {
    for (const std::string& text : overrides) {
        if (auto read = readSettingOverride(text); std::holds_alternative<ArgumentError>(read)) {
            return std::get<ArgumentError>(std::move(read));
        }
    }
    // Nothing means that no text was refused; an empty list passes too.
    return std::nullopt;
}

std::vector<std::pair<int, FilterSetting>> overriddenSettings(const FilterSettings& settings,
                                                              const std::vector<std::string>& overrides) {
    // A working copy, so that repeated overrides of one filter build on each other: base 12 with
    // band 30, then base 15 without a band, gives two entries, the second with base 15 and band
    // 30.
    FilterSettings changedSettings = settings;
    std::vector<std::pair<int, FilterSetting>> changes;
    for (const std::string& text : overrides) {
        const auto read = readSettingOverride(text);
        const auto* setting = std::get_if<SettingOverride>(&read);
        if (setting == nullptr) {
            continue; // refused before the command ran
        }
        FilterSetting& changed = changedSettings[setting->filter];
        changed.condition = parseCondition(setting->condition);
        changed.base = setting->base;
        if (setting->band) {
            changed.band = *setting->band;
        }
        if (setting->enabled) {
            changed.enabled = *setting->enabled;
        }
        changes.emplace_back(setting->filter, changed);
    }
    return changes;
}

} // namespace quorvex::cli
