#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Everything the program knows about each of its 287 filters, written once. The windows build their
// filter rows from this table, the focus-file defaults come from it, the forecast reads its codes.
// The texts of the filters (short names, chart foot texts) live in texts/filter_texts.h.
namespace quorvex {

inline constexpr int filterTableRows = 311; // rows of arr_Filtry
inline constexpr int registeredFilterCount = 287;

// The condition menu a filter button opens with the right mouse button.
enum class ConditionMenu : std::uint8_t {
    PopupMenu1, // "<=", "=", "<>", ">="
    PopupMenu2, // "<>", "=" only
};

// Four-condition filters have an integer value; two-condition filters the values 0 and 1 (2 always hits).
enum class FilterKind : std::uint8_t { FourCondition, TwoCondition };

// How "=" judges a value: from the base up to base + band, or the base alone.
enum class EqualsRule : std::uint8_t { Band, Exact };

// The forecast's pass that judges a filter: the first reads only the combination and the forecast date,
// the second also the stored draws before the forecast row.
enum class ForecastPass : std::uint8_t { First, Second };

// What moving a filter's base spinner does besides setting the base.
struct SpinnerRules {
    bool clearsForecast; // the forecast's remaining combinations are out of date
    bool focusesButton;  // the keyboard focus goes to the filter's button
};

// A filter's base spinner (`TUpDown`) and the caption that shows its position. Empty names: no spinner.
struct SpinnerInfo {
    std::string_view upDown;
    std::string_view display;
    int minimum = 0;
    int maximum = 0;
    int position = 0; // the default position on the form
};

struct FilterInfo {
    int number;                // row of arr_Filtry, 1..293
    std::string_view button;   // "BitBtnNNN", the key by which rows are found
    std::string_view checkBox; // the enable check box
    std::string_view tabSheet; // "TabSheetN" that carries the filter
    ConditionMenu menu;
    FilterKind kind;
    SpinnerInfo spinner;
    EqualsRule buttonEquals;   // how the button's hit count judges "="
    EqualsRule forecastEquals; // how the forecast pass judges "="
    ForecastPass pass;
    SpinnerRules spinnerRules;
    int overlaySkip;               // leading draws the overlay does not judge
    std::string_view forecastCode; // "pdjf" of the earlier-draw position filters, else ""
    bool sixNumbersOnly;           // absent on 5-number lotteries
};

// The 287 filters in ascending filter number.
std::span<const FilterInfo> filterRegistry();
const FilterInfo* findFilter(int number);
const FilterInfo* findFilterByButton(std::string_view button);

// The pages of `PageControl1` in page order (index from 0).
struct TabSheetInfo {
    std::string_view name; // "TabSheet11"
    int pageIndex;
    bool sixNumbersOnly; // TabSheet9
    bool hasFilters;     // false for the number page and the luck page
};
std::span<const TabSheetInfo> tabSheets();

inline constexpr int numberControls = 49;

// The caption and the check box of one number on the number page; the focus file stores the box's digits.
struct NumberControl {
    int number;
    std::string_view caption;  // "StaticText191"
    std::string_view checkBox; // "CheckBox246"
};
// Numbers 1..49 with their captions and check boxes.
std::span<const NumberControl> numberControlList();
// The digits of a number's check box name ("246" of "CheckBox246"), as the focus file stores them.
constexpr std::string_view checkBoxDigits(const NumberControl& control) {
    return control.checkBox.substr(std::string_view("CheckBox").size());
}
const TabSheetInfo* findTabSheet(std::string_view name);

} // namespace quorvex
