#include "texts/filter_texts.h"

namespace quorvex::texts {

std::span<const FilterText> filterTexts() { return {}; }
const FilterText* findFilterText(int) { return nullptr; }
std::span<const TabSheetText> tabSheetTexts() { return {}; }
const TabSheetText* findTabSheetText(std::string_view) { return nullptr; }

} // namespace quorvex::texts
