#pragma once

#include "cli/cli_context.h"
#include "filters/filter_settings.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorvex::cli {

// One --set N:COND:BASE[:BAND][:on|off]: filter N gets the condition, base, band (when given) and switch.
struct SettingOverride {
    int filter = 0;
    std::string condition;
    int base = 0;
    std::optional<int> band;
    std::optional<bool> enabled;
};

// The text read and checked against its filter: a known filter, a condition of its menu, a base within its
// spinner's range (a yes/no filter has no spinner and never reads its base: only 0, the value a new setup
// stores), a band of 0..400 (0 on a yes/no filter) and at most one switch. A refusal names --set and the
// text.
std::variant<SettingOverride, ArgumentError> readSettingOverride(const std::string& text);
ArgumentCheck checkSettingOverrides(const std::vector<std::string>& overrides);

// The settings the overrides, already checked, make of `settings`: each changed filter with its new setting.
std::vector<std::pair<int, FilterSetting>> overriddenSettings(const FilterSettings& settings,
                                                              const std::vector<std::string>& overrides);

} // namespace quorvex::cli
