#pragma once

#include "base/error.h"
#include "draws/dates.h"
#include "draws/draw_table.h"
#include "filters/filter_settings.h"

#include <chrono>
#include <optional>
#include <vector>

namespace quorvex {

// What a filter reads besides its own settings: the stored draws and the forecast target.
struct FilterContext {
    const DrawTable& draws;
    int numbersPerDraw = 6;
    int highestNumber = 45;
    const DateFormat& dateFormat;
    int forecastRow = 0;                                     // the draw-table row being forecast
    std::optional<std::chrono::year_month_day> forecastDate; // its date; none without stored draws
};

// A filter's values over the stored draws (`series`, one per draw, oldest first) and the number of
// leading draws it has no value for (`skippedDraws`).
struct FilterSeries {
    std::vector<int> values;
    int skippedDraws = 0;
};

// The statistics of the filters, as their buttons compute them.
class FilterStatistics {
public:
    virtual ~FilterStatistics() = default;
    virtual FilterSeries series(int filterNumber, const FilterContext& context) const = 0;
};

} // namespace quorvex
