#pragma once

#include "base/error.h"
#include "filters/filter_statistics.h"
#include "filters/hit_summary.h"

#include <array>
#include <vector>

namespace quorvex {

// Whether a filter row takes part for this lottery: the sixth-number filters are absent on 5-number
// lotteries.
bool filterPresent(int filterRow, int numbersPerDraw);
// The filters of this lottery that are on, in registry order.
std::vector<int> enabledFilters(const FilterSettings& settings, int numbersPerDraw);

// `BitBtn225Click`: runs every enabled filter of this lottery once and stores its row of the hit table.
void runEveryEnabledFilter(const FilterSettings& settings, HitTable& hitTable,
                           const FilterStatistics& statistics, const FilterContext& context);

// The hit-table row of one filter with its setting, as its button leaves it.
HitSummary runFilter(int filterRow, const FilterSetting& setting, const FilterStatistics& statistics,
                     const FilterContext& context);

// The overlay of all enabled filters (`BitBtn275Click`): per stored draw whether every enabled filter
// lets it through ("Yellow") and how many fail it, the number line and the draws every filter lets through.
struct Overlay {
    std::array<bool, numberLineLength> yellow{};
    std::array<int, numberLineLength> errors{};
    NumberLine numberLine{};
    int passedDraws = 0;
};

Overlay overlayEnabledFilters(const FilterSettings& settings, const HitTable& hitTable, int drawsStored,
                              int numbersPerDraw);

} // namespace quorvex
