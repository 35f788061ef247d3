/*
 * Pairs a stack of pages with checkable tool buttons laid out in as many rows as their captions
 * need. A page's index in the stack is also its button's id in the group and its place in the
 * button and visibility vectors, so the four must grow together. Clicks, page shortcuts and arrow
 * keys all end in setCurrentIndex, which checks the button, moves the Tab focus policy, turns the
 * stack and emits the change. Whatever alters a caption, a tab's visibility or the width leads to
 * arrangeTabs, which rebuilds the rows from nothing.
 */
#include "ui/page_control.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvex::ui {
namespace {

constexpr int tabSpacing = 1;

std::vector<int> tabWidths(const std::vector<QToolButton*>& tabs) {
    std::vector<int> widths;
    for (const QToolButton* tab : tabs) {
        widths.push_back(tab->minimumWidth());
    }
    return widths;
}

// The row of each tab, in order, when a row holds at most `mostInARow` tabs and fits `width`; a tab
// wider than the width has a row of its own. Never empty: no tabs make one empty row.
std::vector<int> tabRows(const std::vector<int>& widths, std::size_t mostInARow, int width) {
    std::vector<int> rows;
    int row = 0;
    int used = 0;
    std::size_t inRow = 0;
    for (const int needed : widths) {
        // The first tab never opens a new row, however wide it is, so rows count from 0 without a
        // gap. Widths 100, 100, 100 in 250 pixels give rows 0, 0, 1: after two tabs 202 pixels are
        // used, spacing included, and the third would reach 302.
        if (!rows.empty() && (inRow == mostInARow || used + needed > width)) {
            ++row;
            used = 0;
            inRow = 0;
        }
        rows.push_back(row);
        used += needed + tabSpacing;
        ++inRow;
    }
    return rows.empty() ? std::vector<int>{0} : rows;
}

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
    // idClicked comes from user clicks only, so the setChecked call inside setCurrentIndex does
    // not lead back here.
    connect(m_tabs, &QButtonGroup::idClicked, this, &PageControl::setCurrentIndex);
    addPageKeys();
}

void PageControl::addPageKeys() {
    const auto addKeys = [this](const QList<QKeySequence>& keys, int direction) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, direction] { stepPage(direction); });
        addAction(action);
    };
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, +1);
    // Shift+Tab can be reported as Backtab or as Tab with Shift, so both spellings are bound.
    addKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
            -1);
}

void PageControl::stepPage(int direction) {
    const int pages = count();
    const int start = currentIndex();
    for (int step = 1; step < pages; ++step) {
        // The remainder of a negative number is negative in C++, hence the second step: from page
        // 0 of 15 going back, -1 becomes 14. With no pages the loop does not run, so nothing is
        // divided by zero.
        const int index = ((start + direction * step) % pages + pages) % pages;
        if (m_visible[index]) {
            // The focus follows to the new tab only if the old tab had it; a shortcut pressed
            // inside a page does not pull the focus up to the tabs. It lets repeated arrow keys go
            // on stepping.
            const bool tabFocused = m_buttons[start]->hasFocus();
            setCurrentIndex(index);
            if (tabFocused) {
                m_buttons[index]->setFocus(Qt::TabFocusReason);
            }
            return;
        }
    }
}

void PageControl::addTab(QWidget* page, const QString& caption) {
    const int index = m_stack->addWidget(page);
    auto* tab = new QToolButton(this);
    // The name is read from the page here, so the page must carry its object name before it is
    // added.
    tab->setObjectName("tab_" + page->objectName());
    tab->setText(caption);
    tab->setCheckable(true);
    tab->setStyleSheet(tabLook);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tab->setFocusPolicy(index == 0 ? Qt::TabFocus : Qt::NoFocus);
    tab->installEventFilter(this);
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

// Gives -1 for a widget that is not a page. setCurrentIndex and setTabVisible ignore that value,
// while the caption and hint methods throw std::out_of_range on it.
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
    // The stored flag, not the button's own isVisible(), which is also false while the window is
    // not shown.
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
    // Done before the early return, so the button matches the open page even when no page change
    // follows.
    m_buttons[index]->setChecked(true);
    if (index == m_stack->currentIndex()) {
        return;
    }
    // The stack still holds the old index here; turning it first would lose which tab has to give
    // up the Tab key.
    m_buttons[m_stack->currentIndex()]->setFocusPolicy(Qt::NoFocus);
    m_buttons[index]->setFocusPolicy(Qt::TabFocus);
    m_stack->setCurrentIndex(index);
    emit currentChanged(index);
}

void PageControl::orderTabs(const std::function<void(const std::vector<QWidget*>& tabs)>& order) {
    // Qt leaves a widget that takes no focus where it is in the Tab order.
    for (QToolButton* tab : m_buttons) {
        tab->setFocusPolicy(Qt::TabFocus);
    }
    order({m_buttons.begin(), m_buttons.end()});
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        m_buttons[index]->setFocusPolicy(static_cast<int>(index) == currentIndex() ? Qt::TabFocus
                                                                                   : Qt::NoFocus);
    }
}

// The open page's tab is drawn bold: every tab keeps the room of its bold caption, so opening a page never
// cuts its caption.
int PageControl::tabWidthNeeded(QToolButton* tab) {
    // The style sheet sets the font size, and it must be applied before the font is measured.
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
    // Deleting a row's layout leaves its buttons alive, since they are children of this widget;
    // they are added to new rows below.
    while (QLayoutItem* row = m_strip->takeAt(0)) {
        delete row;
    }
    m_arrangedWidth = width();
    std::vector<QToolButton*> shown;
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        m_buttons[index]->setVisible(m_visible[index]);
        if (m_visible[index]) {
            // Must come before tabWidths, which reads the needed widths back from these minimum
            // widths.
            m_buttons[index]->setMinimumWidth(tabWidthNeeded(m_buttons[index]));
            shown.push_back(m_buttons[index]);
        }
    }
    const std::vector<int> widths = tabWidths(shown);
    // Without a cap on tabs per row, filling greedily gives the fewest rows. The cap then starts
    // at the even share, rounded up: 15 tabs on 2 rows start at 8, which gives 8 and 7. No shown
    // tabs still count as one row, which keeps the division valid.
    const int fewestRows = tabRows(widths, widths.size(), m_arrangedWidth).back() + 1;
    std::size_t mostInARow =
        (shown.size() + static_cast<std::size_t>(fewestRows) - 1) / static_cast<std::size_t>(fewestRows);
    // Wide captions can push the even share onto an extra row, so the cap grows until the row
    // count is back at the fewest. It ends at the latest when the cap equals the number of shown
    // tabs.
    while (mostInARow < shown.size() &&
           tabRows(widths, mostInARow, m_arrangedWidth).back() + 1 > fewestRows) {
        ++mostInARow;
    }
    const std::vector<int> rows = tabRows(widths, mostInARow, m_arrangedWidth);
    QHBoxLayout* row = nullptr;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (at == 0 || rows[at] != rows[at - 1]) {
            row = new QHBoxLayout;
            row->setSpacing(tabSpacing);
            m_strip->addLayout(row);
        }
        row->addWidget(shown[at]);
    }
}

bool PageControl::eventFilter(QObject* watched, QEvent* event) {
    // Handled arrow keys return true, so the button does not also act on them; other keys go on as
    // usual.
    if (event->type() == QEvent::KeyPress && m_tabs->buttons().contains(watched)) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            stepPage(-1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            stepPage(+1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Row breaks depend on the width alone, so a change of height, such as one caused by a new row
    // of tabs, does not rebuild them.
    if (width() != m_arrangedWidth) {
        arrangeTabs();
    }
}

} // namespace quorvex::ui
