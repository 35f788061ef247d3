#include "cli/setting_overrides.h"

#include "filters/registry.h"

#include <charconv>
#include <sstream>

namespace quorvex::cli {
namespace {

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

constexpr int maximumBand = 400;

} // namespace

std::optional<SettingOverride> parseSettingOverride(const std::string& text) {
    const auto parts = splitColons(text);
    if (parts.size() < 3 || parts.size() > 5) {
        return std::nullopt;
    }
    SettingOverride setting;
    const auto filter = wholeNumber(parts[0]);
    const auto base = wholeNumber(parts[2]);
    if (!filter || findFilter(*filter) == nullptr || parseCondition(parts[1]) == Condition::None || !base) {
        return std::nullopt;
    }
    setting.filter = *filter;
    setting.condition = parts[1];
    setting.base = *base;
    for (std::size_t i = 3; i < parts.size(); ++i) {
        if (parts[i] == "on" || parts[i] == "off") {
            setting.enabled = parts[i] == "on";
        } else if (const auto band = wholeNumber(parts[i]);
                   band && i == 3 && *band >= 0 && *band <= maximumBand) {
            setting.band = *band;
        } else {
            return std::nullopt;
        }
    }
    return setting;
}

std::string describeSettingOverrideProblem(const std::string& text) {
    return parseSettingOverride(text) ? std::string{}
                                      : "expected N:COND:BASE[:BAND][:on|off] with a filter number, one of "
                                        "<= = <> >=, whole numbers and a "
                                        "band of 0..400, got \"" +
                                            text + "\"";
}

void applySettingOverrides(FilterTable& table, const std::vector<std::string>& overrides) {
    for (const std::string& text : overrides) {
        const auto setting = parseSettingOverride(text);
        if (!setting) {
            continue; // refused while parsing the command line
        }
        table.cell(setting->filter, column::condition) = setting->condition;
        table.cell(setting->filter, column::base) = std::to_string(setting->base);
        if (setting->band) {
            table.cell(setting->filter, column::band) = std::to_string(*setting->band);
        }
        if (setting->enabled) {
            table.cell(setting->filter, column::enabled) = *setting->enabled ? "True" : "False";
        }
    }
}

} // namespace quorvex::cli
