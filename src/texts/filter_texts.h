#pragma once

#include "texts/localized_text.h"

#include <span>
#include <string_view>

// The texts of the filters and of their tab sheets, in both languages.
namespace quorvex::texts {

struct FilterText {
    int number;
    LocalizedText shortName;    // written into column 7 of arr_Filtry at every reload
    std::string_view extraName; // a third name some entries carry (BitBtn2); never shown
    LocalizedText foot;         // the chart foot text of the filter's button
};

// The 287 filters in ascending filter number.
std::span<const FilterText> filterTexts();
const FilterText* findFilterText(int number);

struct TabSheetText {
    std::string_view name;    // "TabSheet1"
    LocalizedText caption;    // the tab's caption
    LocalizedText chartTitle; // set when the sheet is shown ("" when the sheet sets none)
    LocalizedText chartFoot;  // set when the sheet is shown ("" when the sheet sets none)
};
std::span<const TabSheetText> tabSheetTexts();
const TabSheetText* findTabSheetText(std::string_view name);

} // namespace quorvex::texts
