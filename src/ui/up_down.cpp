/*
 * Turns arrow clicks, keys and wheel turns into steps of a clamped position shown in a separate
 * label. They all go through step(), which announces the change, moves by way of setPosition() and
 * then reports it, so listeners see the same order whatever the input. setRange() and
 * setPosition() emit nothing. The label is optional and is checked for null before use.
 */
#include "ui/up_down.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace quorvex::ui {
namespace {

// Auto-repeat makes a held arrow click again and again, each time a full step with its signals.
// Without NoFocus a click could move the focus to the button, away from the widget that handles
// the keys.
QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFixedSize(16, 11);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDown::UpDown(const QString& name, QLabel* display, QWidget* parent) : QWidget(parent), m_display(display) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = arrowButton(Qt::UpArrow, this);
    m_down = arrowButton(Qt::DownArrow, this);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setFixedSize(16, 22);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_up, &QToolButton::clicked, this, [this] {
        step(+1);
        emit arrowClicked();
    });
    connect(m_down, &QToolButton::clicked, this, [this] {
        step(-1);
        emit arrowClicked();
    });
}

// A maximum below the minimum is raised to it, so (5, 3) becomes 5 to 5. The position is pulled
// into the new range, but the display keeps its text until the next setPosition().
void UpDown::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_minimum, m_maximum);
}

// The caption is not kept: a later step() shows the plain number unless a listener sets a caption
// again.
void UpDown::setPosition(int position, const QString& caption) {
    m_position = std::clamp(position, m_minimum, m_maximum);
    if (m_display != nullptr) {
        m_display->setText(caption.isEmpty() ? QString::number(m_position) : caption);
    }
}

// Both signals are sent even when the clamp holds the position: in 0 to 100, +10 from 95 gives
// 100, and another +10 stays there.
void UpDown::step(int direction) {
    emit changing();
    setPosition(m_position + direction);
    emit clicked();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    constexpr int pageStep = 10;
    switch (event->key()) {
    case Qt::Key_Up:
        step(+1);
        break;
    case Qt::Key_Down:
        step(-1);
        break;
    case Qt::Key_PageUp:
        step(+pageStep);
        break;
    case Qt::Key_PageDown:
        step(-pageStep);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void UpDown::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // A purely horizontal scroll is left to the parent. Otherwise only the sign counts: a delta of
    // 240 still makes one step.
    if (delta == 0) {
        event->ignore();
        return;
    }
    step(delta > 0 ? +1 : -1);
    event->accept();
}

void UpDown::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_display != nullptr) {
        m_display->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

void UpDown::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_display != nullptr) {
        m_display->setFrameStyle(QFrame::NoFrame);
    }
}

} // namespace quorvex::ui
