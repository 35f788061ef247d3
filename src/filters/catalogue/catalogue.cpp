/*
 * Runs one filter by its number and turns the values into what a button press shows: hit count,
 * summary and chart. computeFilter finds the family that answers for the number, and
 * pressFilterButton builds the rest on that family's result. The counting rules are stored beside
 * the values, so buttonHits can count again for another setting without running the filter. Draws
 * are numbered from 1 while the value vectors start at 0, hence the "- 1" in the indexing.
 */
#include "filters/catalogue/catalogue.h"

#include "filters/overlay.h"
#include "filters/registry.h"
#include "texts/messages.h"

#include <algorithm>

namespace quorvex {
namespace {

using catalogue::FamilyResult;
using catalogue::HitCounting;

int countButtonHits(std::span<const int> values, const HitCounter& counter, Condition condition, int base,
                    int band) {
    const int last = static_cast<int>(values.size());
    int hits = 0;
    // The lower bound of 1 keeps the index below from going negative.
    for (int draw = std::max(1, counter.firstCounted); draw <= last; ++draw) {
        const int value = values[draw - 1];
        // Yes/no values ignore base and band; a condition other than "=" and "<>" counts nothing.
        if (counter.counting == HitCounting::YesNo) {
            hits += (condition == Condition::Equal && value == 1) ||
                    (condition == Condition::NotEqual && value == 0);
        } else {
            hits += meetsCondition(condition, value, base, band);
        }
    }
    return condition == Condition::NotEqual ? hits + counter.notEqualBonus : hits;
}

// The base and the band the button counts with: "=" alone has a band, and only where the button's "="
// reads one.
std::pair<int, int> countedBaseAndBand(const FilterInfo& info, const FilterSetting& setting) {
    const int band = setting.condition == Condition::Equal ? setting.band : 0;
    // With an exact "=" the band is dropped for the count only; pressFilterButton still hands the
    // set band to the summary and the chart.
    return {judgedBase(info, setting), info.buttonEquals == EqualsRule::Exact ? 0 : band};
}

double largestValue(const std::vector<ChartPoint>& points) {
    // Starting at 0 gives an empty series a largest value of 0.
    double largest = 0;
    for (const ChartPoint& point : points) {
        largest = std::max(largest, point.y);
    }
    return largest;
}

// The band rectangle of `proc_toDraw_Polosa`.
ChartRectangle bandRectangle(Condition condition, int base, int band, int drawsStored, double largest) {
    // With base 20 and band 5, "=" spans 20 to 25. ">=" reaches from the base to the largest
    // plotted value, "<=" from the base down to 0, and other conditions give a rectangle without
    // height.
    const double top = condition == Condition::Equal            ? static_cast<double>(base) + band
                       : condition == Condition::GreaterOrEqual ? largest
                       : condition == Condition::LessOrEqual    ? 0
                                                                : base;
    return {1, static_cast<double>(drawsStored), static_cast<double>(base), top};
}

FilterChart chartOf(const FamilyResult& result, Condition condition, int base, int band,
                    const FilterContext& context) {
    FilterChart chart;
    const int drawsStored = static_cast<int>(result.values.size());
    // The yes/no families draw their base line at 1 with "=" and at 0 otherwise.
    const int baseLine = result.drawBand ? base : (condition == Condition::Equal ? 1 : 0);
    // x is the draw number, so draws left out at the start leave a gap instead of shifting the
    // later points.
    for (int draw = std::max(1, result.firstPlotted); draw <= drawsStored; ++draw) {
        chart.series.push_back({static_cast<double>(draw), static_cast<double>(result.values[draw - 1])});
        chart.baseLine.push_back({static_cast<double>(draw), static_cast<double>(baseLine)});
    }
    const double largest = largestValue(chart.series);
    if (result.drawBand) {
        chart.band = bandRectangle(condition, base, band, drawsStored, largest);
    }
    // A yes/no series may hold only zeros; the minimum of 1 keeps the marker from losing its
    // height.
    const double markerTop = result.drawBand ? largest : std::max(1.0, largest);
    chart.marker = {static_cast<double>(context.forecastRow - 1), static_cast<double>(drawsStored), markerTop,
                    0};
    return chart;
}

} // namespace

std::optional<FamilyResult> computeFilter(int filter, const FilterContext& context) {
    if (findFilter(filter) == nullptr || !filterPresent(filter, context.numbersPerDraw)) {
        return std::nullopt;
    }
    // The first family that answers wins. The loop deduces one element type from the list, so a
    // new family must have exactly the same signature as the others.
    for (const auto family :
         {catalogue::staticFilter, catalogue::rankedPositionFilter, catalogue::numberDateFilter,
          catalogue::digitFilter, catalogue::repeatFilter, catalogue::differenceFilter, catalogue::rowFilter,
          catalogue::arithmeticFilter}) {
        if (auto result = family(filter, context)) {
            return result;
        }
    }
    return std::nullopt;
}

Result<FilterResult> pressFilterButton(int filter, const FilterSetting& setting,
                                       const FilterContext& context) {
    const FilterInfo* info = findFilter(filter);
    auto computed = computeFilter(filter, context);
    // computeFilter already returns nothing for an unknown number; the test of info also covers
    // the dereference below.
    if (info == nullptr || !computed) {
        return Error{"", filter, texts::filterNotInThisLottery(filter)};
    }
    FilterResult result;
    result.filter = filter;
    result.condition = setting.condition;
    const Condition condition = setting.condition;
    result.base = judgedBase(*info, setting);
    result.band = condition == Condition::Equal ? setting.band : 0;
    FamilyResult& family = *computed;
    // Copied, not moved, because the summary and the chart below still read family.values.
    result.values = family.values;
    result.skippedDraws = family.skippedDraws;
    result.counter = {family.firstCounted, family.counting, family.notEqualBonus};
    // buttonHits reads the filter number, the values and the counter out of the result, so these
    // three must be set before this call.
    result.hitCount = buttonHits(result, setting);
    result.summary =
        summarizeHits(filter, result.condition, result.base, result.band, family.values, family.skippedDraws);
    result.foot = family.foot;
    result.message = family.message;
    result.chart = chartOf(family, condition, result.base, result.band, context);
    return result;
}

// The condition, base and band come from the setting passed in, not from those stored in the
// result, which may belong to another press.
int buttonHits(const FilterResult& result, const FilterSetting& setting) {
    const FilterInfo* info = findFilter(result.filter);
    if (info == nullptr) {
        return 0;
    }
    const auto [base, band] = countedBaseAndBand(*info, setting);
    return countButtonHits(result.values, result.counter, setting.condition, base, band);
}

// With 100 values and firstCounted 11, 90 draws are judged; a bonus of 10 makes that 100 with
// "<>". The outer max gives 0 when firstCounted lies beyond the last draw.
int judgedDraws(const FilterResult& result, Condition condition) {
    const int counted =
        std::max(0, static_cast<int>(result.values.size()) - std::max(1, result.counter.firstCounted) + 1);
    return condition == Condition::NotEqual ? counted + result.counter.notEqualBonus : counted;
}

FilterSeries Catalogue::series(int filterNumber, const FilterContext& context) const {
    auto computed = computeFilter(filterNumber, context);
    if (!computed) {
        // A filter without a result yields one zero per stored draw, so the series keeps its usual
        // length.
        return FilterSeries{std::vector<int>(context.draws.drawsStored, 0), 0};
    }
    return FilterSeries{std::move(computed->values), computed->skippedDraws};
}

std::vector<ChartPoint> weekdayPoints(const DrawTable& draws, std::span<const int> values,
                                      std::string_view savedForecastDate, const DateFormat& format) {
    std::vector<ChartPoint> points;
    const auto forecastDate = format.parse(savedForecastDate);
    if (!forecastDate) {
        return points;
    }
    const std::chrono::weekday forecastWeekday{std::chrono::sys_days{*forecastDate}};
    // The smaller count keeps both the table and the values within range when their lengths
    // differ.
    const int count = std::min<int>(draws.drawsStored, static_cast<int>(values.size()));
    for (int t = 1; t <= count; ++t) {
        if (std::chrono::weekday{std::chrono::sys_days{draws.draw(t).date}} == forecastWeekday) {
            // x stays the draw number, so these points line up with the chart series of the same
            // values.
            points.push_back({static_cast<double>(t), static_cast<double>(values[t - 1])});
        }
    }
    return points;
}

} // namespace quorvex
