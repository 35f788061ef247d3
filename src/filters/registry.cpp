#include "filters/registry.h"

namespace quorvex {

std::span<const FilterInfo> filterRegistry() { return {}; }
const FilterInfo* findFilter(int) { return nullptr; }
const FilterInfo* findFilterByButton(std::string_view) { return nullptr; }
std::span<const TabSheetInfo> tabSheets() { return {}; }
const TabSheetInfo* findTabSheet(std::string_view) { return nullptr; }

} // namespace quorvex
