#pragma once

#include "filters/registry.h"

#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace quorvex::ui {

class FilterBindings;
class FilterRow;

// A tab sheet of filters: its rows made and bound by `FilterBindings`, in filter-number order, in two
// columns, with the page's help image and its "save the setup" label at the top.
class FilterPage : public QWidget {
    Q_OBJECT

public:
    FilterPage(const TabSheetInfo& sheet, FilterBindings& bindings, QWidget* parent = nullptr);

    const TabSheetInfo& sheet() const { return m_sheet; }
    const std::vector<FilterRow*>& rows() const { return m_rows; }
    QLabel* helpImage() const { return m_helpImage; }
    QLabel* saveLabel() const { return m_saveLabel; }
    // A box of the page's own under or beside the rows (the number frequency tool of the digit page).
    void addExtraWidget(QWidget* widget);

private:
    const TabSheetInfo& m_sheet;
    std::vector<FilterRow*> m_rows;
    QLabel* m_helpImage;
    QLabel* m_saveLabel;
    QGridLayout* m_grid;
    QVBoxLayout* m_extraColumn;
};

} // namespace quorvex::ui
