#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace quorvex::ui {

// The page control of the main window: fifteen pages whose tabs sit in rows above the page, so every
// caption stays readable at once. A hidden tab leaves the others in their order.
// As in a tab widget, Ctrl+Tab / Ctrl+Page Down open the next shown page and Ctrl+Shift+Tab /
// Ctrl+Page Up the one before, from anywhere in the window; only the open page's tab takes part in the
// Tab order, and the arrow keys on it step through the pages.
class PageControl : public QWidget {
    Q_OBJECT

public:
    explicit PageControl(const QString& name, QWidget* parent = nullptr);

    void addTab(QWidget* page, const QString& caption);
    int count() const;
    QWidget* widget(int index) const;
    int indexOf(const QWidget* page) const;
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);
    void setTabToolTip(int index, const QString& hint);
    bool isTabVisible(int index) const;
    void setTabVisible(int index, bool visible);
    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int index);
    // Sets the Tab order of the tabs: `order` gets them, each able to take the focus for the call,
    // and puts them where they belong; after it only the open page's tab takes the Tab key again.
    void orderTabs(const std::function<void(const std::vector<QWidget*>& tabs)>& order);

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPageKeys();
    // The next shown page `direction` (+1 or -1) away, round the ends.
    void stepPage(int direction);
    static int tabWidthNeeded(QToolButton* tab);
    void arrangeTabs();

    QVBoxLayout* m_strip;
    QButtonGroup* m_tabs;
    QStackedWidget* m_stack;
    std::vector<QToolButton*> m_buttons;
    std::vector<bool> m_visible;
    int m_arrangedWidth = 0;
};

} // namespace quorvex::ui
