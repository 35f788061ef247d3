#pragma once

#include "texts/localized_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The columns of a filter row, as a focus file's header names them (1n, 2st, 3v, ...).
namespace column {
inline constexpr int number = 1;    // n
inline constexpr int controls = 2;  // st: "display,spinner" or the four-digit forecast code
inline constexpr int base = 3;      // v
inline constexpr int enabled = 4;   // b: "True" / "False"
inline constexpr int condition = 5; // u
inline constexpr int button = 6;    // bb
inline constexpr int shortName = 7; // c
inline constexpr int checkBox = 8;  // cb
inline constexpr int band = 9;      // e
} // namespace column

// Rows that hold no filter but data of their own.
inline constexpr int savedForecastDateRow = 25; // column 4
inline constexpr int spinnerPositionsRow = 28;  // columns 3..8
// The spinners whose positions row 28 keeps in columns 3..8, in that order, with their positions on the form.
struct StoredSpinner {
    std::string_view upDown;
    int position;
};
inline constexpr std::array<StoredSpinner, 6> row28Spinners{{{"UpDown141", 10},
                                                             {"UpDown142", 10},
                                                             {"UpDown143", 2011},
                                                             {"UpDown134", 1},
                                                             {"UpDown135", 8},
                                                             {"UpDown136", 1947}}};

// `arr_Filtry`: 311 rows of 9 text columns, the settings of every filter as a focus file carries them.
class FilterTable {
public:
    static constexpr int rowCount = 311;
    static constexpr int columnCount = 9;

    // Rows and columns counted from 1.
    const std::string& cell(int row, int column) const { return m_cells[row - 1][column - 1]; }
    std::string& cell(int row, int column) { return m_cells[row - 1][column - 1]; }

    bool enabled(int row) const { return cell(row, column::enabled) == "True"; }
    // A column read as a whole number; nothing when it holds anything else.
    std::optional<int> integer(int row, int column) const;
    // The band of column 9; an empty column counts as 0.
    std::optional<int> band(int row) const;

    // The first row in 1..lastRow whose column 6 is `button`, or 0.
    int rowOfButton(std::string_view button, int lastRow = rowCount) const;
    // The first row whose column 8 is `checkBox`, or 0.
    int rowOfCheckBox(std::string_view checkBox) const;

    bool operator==(const FilterTable&) const = default;

private:
    std::array<std::array<std::string, columnCount>, rowCount> m_cells;
};

// The four conditions of a filter, and None for any other text.
enum class Condition { LessOrEqual, Equal, NotEqual, GreaterOrEqual, None };

Condition parseCondition(std::string_view text);
std::string_view conditionText(Condition condition);
// Whether `value` meets the condition around `base`; "=" accepts base .. base + band.
bool meetsCondition(Condition condition, int value, int base, int band);

// Writes the registry's short name of the language into column 7 of the first row naming each button.
void applyShortNames(FilterTable& table, Language language);

// The caption of a filter button: condition then short name for the two-condition filters, short
// name then condition for the others.
std::string buttonCaption(const FilterTable& table, int row);

// A row's base as its controls show it: the spinner named in column 2 ("display,spinner") takes column 3
// as its position (nothing when column 3 is no number), the display shows column 3 as it stands.
struct BaseControl {
    int row;
    std::string display;
    std::string upDown;
    std::optional<int> position;
    std::string caption;
};
// Rows 1..311 whose column 6 names a button and whose column 2 names a spinner.
std::vector<BaseControl> baseControls(const FilterTable& table);
// A filter run writes the spinner's position back as the row's base.
void setBase(FilterTable& table, int row, int position);

// The positions row 28 keeps for `row28Spinners` (nothing where a column is no number), and storing them.
std::array<std::optional<int>, row28Spinners.size()> storedSpinnerPositions(const FilterTable& table);
void storeSpinnerPositions(FilterTable& table, const std::array<int, row28Spinners.size()>& positions);

// What the filter controls change in the table; the window only forwards the click.
// A condition chosen in a button's menu: column 5 of the row naming the button, searched in rows 1..311
// for `PopupMenu1` and 1..288 for `PopupMenu2`. Returns the row, or 0 when no row names the button.
int chooseCondition(FilterTable& table, std::string_view button, std::string_view condition, int lastRow);
// An enable box clicked: column 4 of the first row naming the box becomes "True" or "False"; 0 when none.
int switchFilter(FilterTable& table, std::string_view checkBox, bool checked);
// A band button: one up below 400 (`BitBtn278`) or one down above 0 (`BitBtn279`), written to column 9.
inline constexpr int maximumBand = 400;
int stepBand(FilterTable& table, int row, int step);

// Counts the enable boxes named in column 8 whose column 4 is "True" (`Label50`).
int enabledFilterCount(const FilterTable& table);

} // namespace quorvex
