#pragma once

#include "draws/draw_table.h"

#include <chrono>
#include <optional>

namespace quorvex {

// The draw being forecast: its draw-table row (`drawsStored` + 1 for the next, not yet stored draw)
// and its date; no date only when no draw is stored and the setup names none.
struct ForecastTarget {
    int forecastRow = 1;
    std::optional<std::chrono::year_month_day> forecastDate;
};

// The target a reload sets. With the start-up focus file: the draw before the last one. With a user's
// focus file: the stored draw of its saved date, the next draw when the date lies before row 14 or after
// the last draw, and otherwise the previous target (the next draw when that no longer fits the table).
ForecastTarget forecastTargetAtReload(const DrawTable& draws, bool startupFocusFile,
                                      std::optional<std::chrono::year_month_day> savedDate, int previousRow);

// The target of a date picked in the calendar: a stored draw of that date from row 13 on, or the next
// draw for a date after the last stored draw or before row 13. Nothing for a date between two stored draws
// that no draw has (the calendar refuses it).
std::optional<ForecastTarget> forecastTargetForDate(const DrawTable& draws, std::chrono::year_month_day date);

} // namespace quorvex
