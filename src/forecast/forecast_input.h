#pragma once

#include "draws/dates.h"
#include "draws/draw_table.h"
#include "filters/filter_settings.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace quorvex {

// Everything a forecast reads, taken as a snapshot when it starts: it never looks at widgets or at the
// program state while it runs.
struct ForecastInput {
    int numbersPerDraw = 6;
    int highestNumber = 45;
    DrawTable draws;               // the stored draws and their ranked numbers
    FilterSettings settings;       // arr_Filtry: enabled flags, conditions, bases, bands
    std::array<bool, 50> chosen{}; // index 1..49: the number is chosen (column 3 of its row is not "0")
    int forecastRow = 1;           // Z: the draw-table row being forecast
    // Its date; none only for a table without draws. The date filters read its digits as `dateFormat`
    // shows them.
    std::optional<std::chrono::year_month_day> forecastDate;
    DateFormat dateFormat;
    bool withErrors = false; // CheckBox355: every combination meets every filter
};

// Combinations with no error after the first pass at which the second pass no longer runs.
inline constexpr int passTwoLimit = 2'000'000;
// Combinations with no error at most that are listed and back-tested.
inline constexpr int listLimit = 1'500;

} // namespace quorvex
