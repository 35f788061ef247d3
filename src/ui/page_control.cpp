#include "ui/page_control.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvex::ui {
namespace {

constexpr int tabsPerRow = 5;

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
    m_strip = new QGridLayout;
    m_strip->setSpacing(1);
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

void PageControl::arrangeTabs() {
    for (QToolButton* tab : m_buttons) {
        m_strip->removeWidget(tab);
    }
    int place = 0;
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        m_buttons[index]->setVisible(m_visible[index]);
        if (m_visible[index]) {
            m_strip->addWidget(m_buttons[index], place / tabsPerRow, place % tabsPerRow);
            ++place;
        }
    }
}

} // namespace quorvex::ui
