/*
 * Turns a label's mouse events into a click signal and a change of text colour.
 */
#include "ui/clickable_label.h"

#include <QMouseEvent>

namespace quorvex::ui {

ClickableLabel::ClickableLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the label that was pressed, even outside it, so dragging off before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ClickableLabel::setHoverColours(const QColor& normal, const QColor& hover) {
    m_normal = normal;
    m_hover = hover;
    paintText(normal);
}

void ClickableLabel::paintText(const QColor& colour) {
    // Both colours start out invalid, so a label without hover colours keeps its palette.
    if (colour.isValid()) {
        QPalette look = palette();
        look.setColor(QPalette::WindowText, colour);
        setPalette(look);
    }
}

void ClickableLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    paintText(m_hover);
}

void ClickableLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    paintText(m_normal);
}

} // namespace quorvex::ui
