#include "setups/default_setup.h"

#include "filters/registry.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <array>

namespace quorvex {
namespace {

constexpr std::array<DefaultFilterSetting, 6> enabledFilters{{
    {1, ">=", 15, 0}, // largest number
    {2, "<=", 15, 0}, // smallest number
    {3, ">=", 10, 0}, // largest minus smallest
    {6, "=", 1, 3},   // even numbers: 1 to 4
    {11, "<=", 3, 0}, // listed primes
    {21, ">=", 2, 0}, // tens that play
}};

void fillFilterRow(FilterTable& table, const FilterInfo& filter) {
    const int row = filter.number;
    table.cell(row, column::number) = std::to_string(row);
    if (!filter.spinner.upDown.empty()) {
        table.cell(row, column::controls) =
            std::string(filter.spinner.display) + "," + std::string(filter.spinner.upDown);
    } else {
        table.cell(row, column::controls) = std::string(filter.forecastCode);
    }
    table.cell(row, column::base) = std::to_string(filter.spinner.position);
    table.cell(row, column::enabled) = "False";
    // Switched off, a filter still shows a condition that keeps most draws.
    table.cell(row, column::condition) = filter.kind == FilterKind::TwoCondition ? "<>" : "<=";
    table.cell(row, column::button) = std::string(filter.button);
    if (const texts::FilterText* text = texts::findFilterText(row)) {
        table.cell(row, column::shortName) = text->shortName.en;
    }
    table.cell(row, column::checkBox) = std::string(filter.checkBox);
    table.cell(row, column::band) = "0";
}

} // namespace

std::span<const DefaultFilterSetting> defaultEnabledFilters() {
    return enabledFilters;
}

FocusSetup defaultFocusSetup() {
    FocusSetup setup;
    FilterTable& table = setup.arr_Filtry;
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        table.cell(row, column::number) = std::to_string(row);
    }
    for (const FilterInfo& filter : filterRegistry()) {
        fillFilterRow(table, filter);
    }
    for (const DefaultFilterSetting& setting : enabledFilters) {
        table.cell(setting.number, column::base) = std::to_string(setting.base);
        table.cell(setting.number, column::enabled) = "True";
        table.cell(setting.number, column::condition) = std::string(setting.condition);
        table.cell(setting.number, column::band) = std::to_string(setting.band);
    }
    std::array<int, row28Spinners.size()> positions{};
    std::ranges::transform(row28Spinners, positions.begin(), &StoredSpinner::position);
    storeSpinnerPositions(table, positions);
    setup.arr_VybrannyeChisla = ChosenNumbers::allChosen();
    return setup;
}

} // namespace quorvex
