#include "draws/forecast_target.h"

#include <chrono>

namespace quorvex {
namespace {

constexpr int firstForecastableRow = 14;

ForecastTarget nextDraw(const DrawTable& draws, std::string date) {
    return {draws.drawsStored + 1, std::move(date)};
}

} // namespace

ForecastTarget forecastTargetAtReload(const DrawTable& draws, bool startupFocusFile,
                                      const std::string& savedDate, int previousRow,
                                      const DateFormat& format) {
    const int drawsStored = draws.drawsStored;
    if (startupFocusFile) {
        // Fewer than two draws leave no draw before the last one to forecast.
        if (drawsStored < 2) {
            return nextDraw(draws, drawsStored == 1 ? draws.cell(1, 2) : std::string{});
        }
        return {drawsStored - 1, draws.cell(drawsStored - 1, 2)};
    }
    ForecastTarget target{previousRow >= 1 && previousRow <= drawsStored + 1 ? previousRow : drawsStored + 1,
                          savedDate};
    const auto date = format.parse(savedDate);
    const auto dateOfRow = [&](int row) { return format.parse(draws.cell(row, 2)); };
    if (drawsStored == 0 || !date ||
        (drawsStored >= firstForecastableRow && *date < dateOfRow(firstForecastableRow)) ||
        *date > dateOfRow(drawsStored)) {
        target.forecastRow = drawsStored + 1;
    }
    for (int row = 1; row <= drawsStored; ++row) {
        if (draws.cell(row, 2) == savedDate) {
            return {row, draws.cell(row, 2)};
        }
    }
    return target;
}

std::optional<ForecastTarget> forecastTargetForDate(const DrawTable& draws, std::chrono::year_month_day date,
                                                    const DateFormat& format) {
    constexpr int firstTargetRow = 13;
    const int drawsStored = draws.drawsStored;
    const std::string text = format.format(date);
    const auto dateOfRow = [&](int row) { return format.parse(draws.cell(row, 2)); };
    const bool withinStoredDraws =
        drawsStored >= firstTargetRow && date >= dateOfRow(firstTargetRow) && date <= dateOfRow(drawsStored);
    if (!withinStoredDraws) {
        return ForecastTarget{drawsStored + 1, text};
    }
    for (int row = 1; row <= drawsStored; ++row) {
        if (draws.cell(row, 2) == text) {
            return ForecastTarget{row, text};
        }
    }
    return std::nullopt;
}

} // namespace quorvex
