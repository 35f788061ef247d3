/*
 * Runs the enabled filters over the stored draws and lays their hit-table rows over one another.
 * runEveryEnabledFilter fills the rows that overlayEnabledFilters only reads, so it has to run
 * first. Both walk the registry with the same two tests, enabled and filterPresent, so the same
 * filters take part in both. A draw keeps its yellow flag only when each of them judges it and
 * lets it through.
 */
#include "filters/overlay.h"

#include "filters/registry.h"
#include "texts/messages.h"

#include <algorithm>

namespace quorvex {
namespace {

int overlaySkip(int filterRow) {
    const FilterInfo* filter = findFilter(filterRow);
    return filter == nullptr ? 0 : filter->overlaySkip;
}

} // namespace

bool filterPresent(int filterRow, int numbersPerDraw) {
    const FilterInfo* filter = findFilter(filterRow);
    // A row without a registered filter counts as present.
    return filter == nullptr || numbersPerDraw == 6 || !filter->sixNumbersOnly;
}

std::vector<int> enabledFilters(const FilterSettings& settings, int numbersPerDraw) {
    std::vector<int> numbers;
    for (const FilterInfo& filter : filterRegistry()) {
        if (settings[filter.number].enabled && filterPresent(filter.number, numbersPerDraw)) {
            numbers.push_back(filter.number);
        }
    }
    return numbers;
}

HitSummary runFilter(int filterRow, const FilterSetting& setting, const FilterStatistics& statistics,
                     const FilterContext& context) {
    const FilterSeries series = statistics.series(filterRow, context);
    return summarizeHits(filterRow, setting.condition, setting.base, setting.band, series.values,
                         series.skippedDraws);
}

void runEveryEnabledFilter(const FilterSettings& settings, HitTable& hitTable,
                           const FilterStatistics& statistics, const FilterContext& context) {
    for (const FilterInfo& filter : filterRegistry()) {
        const int row = filter.number;
        if (settings[row].enabled && filterPresent(row, context.numbersPerDraw)) {
            // Only rows of filters that take part are replaced; the others keep their earlier
            // marks.
            hitTable.row(row) = runFilter(row, settings[row], statistics, context).popadaniya;
        }
    }
}

Overlay overlayEnabledFilters(const FilterSettings& settings, const HitTable& hitTable, int drawsStored,
                              int numbersPerDraw) {
    Overlay overlay;
    const int stored = std::min(drawsStored, numberLineLength);
    for (int draw = 1; draw <= numberLineLength; ++draw) {
        overlay.yellow[draw - 1] = draw <= stored;
        overlay.numberLine[draw - 1] = draw <= stored ? NumberColour::Yellow : NumberColour::Grey;
    }
    int lastSkip = 0;
    for (const FilterInfo& filter : filterRegistry()) {
        const int row = filter.number;
        if (!settings[row].enabled || !filterPresent(row, numbersPerDraw)) {
            continue;
        }
        const int skip = overlaySkip(row);
        // Overwritten by each filter, so after the loop it holds the skip of the last one that
        // takes part. With filters 32 and 47 on, that is 2.
        lastSkip = skip;
        // Draws a filter does not judge lose the yellow flag, but are neither coloured red nor
        // counted as errors.
        for (int draw = 1; draw <= std::min(skip, numberLineLength); ++draw) {
            overlay.yellow[draw - 1] = false;
        }
        for (int draw = skip + 1; draw <= stored; ++draw) {
            if (!hitTable.hit(row, draw)) {
                overlay.yellow[draw - 1] = false;
                overlay.numberLine[draw - 1] = NumberColour::Red;
                ++overlay.errors[draw - 1];
            }
        }
    }
    // Painted last, so navy covers any red set by a filter with a shorter skip; the error counts
    // stay.
    for (int draw = 1; draw <= std::min(lastSkip, numberLineLength); ++draw) {
        overlay.numberLine[draw - 1] = NumberColour::Navy;
    }
    overlay.passedDraws = static_cast<int>(std::ranges::count(overlay.yellow, true));
    return overlay;
}

} // namespace quorvex
