/*
 * Builds one filter page from its sheet description: a header with the help image and the save
 * link, and below it the filter rows that the bindings make, filled column by column. The
 * constructor keeps the grid, the rows and an empty side column, because addExtraWidget later
 * works out from the row count where a further box fits.
 */
#include "ui/pages/filter_page.h"

#include "ui/filter_bindings.h"
#include "ui/filter_row.h"
#include "ui/icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace quorvex::ui {
namespace {

// Each page's help image opens the help topic of the page.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> pageHelpImages{{
    {"TabSheet13", "Image38"},
    {"TabSheet1", "Image39"},
    {"TabSheet10", "Image40"},
    {"TabSheet7", "Image41"},
    {"TabSheet8", "Image42"},
    {"TabSheet12", "Image47"},
    {"TabSheet2", "Image48"},
    {"TabSheet3", "Image49"},
    {"TabSheet4", "Image50"},
    {"TabSheet5", "Image51"},
    {"TabSheet6", "Image52"},
    {"TabSheet9", "Image53"},
    {"TabSheet16", "Image199"},
}};

QString qName(std::string_view name) {
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

QString pageHelpImageName(std::string_view sheet) {
    for (const auto& [page, image] : pageHelpImages) {
        if (page == sheet) {
            return qName(image);
        }
    }
    // A sheet missing from the table gets an empty name, so its help image cannot be found by
    // name.
    return {};
}

// Both the placing of the rows and the search for free space below them count with this value.
constexpr int rowsPerColumn = 12;

} // namespace

FilterPage::FilterPage(const TabSheetInfo& sheet, FilterBindings& bindings, QWidget* parent)
    : QWidget(parent), m_sheet(sheet) {
    setObjectName(qName(sheet.name));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(2);

    auto* header = new QHBoxLayout;
    m_helpImage = new QLabel(this);
    m_helpImage->setPixmap(ui::helpImage(this));
    m_helpImage->setObjectName(pageHelpImageName(sheet.name));
    m_helpImage->setCursor(Qt::PointingHandCursor);
    m_saveLabel = new QLabel(this);
    m_saveLabel->setObjectName("Label_save_" + qName(sheet.name));
    m_saveLabel->setCursor(Qt::PointingHandCursor);
    m_saveLabel->setStyleSheet("color: #800000; text-decoration: underline;");
    header->addWidget(m_helpImage);
    header->addStretch();
    header->addWidget(m_saveLabel);
    outer->addLayout(header);

    auto* body = new QHBoxLayout;
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(2);
    m_rows = bindings.makeRows(sheet, this);
    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index) {
        // Columns fill from top to bottom: index 14 lands in row 2 of column 1, both counted from
        // 0.
        m_grid->addWidget(m_rows[index], index % rowsPerColumn, index / rowsPerColumn);
    }
    // The grid row just below the last possible filter row takes the spare height, which keeps the
    // filter rows together at the top.
    m_grid->setRowStretch(rowsPerColumn, 1);
    body->addLayout(m_grid, 1);
    m_extraColumn = new QVBoxLayout;
    body->addLayout(m_extraColumn);
    outer->addLayout(body, 1);
}

void FilterPage::addExtraWidget(QWidget* widget) {
    widget->setParent(this);
    // Under the last column's rows where it has room for the box, which keeps the page as narrow as the
    // others; beside the rows otherwise.
    const int rowsInLastColumn = static_cast<int>(m_rows.size()) % rowsPerColumn;
    // A remainder of 0 means the last column is full, or there are no rows at all, not that twelve
    // places are free.
    const int freeRows = rowsInLastColumn == 0 ? 0 : rowsPerColumn - rowsInLastColumn;
    // The box holds a caption, a spinner line and a button: the height of four rows.
    constexpr int rowsTheBoxNeeds = 4;
    // With 30 rows, 6 stand in column 2 and 6 places are free, so the box goes there from row 6
    // down. With 33 rows only 3 are free and it goes to the side column.
    if (freeRows >= rowsTheBoxNeeds) {
        const int lastColumn = static_cast<int>(m_rows.size()) / rowsPerColumn;
        m_grid->addWidget(widget, rowsInLastColumn, lastColumn, freeRows, 1, Qt::AlignTop | Qt::AlignHCenter);
        return;
    }
    m_extraColumn->addWidget(widget);
    m_extraColumn->addStretch();
}

} // namespace quorvex::ui
