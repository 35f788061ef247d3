#pragma once

#include "base/error.h"
#include "filters/filter_statistics.h"
#include "filters/hit_summary.h"

#include <array>

namespace quorvex {

// Whether a filter row takes part for this lottery: the sixth-number filters are absent on 5-number
// lotteries.
bool filterPresent(int filterRow, int kolChisel);

// `BitBtn225Click`: runs every enabled filter once and stores its row of the hit table. A filter row
// whose base or band is not a number stops the run with an Error naming the row.
Status runEveryEnabledFilter(const FilterTable& settings, HitTable& arr_Popadaniya,
                             const FilterStatistics& statistics, const FilterContext& context);

// The hit-table row of one filter with the settings of its row, as its button leaves it.
Result<HitSummary> runFilter(int filterRow, const FilterTable& settings, const FilterStatistics& statistics,
                             const FilterContext& context);

// The overlay of all enabled filters (`BitBtn275Click`): per stored draw whether every enabled filter
// lets it through ("Yellow") and how many fail it, the number line and `Label89`.
struct Overlay {
    std::array<bool, numberLineLength> yellow{};
    std::array<int, numberLineLength> errors{};
    NumberLine numberLine{};
    int label89 = 0;
};

Overlay overlayEnabledFilters(const FilterTable& settings, const HitTable& arr_Popadaniya, int kolTirazzey,
                              int kolChisel);

} // namespace quorvex
