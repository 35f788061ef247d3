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
    LocalizedText hint = {};  // the tab's tooltip ("" when the sheet has none)
};
std::span<const TabSheetText> tabSheetTexts();
const TabSheetText* findTabSheetText(std::string_view name);

// The warnings of the repeat filters when the draw table is too short: the runs N-1..N-D and the triples
// differ in a letter and a full stop, as the users have always seen them.
LocalizedText shortTableRunWarning();
LocalizedText shortTableTripleWarning();

// The number frequency tool. Weekdays are numbered from Sunday = 0.
LocalizedText weekdayName(unsigned sundayFirstIndex);
LocalizedText allNumbersProcessedTitle();
// The chart foot; the weekday name follows when the count is restricted to it.
LocalizedText numberFrequencyFoot(int firstDraw, int lastDraw, const LocalizedText* weekday);

} // namespace quorvex::texts
