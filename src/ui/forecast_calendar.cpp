#include "ui/forecast_calendar.h"

#include <QKeyEvent>
#include <QTextCharFormat>

namespace quorvex::ui {
namespace {

// The cursor is framed in colour, never drawn as the selection: only a pick moves the forecast.
QTextCharFormat cursorLook() {
    QTextCharFormat look;
    look.setBackground(QColor(255, 255, 160));
    look.setFontUnderline(true);
    look.setFontWeight(QFont::Bold);
    return look;
}

} // namespace

ForecastCalendar::ForecastCalendar(QWidget* parent) : QCalendarWidget(parent) {
    // A typed date would move the selection past the cursor.
    setDateEditEnabled(false);
    // The keys reach the day table, the calendar's focus proxy, before the calendar itself sees them.
    if (QWidget* days = focusProxy()) {
        days->installEventFilter(this);
    }
}

QDate ForecastCalendar::cursorDate() const {
    return m_cursor.isValid() ? m_cursor : selectedDate();
}

bool ForecastCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == focusProxy()) {
        if (event->type() == QEvent::KeyPress) {
            // Whatever the modifiers: the day table would move its selection under any of them.
            return onKey(static_cast<QKeyEvent*>(event)->key());
        } else if (event->type() == QEvent::FocusOut) {
            dropCursor();
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

bool ForecastCalendar::onKey(int key) {
    const QDate at = cursorDate();
    switch (key) {
    case Qt::Key_Left:
        moveCursor(at.addDays(-1));
        return true;
    case Qt::Key_Right:
        moveCursor(at.addDays(1));
        return true;
    case Qt::Key_Up:
        moveCursor(at.addDays(-7));
        return true;
    case Qt::Key_Down:
        moveCursor(at.addDays(7));
        return true;
    case Qt::Key_PageUp:
        moveCursor(at.addMonths(-1));
        return true;
    case Qt::Key_PageDown:
        moveCursor(at.addMonths(1));
        return true;
    case Qt::Key_Home:
        moveCursor(QDate(at.year(), at.month(), 1));
        return true;
    case Qt::Key_End:
        moveCursor(QDate(at.year(), at.month(), at.daysInMonth()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        dropCursor();
        emit datePicked(at);
        return true;
    case Qt::Key_Escape:
        if (!m_cursor.isValid()) {
            return false;
        }
        dropCursor();
        return true;
    default:
        return false;
    }
}

void ForecastCalendar::moveCursor(const QDate& date) {
    if (!date.isValid() || date < minimumDate() || date > maximumDate()) {
        return;
    }
    if (m_cursor.isValid()) {
        setDateTextFormat(m_cursor, {});
    }
    m_cursor = date == selectedDate() ? QDate() : date;
    if (m_cursor.isValid()) {
        setDateTextFormat(m_cursor, cursorLook());
    }
    setCurrentPage(date.year(), date.month());
}

void ForecastCalendar::dropCursor() {
    if (m_cursor.isValid()) {
        setDateTextFormat(m_cursor, {});
        m_cursor = QDate();
    }
    setCurrentPage(selectedDate().year(), selectedDate().month());
}

} // namespace quorvex::ui
