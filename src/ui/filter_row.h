#pragma once

#include "filters/registry.h"

#include <QPushButton>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace quorvex::ui {

class UpDown;

// A filter button: right click opens its condition menu; losing the focus drops the bold caption, so
// only the filter whose button has the focus is shown bold.
class FilterButton : public QPushButton {
    Q_OBJECT

public:
    explicit FilterButton(const QString& name, QWidget* parent = nullptr);
    void setBold(bool bold);
    bool isBold() const;

signals:
    void rightClicked(const QPoint& globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The Menu key and Shift+F10 open the condition menu below the button, as the right mouse button does.
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The controls of one filter, made from its registry entry: enable box, button, base display with its
// spinner (four-condition filters only) and a help image.
class FilterRow : public QWidget {
    Q_OBJECT

public:
    FilterRow(const FilterInfo& filter, QWidget* parent = nullptr);

    const FilterInfo& filter() const { return m_filter; }
    QCheckBox* enableBox() const { return m_enableBox; }
    FilterButton* button() const { return m_button; }
    QLabel* display() const { return m_display; }
    UpDown* upDown() const { return m_upDown; }
    QLabel* helpImage() const { return m_helpImage; }
    // Shows or hides the row's controls and enables or disables its button (sixth-number filters on a
    // 5-number lottery).
    void setAvailable(bool available);

private:
    const FilterInfo& m_filter;
    QCheckBox* m_enableBox;
    FilterButton* m_button;
    QLabel* m_display = nullptr;
    UpDown* m_upDown = nullptr;
    QLabel* m_helpImage;
};

} // namespace quorvex::ui
