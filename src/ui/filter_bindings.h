#pragma once

#include "filters/registry.h"

#include <map>
#include <vector>

class QWidget;

namespace quorvex::ui {

class FilterRow;

// The one tie between the filter registry and the filter widgets: every registry entry of a sheet gets its
// row (button, enable box, spinner and display named as the entry says), and from then on a row is found
// by its filter number here and its filter by `FilterRow::filter()`, never by a control's name.
class FilterBindings {
public:
    // The rows of `sheet` in filter-number order, made in `parent` and bound to their filters.
    std::vector<FilterRow*> makeRows(const TabSheetInfo& sheet, QWidget* parent);

    FilterRow* rowOf(int filter) const;
    // Every bound row in ascending filter number, the order the run of every enabled filter takes.
    const std::map<int, FilterRow*>& rows() const { return m_rows; }

private:
    std::map<int, FilterRow*> m_rows;
};

} // namespace quorvex::ui
