#pragma once

#include <QCalendarWidget>

namespace quorvex::ui {

// The forecast-date calendar (`MonthCalendar2`). Its selected day is always the forecast in force; the
// arrow keys move a cursor of their own over the days (Page Up / Page Down by a month, Home / End to the
// month's ends), and Enter or Space picks the day under it, as a click picks the day clicked. Escape and
// leaving the calendar bring the cursor back to the forecast.
class ForecastCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit ForecastCalendar(QWidget* parent = nullptr);

    // The day the keys would pick: the forecast's until the cursor moves.
    QDate cursorDate() const;

signals:
    void datePicked(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onKey(int key);
    void moveCursor(const QDate& date);
    void dropCursor();

    QDate m_cursor; // invalid while it stands on the selected day
};

} // namespace quorvex::ui
