/*
 * Picks the row and date to forecast, once for a reload and once for a picked date. Both look for
 * a stored draw of the date and use row drawsStored + 1 for the next draw. They part on a date
 * between stored draws that has no draw: a reload may keep the previous row, a picked date gives
 * nothing.
 */
#include "draws/forecast_target.h"

namespace quorvex {
namespace {

constexpr int firstForecastableRow = 14;

using Date = std::chrono::year_month_day;

ForecastTarget nextDraw(const DrawTable& draws, std::optional<Date> date) {
    return {draws.drawsStored + 1, date};
}

// The first stored row drawn on `date`.
std::optional<int> rowOfDate(const DrawTable& draws, Date date) {
    for (int row = 1; row <= draws.drawsStored; ++row) {
        if (draws.draw(row).date == date) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace

ForecastTarget forecastTargetAtReload(const DrawTable& draws, bool startupFocusFile,
                                      std::optional<Date> savedDate, int previousRow) {
    const int drawsStored = draws.drawsStored;
    if (startupFocusFile) {
        // Fewer than two draws leave no draw before the last one to forecast.
        if (drawsStored < 2) {
            return nextDraw(draws, drawsStored == 1 ? std::optional<Date>{draws.draw(1).date} : std::nullopt);
        }
        return {drawsStored - 1, draws.draw(drawsStored - 1).date};
    }
    // A stored draw of the saved date wins whatever its row; the row 14 limit below matters just
    // for dates without a draw.
    if (const auto row = savedDate ? rowOfDate(draws, *savedDate) : std::nullopt) {
        return {*row, savedDate};
    }
    // With 20 draws, previous rows 1 to 21 fit; 22 falls back to 21.
    const bool previousFits = previousRow >= 1 && previousRow <= drawsStored + 1;
    const bool outsideStoredDraws =
        drawsStored == 0 || !savedDate ||
        (drawsStored >= firstForecastableRow && *savedDate < draws.draw(firstForecastableRow).date) ||
        *savedDate > draws.draw(drawsStored).date;
    return {previousFits && !outsideStoredDraws ? previousRow : drawsStored + 1, savedDate};
}

std::optional<ForecastTarget> forecastTargetForDate(const DrawTable& draws, Date date) {
    constexpr int firstTargetRow = 13;
    const int drawsStored = draws.drawsStored;
    const bool withinStoredDraws = drawsStored >= firstTargetRow && date >= draws.draw(firstTargetRow).date &&
                                   date <= draws.draw(drawsStored).date;
    // Tested before the lookup, so a date earlier than row 13 gives the next draw even when a
    // stored draw has it. With fewer than 13 draws, any date does.
    if (!withinStoredDraws) {
        return nextDraw(draws, date);
    }
    if (const auto row = rowOfDate(draws, date)) {
        return ForecastTarget{*row, date};
    }
    return std::nullopt;
}

} // namespace quorvex
