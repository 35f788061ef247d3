#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace quorvex::ui {

// A pair of arrow buttons that steps a position within a range and shows it in an associated caption
// (the base-value display beside a filter button). `changing` comes before a step, `clicked` after it;
// `arrowClicked` follows `clicked` only when the mouse made the step, so that what a click does to the
// focus never happens under the keys.
// It takes the focus: the arrow keys step by one, Page Up and Page Down by ten, and so does the mouse wheel
// by one; the display is framed while it has the focus.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(const QString& name, QLabel* display, QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int position() const { return m_position; }
    // Sets the position (clamped into the range) without signals; the display shows `caption` when given,
    // else the position.
    void setPosition(int position, const QString& caption = {});
    // One step as an arrow click makes it: up (+1) or down (-1), then `clicked`.
    void step(int direction);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

signals:
    void changing();
    void clicked();
    void arrowClicked();

private:
    QLabel* m_display;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};

} // namespace quorvex::ui
