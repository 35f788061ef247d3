#pragma once

#include "base/error.h"
#include "base/geometry.h"
#include "draws/dates.h"
#include "draws/draw_table.h"
#include "filters/catalogue/family.h"
#include "filters/hit_summary.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// What the chart shows after a filter button: the series (`Series1`), the base line (`Series2`), the band
// (`Series3`, none for the yes/no families) and the marker of the draws after the forecast row (`Series6`).
struct FilterChart {
    std::vector<ChartPoint> series;
    std::vector<ChartPoint> baseLine;
    std::optional<ChartRectangle> band;
    ChartRectangle marker{};
};

// Which stored draws a filter's button judges and how: enough to count its hits for another setting.
struct HitCounter {
    int firstCounted = 1; // draws firstCounted..the last stored one
    catalogue::HitCounting counting = catalogue::HitCounting::Standard;
    int notEqualBonus = 0; // draws without a value, counted as hits with "<>"
};

// Everything a filter button produces, for the window to paint and the command line to print.
struct FilterResult {
    int filter = 0;
    std::vector<int> values; // series
    int hitCount = 0;        // the button's hit count (`StaticText3`)
    HitSummary summary;      // the hit-table row, the number line and the draws let through
    int skippedDraws = 0;
    int base = 0;
    int band = 0;
    Condition condition = Condition::None;
    LocalizedText foot;
    std::optional<LocalizedText> message;
    FilterChart chart;
    HitCounter counter;
};

// The hits the button of `result`'s filter counts over the same values when set as `setting`, and the draws
// it judges then (those without a value count with "<>" as its hits do).
int buttonHits(const FilterResult& result, const FilterSetting& setting);
int judgedDraws(const FilterResult& result, Condition condition);

// Presses the button of filter `filter` set as `setting` (its band counts with "=" only): the values of
// every stored draw, the hit count, the hit summary and the chart. A filter this lottery does not have is an
// Error naming it.
Result<FilterResult> pressFilterButton(int filter, const FilterSetting& setting,
                                       const FilterContext& context);

// The catalogue as the settings framework sees it (run every enabled filter, the overlay).
class Catalogue final : public FilterStatistics {
public:
    FilterSeries series(int filterNumber, const FilterContext& context) const override;
};

// The family result of one filter; nothing for a number that is no filter of this lottery.
std::optional<catalogue::FamilyResult> computeFilter(int filter, const FilterContext& context);

// `proc_graphikPoDnyuNedeli`: the points (t, values[t - 1]) of the stored draws whose date falls on the
// weekday of the saved forecast date; nothing when that date or a draw date does not parse.
std::vector<ChartPoint> weekdayPoints(const DrawTable& draws, std::span<const int> values,
                                      std::string_view savedForecastDate, const DateFormat& format);

} // namespace quorvex
