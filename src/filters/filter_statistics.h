#pragma once

#include "base/error.h"
#include "draws/dates.h"
#include "draws/draw_table.h"
#include "filters/filter_settings.h"

#include <string>
#include <vector>

namespace quorvex {

// What a filter reads besides its own settings: the stored draws and the forecast target.
struct FilterContext {
    const DrawTable& draws;
    int kolChisel = 6;
    int maxChislo = 45;
    const DateFormat& dateFormat;
    int nomStrokiPrognoza = 0; // the draw-table row being forecast
    std::string dataPrognoza;  // its date, in the system's short date format
};

// A filter's values over the stored draws (`arr_Grafik`, one per draw, oldest first) and the number of
// leading draws it has no value for (`kolPropuskov`).
struct FilterSeries {
    std::vector<int> values;
    int kolPropuskov = 0;
};

// The statistics of the filters, as their buttons compute them.
class FilterStatistics {
public:
    virtual ~FilterStatistics() = default;
    virtual FilterSeries series(int filterNumber, const FilterContext& context) const = 0;
};

} // namespace quorvex
