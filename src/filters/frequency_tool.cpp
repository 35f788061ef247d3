#include "filters/frequency_tool.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {
namespace {

// Weekday names, Sunday first (the numbering of std::chrono::weekday::c_encoding).
constexpr std::array<std::string_view, 7> kWeekdaysRu{"Воскресенье", "Понедельник", "Вторник", "Среда",
                                                      "Четверг",     "Пятница",     "Суббота"};
constexpr std::array<std::string_view, 7> kWeekdaysEn{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// A window starting at draw 3 or earlier is not charted.
constexpr int kLastUnchartedFirstDraw = 3;

std::optional<std::chrono::weekday> weekdayOf(std::string_view date, const DateFormat& format) {
    const auto day = format.parse(date);
    if (!day) {
        return std::nullopt;
    }
    return std::chrono::weekday{std::chrono::sys_days{*day}};
}

LocalizedText weekdayName(std::chrono::weekday weekday) {
    const unsigned index = weekday.c_encoding();
    return {std::string(kWeekdaysRu[index]), std::string(kWeekdaysEn[index])};
}

// The weekday name follows when the count is restricted to it.
LocalizedText footText(int firstDraw, int lastDraw, const LocalizedText* day) {
    const std::string first = std::to_string(firstDraw);
    const std::string last = std::to_string(lastDraw);
    LocalizedText foot{"Частота выпадений чисел лотереи в тиражах от N=" + first + " до N=" + last,
                       "The frequency of occurrence of numbers in the draws from #=" + first +
                           " to N=" + last};
    if (day) {
        foot.ru += ". День => " + day->ru;
        foot.en += ". Day => " + day->en;
    }
    return foot;
}

// Counts, per number 1..maxChislo, the draws firstDraw..lastDraw that hold it.
std::vector<FrequencyPoint> countNumbers(const FilterContext& context, int firstDraw, int lastDraw,
                                         bool sameWeekdayOnly, std::chrono::weekday weekday) {
    std::vector<FrequencyPoint> points;
    for (int number = 1; number <= context.maxChislo; ++number) {
        points.push_back({number, 0});
    }
    for (int row = firstDraw; row <= lastDraw; ++row) {
        if (sameWeekdayOnly) {
            const auto drawWeekday = weekdayOf(context.draws.cell(row, 2), context.dateFormat);
            if (!drawWeekday || *drawWeekday != weekday) {
                continue;
            }
        }
        for (int column = 3; column < 3 + context.kolChisel; ++column) {
            const std::string& text = context.draws.cell(row, column);
            int number = 0;
            std::from_chars(text.data(), text.data() + text.size(), number);
            if (number >= 1 && number <= context.maxChislo) {
                ++points[number - 1].count;
            }
        }
    }
    return points;
}

} // namespace

FrequencyChart numberFrequency(const FilterContext& context, const FrequencyToolInput& input) {
    FrequencyChart chart;
    const auto forecastWeekday = weekdayOf(context.dataPrognoza, context.dateFormat);
    // Without a readable forecast date the tool stops before it changes anything.
    if (!forecastWeekday) {
        return chart;
    }
    chart.dateReadable = true;
    chart.weekday = weekdayName(*forecastWeekday);
    const int kolTirazzey = context.draws.kolTirazzey;
    chart.spinnerMaximum = std::max(1, kolTirazzey);
    chart.spinnerPosition = std::clamp(input.spinnerPosition, 1, chart.spinnerMaximum);
    chart.title = {"Обрабатываются ВСЕ ЧИСЛА", "All numbers are processed"};

    chart.lastDraw = context.nomStrokiPrognoza > kolTirazzey ? kolTirazzey : context.nomStrokiPrognoza - 1;
    chart.firstDraw = chart.lastDraw - chart.spinnerPosition + 1;
    if (chart.firstDraw <= kLastUnchartedFirstDraw) {
        return chart;
    }
    chart.plotted = true;
    chart.foot = footText(chart.firstDraw, chart.lastDraw, input.sameWeekdayOnly ? &chart.weekday : nullptr);
    chart.points =
        countNumbers(context, chart.firstDraw, chart.lastDraw, input.sameWeekdayOnly, *forecastWeekday);
    return chart;
}

} // namespace quorvex
