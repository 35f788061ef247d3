#include "ui/page_control.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvex::ui {
namespace {

constexpr int tabSpacing = 1;

// Tabs filled silver with the caption in maroon; the open page's tab is lighter and bold.
const char* const tabLook = "QToolButton { color: #800000; background: #c0c0c0; border: 1px solid #909090;"
                            " border-bottom: none; padding: 2px 0px; font-size: 10px; }"
                            "QToolButton:checked { background: #ececec; font-weight: bold; }";

} // namespace

PageControl::PageControl(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new QVBoxLayout;
    m_strip->setSpacing(tabSpacing);
    m_tabs = new QButtonGroup(this);
    m_tabs->setExclusive(true);
    m_stack = new QStackedWidget(this);
    m_stack->setFrameShape(QFrame::StyledPanel);
    layout->addLayout(m_strip);
    layout->addWidget(m_stack, 1);
    connect(m_tabs, &QButtonGroup::idClicked, this, &PageControl::setCurrentIndex);
}

void PageControl::addTab(QWidget* page, const QString& caption) {
    const int index = m_stack->addWidget(page);
    auto* tab = new QToolButton(this);
    tab->setObjectName("tab_" + page->objectName());
    tab->setText(caption);
    tab->setCheckable(true);
    tab->setStyleSheet(tabLook);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_tabs->addButton(tab, index);
    m_buttons.push_back(tab);
    m_visible.push_back(true);
    if (index == 0) {
        tab->setChecked(true);
    }
    arrangeTabs();
}

int PageControl::count() const {
    return m_stack->count();
}

QWidget* PageControl::widget(int index) const {
    return m_stack->widget(index);
}

int PageControl::indexOf(const QWidget* page) const {
    return m_stack->indexOf(const_cast<QWidget*>(page));
}

QString PageControl::tabText(int index) const {
    return m_buttons.at(index)->text();
}

void PageControl::setTabText(int index, const QString& caption) {
    m_buttons.at(index)->setText(caption);
    arrangeTabs();
}

void PageControl::setTabToolTip(int index, const QString& hint) {
    m_buttons.at(index)->setToolTip(hint);
}

bool PageControl::isTabVisible(int index) const {
    return m_visible.at(index);
}

void PageControl::setTabVisible(int index, bool visible) {
    if (index < 0 || m_visible.at(index) == visible) {
        return;
    }
    m_visible[index] = visible;
    arrangeTabs();
    if (!visible && currentIndex() == index) {
        setCurrentIndex(0);
    }
}

int PageControl::currentIndex() const {
    return m_stack->currentIndex();
}

QWidget* PageControl::currentWidget() const {
    return m_stack->currentWidget();
}

void PageControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    m_buttons[index]->setChecked(true);
    if (index == m_stack->currentIndex()) {
        return;
    }
    m_stack->setCurrentIndex(index);
    emit currentChanged(index);
}

// The open page's tab is drawn bold: every tab keeps the room of its bold caption, so opening a page never
// cuts its caption.
int PageControl::tabWidthNeeded(QToolButton* tab) {
    tab->ensurePolished();
    QFont bold = tab->font();
    bold.setBold(true);
    const int boldExtra =
        QFontMetrics(bold).horizontalAdvance(tab->text()) - tab->fontMetrics().horizontalAdvance(tab->text());
    return tab->sizeHint().width() + std::max(0, boldExtra);
}

// The tabs fill rows in their order, like the rows of a multi-line tab control, each row stretched to the
// full width. As few rows as the captions allow, and the tabs spread evenly over them, so no tab stands
// alone on a row of its own.
void PageControl::arrangeTabs() {
    while (QLayoutItem* row = m_strip->takeAt(0)) {
        delete row;
    }
    m_arrangedWidth = width();
    std::vector<QToolButton*> shown;
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        m_buttons[index]->setVisible(m_visible[index]);
        if (m_visible[index]) {
            m_buttons[index]->setMinimumWidth(tabWidthNeeded(m_buttons[index]));
            shown.push_back(m_buttons[index]);
        }
    }
    const auto rowCount = [&](std::size_t mostInARow) {
        int rows = 0;
        int used = 0;
        std::size_t inRow = 0;
        for (QToolButton* tab : shown) {
            const int needed = tab->minimumWidth();
            if (rows == 0 || inRow == mostInARow || used + needed > m_arrangedWidth) {
                ++rows;
                used = 0;
                inRow = 0;
            }
            used += needed + tabSpacing;
            ++inRow;
        }
        return rows;
    };
    const int fewestRows = std::max(1, rowCount(shown.size()));
    std::size_t mostInARow =
        (shown.size() + static_cast<std::size_t>(fewestRows) - 1) / static_cast<std::size_t>(fewestRows);
    while (mostInARow < shown.size() && rowCount(mostInARow) > fewestRows) {
        ++mostInARow;
    }
    QHBoxLayout* row = nullptr;
    int used = 0;
    std::size_t inRow = 0;
    for (QToolButton* tab : shown) {
        const int needed = tab->minimumWidth();
        if (row == nullptr || inRow == mostInARow || used + needed > m_arrangedWidth) {
            row = new QHBoxLayout;
            row->setSpacing(tabSpacing);
            m_strip->addLayout(row);
            used = 0;
            inRow = 0;
        }
        row->addWidget(tab);
        used += needed + tabSpacing;
        ++inRow;
    }
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() != m_arrangedWidth) {
        arrangeTabs();
    }
}

} // namespace quorvex::ui
