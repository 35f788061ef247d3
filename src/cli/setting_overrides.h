#pragma once

#include "filters/filter_table.h"

#include <optional>
#include <string>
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

// Nothing when the text is not of that form or names no filter; the check that CLI11 runs.
std::optional<SettingOverride> parseSettingOverride(const std::string& text);
std::string describeSettingOverrideProblem(const std::string& text);

void applySettingOverrides(FilterTable& table, const std::vector<std::string>& overrides);

} // namespace quorvex::cli
