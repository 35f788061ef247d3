/*
 * Finds, reads and edits the text cells that hold the filter settings. Rows are found by the
 * control name stored in them; a lookup gives 0 when nothing matches, and the functions here that
 * look up a row test for that before they touch a cell. Numbers are kept as decimal text, so
 * reading them goes through FilterTable::integer, which gives nothing for malformed text. The
 * condition functions translate column 5 to and from the enum and judge single values.
 */
#include "filters/filter_table.h"

#include "filters/registry.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quorvex {
namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return std::ranges::search(text, part, [](char a, char b) {
               // A plain char may be negative for bytes above 127, and std::tolower is undefined
               // for such values, so both sides are cast first.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }).begin() != text.end();
}

} // namespace

std::optional<int> FilterTable::integer(int row, int column) const {
    const std::string& text = cell(row, column);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell has to be a number: "12a" parses as 12, but ptr stops at the "a", so nothing
    // is returned. from_chars accepts neither leading blanks nor a plus sign, and reports a value
    // too large for int through ec.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> FilterTable::band(int row) const {
    // Only a truly empty cell becomes 0; a blank or a word goes through integer and gives nothing.
    return cell(row, column::band).empty() ? std::optional<int>(0) : integer(row, column::band);
}

int FilterTable::rowOfButton(std::string_view button, int lastRow) const {
    for (int row = 1; row <= std::min(lastRow, rowCount); ++row) {
        if (cell(row, column::button) == button) {
            return row;
        }
    }
    return 0;
}

int FilterTable::rowOfCheckBox(std::string_view checkBox) const {
    // The comparison is exact, so an empty name would match the first row whose column 8 is empty.
    for (int row = 1; row <= rowCount; ++row) {
        if (cell(row, column::checkBox) == checkBox) {
            return row;
        }
    }
    return 0;
}

Condition parseCondition(std::string_view text) {
    if (text == "<=") {
        return Condition::LessOrEqual;
    }
    if (text == "=") {
        return Condition::Equal;
    }
    if (text == "<>") {
        return Condition::NotEqual;
    }
    if (text == ">=") {
        return Condition::GreaterOrEqual;
    }
    return Condition::None;
}

std::string_view conditionText(Condition condition) {
    switch (condition) {
    case Condition::LessOrEqual:
        return "<=";
    case Condition::Equal:
        return "=";
    case Condition::NotEqual:
        return "<>";
    case Condition::GreaterOrEqual:
        return ">=";
    case Condition::None:
        break;
    }
    return "";
}

bool meetsCondition(Condition condition, int value, int base, int band) {
    switch (condition) {
    case Condition::LessOrEqual:
        return value <= base;
    // With base 10 and band 3 this accepts 10, 11, 12 and 13. The band widens upwards only, no
    // other condition reads it, and a negative band accepts nothing.
    case Condition::Equal:
        // A stored base may sit near the int limit: the band's top is summed wide.
        return base <= value && value <= static_cast<long long>(base) + band;
    case Condition::NotEqual:
        return value != base;
    case Condition::GreaterOrEqual:
        return value >= base;
    case Condition::None:
        break;
    }
    return false;
}

void applyShortNames(FilterTable& table, Language language) {
    for (const FilterInfo& filter : filterRegistry()) {
        const int row = table.rowOfButton(filter.button);
        const texts::FilterText* text = texts::findFilterText(filter.number);
        if (row != 0 && text != nullptr) {
            table.cell(row, column::shortName) = text->shortName.in(language);
        }
    }
}

std::string buttonCaption(const FilterTable& table, int row) {
    const std::string& name = table.cell(row, column::shortName);
    const std::string& condition = table.cell(row, column::condition);
    // The row index serves as the filter number here. A row without a filter, such as 25, takes
    // the form with the name first.
    const FilterInfo* filter = findFilter(row);
    const bool conditionFirst = filter != nullptr && filter->kind == FilterKind::TwoCondition;
    return conditionFirst ? condition + name : name + condition;
}

std::vector<BaseControl> baseControls(const FilterTable& table) {
    std::vector<BaseControl> controls;
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        const std::string& names = table.cell(row, column::controls);
        const auto comma = names.find(',');
        // A cell such as "StaticText33,UpDown1" is split at its first comma into display and
        // spinner. A yes/no filter's forecast code such as "1111" has no comma and is skipped.
        if (table.cell(row, column::button).find("BitBtn") == std::string::npos ||
            names.find("UpDown") == std::string::npos || comma == std::string::npos) {
            continue;
        }
        controls.push_back({row, names.substr(0, comma), names.substr(comma + 1),
                            table.integer(row, column::base), table.cell(row, column::base)});
    }
    return controls;
}

void setBase(FilterTable& table, int row, int position) {
    table.cell(row, column::base) = std::to_string(position);
}

std::array<std::optional<int>, row28Spinners.size()> storedSpinnerPositions(const FilterTable& table) {
    std::array<std::optional<int>, row28Spinners.size()> positions;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i] = table.integer(spinnerPositionsRow, 3 + static_cast<int>(i));
    }
    return positions;
}

void storeSpinnerPositions(FilterTable& table, const std::array<int, row28Spinners.size()>& positions) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        table.cell(spinnerPositionsRow, 3 + static_cast<int>(i)) = std::to_string(positions[i]);
    }
}

int chooseCondition(FilterTable& table, std::string_view button, std::string_view condition, int lastRow) {
    const int row = table.rowOfButton(button, lastRow);
    if (row != 0) {
        table.cell(row, column::condition) = std::string(condition);
    }
    return row;
}

int switchFilter(FilterTable& table, std::string_view checkBox, bool checked) {
    const int row = table.rowOfCheckBox(checkBox);
    if (row != 0) {
        table.cell(row, column::enabled) = checked ? "True" : "False";
    }
    return row;
}

int stepBand(FilterTable& table, int row, int step) {
    // An unreadable band counts as 0 before the step. At the limits a step changes nothing: 400 +
    // 1 stays 400 and 0 - 1 stays 0.
    const int band = std::clamp(table.band(row).value_or(0) + step, 0, maximumBand);
    table.cell(row, column::band) = std::to_string(band);
    return band;
}

int enabledFilterCount(const FilterTable& table) {
    int count = 0;
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        // The name test keeps rows without an enable box out of the count, whatever their column 4
        // holds. Case is ignored in the name, but "True" must match exactly.
        if (containsIgnoringCase(table.cell(row, column::checkBox), "checkbox") && table.enabled(row)) {
            ++count;
        }
    }
    return count;
}

} // namespace quorvex
