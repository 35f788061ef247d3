/*
 * Counts how often each number came out in a window of stored draws and packs the result with its
 * texts for the chart. numberFrequency fixes the window and hands it to countNumbers, whose points
 * come back in number order. Without a forecast date the chart keeps its defaults; with a window
 * that starts too early, title, weekday and spinner range are filled in but nothing is plotted.
 */
#include "filters/frequency_tool.h"

#include "texts/filter_texts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {
namespace {

// A window starting at draw 3 or earlier is not charted.
constexpr int kLastUnchartedFirstDraw = 3;

// Counts, per number 1..highestNumber, the draws firstDraw..lastDraw that hold it.
std::vector<FrequencyPoint> countNumbers(const FilterContext& context, int firstDraw, int lastDraw,
                                         bool sameWeekdayOnly, std::chrono::weekday weekday) {
    std::vector<FrequencyPoint> points;
    for (int number = 1; number <= context.highestNumber; ++number) {
        points.push_back({number, 0});
    }
    for (int row = firstDraw; row <= lastDraw; ++row) {
        const Draw& draw = context.draws.draw(row);
        if (sameWeekdayOnly) {
            if (std::chrono::weekday{std::chrono::sys_days{draw.date}} != weekday) {
                continue;
            }
        }
        for (const int number : drawnNumbers(draw, context.numbersPerDraw)) {
            // Keeps the subscript inside the points: a number outside the lottery's range is not
            // counted.
            if (number >= 1 && number <= context.highestNumber) {
                ++points[number - 1].count;
            }
        }
    }
    return points;
}

} // namespace

FrequencyChart numberFrequency(const FilterContext& context, const FrequencyToolInput& input) {
    FrequencyChart chart;
    // Without a forecast date the tool stops before it changes anything.
    if (!context.forecastDate) {
        return chart;
    }
    const std::chrono::weekday forecastWeekday{std::chrono::sys_days{*context.forecastDate}};
    chart.dateReadable = true;
    chart.weekday = texts::weekdayName(forecastWeekday.c_encoding());
    const int drawsStored = context.draws.drawsStored;
    // At least 1 even without stored draws, because std::clamp needs an upper bound that is not
    // below the lower one.
    chart.spinnerMaximum = std::max(1, drawsStored);
    chart.spinnerPosition = std::clamp(input.spinnerPosition, 1, chart.spinnerMaximum);
    chart.title = texts::allNumbersProcessedTitle();

    // With 100 draws stored, forecast row 101 ends the window at draw 100 and row 50 ends it at
    // 49. A spinner position of 10 then starts it at 91 or 40.
    chart.lastDraw = context.forecastRow > drawsStored ? drawsStored : context.forecastRow - 1;
    chart.firstDraw = chart.lastDraw - chart.spinnerPosition + 1;
    if (chart.firstDraw <= kLastUnchartedFirstDraw) {
        return chart;
    }
    chart.plotted = true;
    chart.foot = texts::numberFrequencyFoot(chart.firstDraw, chart.lastDraw,
                                            input.sameWeekdayOnly ? &chart.weekday : nullptr);
    chart.points =
        countNumbers(context, chart.firstDraw, chart.lastDraw, input.sameWeekdayOnly, forecastWeekday);
    return chart;
}

} // namespace quorvex
