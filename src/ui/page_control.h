#pragma once

#include <QWidget>

#include <vector>

class QButtonGroup;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace quorvex::ui {

// The page control of the main window: fifteen pages whose tabs sit in rows above the page, so every
// caption stays readable at once. A hidden tab leaves the others in their order.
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

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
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
