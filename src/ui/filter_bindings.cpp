/*
 * Builds a sheet's rows from the registry and indexes them by filter number for later lookup.
 */
#include "ui/filter_bindings.h"

#include "ui/filter_row.h"

namespace quorvex::ui {

std::vector<FilterRow*> FilterBindings::makeRows(const TabSheetInfo& sheet, QWidget* parent) {
    std::vector<FilterRow*> made;
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.tabSheet != sheet.name) {
            continue;
        }
        auto* row = new FilterRow(filter, parent);
        m_rows[filter.number] = row;
        made.push_back(row);
    }
    return made;
}

FilterRow* FilterBindings::rowOf(int filter) const {
    // An unknown number must not add an entry, as operator[] would, or rows() would hand out a
    // null row.
    const auto found = m_rows.find(filter);
    return found == m_rows.end() ? nullptr : found->second;
}

} // namespace quorvex::ui
