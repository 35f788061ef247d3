/*
 * Checks the chart that counts how often each number came out in a window of draws before the
 * forecast row. One fixture of fifty daily draws is shared by the tests, and its numbers change
 * after draw 40, so the counts reveal which draws were read. Each test copies the fixture's
 * context, sets a forecast row and date, and passes it on with a spinner position and a weekday
 * switch. The window runs from the forecast row minus the spinner position up to the row before
 * the forecast.
 */
#include "draws/dates.h"
#include "filters/catalogue/catalogue_fixture.h"
#include "filters/frequency_tool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using testing::DrawFixture;

constexpr int kMaxChislo = 36;

// 50 draws on consecutive days from Tuesday 01.01.2013. Draws 1..40 hold 1..5; draw r of 41..50 holds
// 6, 7, 8, 9 and r - 31, so 10..19 each come out once there.
DrawFixture fiftyDailyDraws() {
    using namespace std::chrono;
    std::vector<DrawFixture::Draw> draws;
    for (int row = 1; row <= 50; ++row) {
        // Adding days to sys_days carries over the month end: row 32 is 01.02.2013 and row 50 is
        // 19.02.2013, the day before the forecast date 20.02.2013 used below.
        const year_month_day date{sys_days{2013y / January / 1} + days{row - 1}};
        draws.push_back({formatSavedDate(date), row <= 40 ? std::vector<int>{1, 2, 3, 4, 5}
                                                          : std::vector<int>{6, 7, 8, 9, row - 31}});
    }
    return DrawFixture(draws, 5, kMaxChislo);
}

// A forecast date that is no calendar day (or none) leaves the target without a date.
FilterContext contextFor(const DrawFixture& fixture, int forecastRow, const std::string& forecastDate) {
    FilterContext context = fixture.context();
    context.forecastRow = forecastRow;
    context.forecastDate = DateFormat().parse(forecastDate);
    return context;
}

// The chart's counts as number -> count, leaving out the numbers that never came out.
std::map<int, int> countsShown(const FrequencyChart& chart) {
    std::map<int, int> counts;
    for (const FrequencyPoint& point : chart.points) {
        // The chart has a point for every number, also those with count 0. Dropping these keeps
        // the expected maps short.
        if (point.count > 0) {
            counts[point.number] = point.count;
        }
    }
    return counts;
}

// Starts from `counts` and sets every number from `first` to `last` to 1, replacing an entry that
// is already there.
std::map<int, int> onceEach(int first, int last, std::map<int, int> counts = {}) {
    for (int number = first; number <= last; ++number) {
        counts[number] = 1;
    }
    return counts;
}

TEST(frequencyTool, countsTheWindowBeforeTheForecast) {
    const DrawFixture fixture = fiftyDailyDraws();
    struct Case {
        int forecastRow;
        int spinner;
        int firstDraw;
        int lastDraw;
        std::map<int, int> counts;
    };
    // The first draw is the forecast row less the clamped spinner: 51 - 47 = 4. Draws 4 to 40 are
    // 37 draws, hence the count 37 for 1 to 5 in the last case.
    const std::vector<Case> cases{
        // After the last draw: draws 41..50.
        {51, 10, 41, 50, onceEach(10, 19, {{6, 10}, {7, 10}, {8, 10}, {9, 10}})},
        // A stored draw as the target: the window ends at the draw before it.
        {30, 10, 20, 29, {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}}},
        // Spinner positions outside 1..drawsStored are clamped: 0 reads as 1.
        {51, 0, 50, 50, onceEach(19, 19, {{6, 1}, {7, 1}, {8, 1}, {9, 1}})},
        {51, 47, 4, 50,
         onceEach(10, 19, {{1, 37}, {2, 37}, {3, 37}, {4, 37}, {5, 37}, {6, 10}, {7, 10}, {8, 10}, {9, 10}})},
    };
    for (const Case& c : cases) {
        const auto chart =
            numberFrequency(contextFor(fixture, c.forecastRow, "20.02.2013"), {c.spinner, false});
        // A chart that is not plotted has no points, so the test has to stop here before front()
        // and back() are called on an empty vector.
        ASSERT_TRUE(chart.plotted) << "spinner " << c.spinner;
        EXPECT_EQ(chart.firstDraw, c.firstDraw);
        EXPECT_EQ(chart.lastDraw, c.lastDraw);
        EXPECT_EQ(countsShown(chart), c.counts) << "spinner " << c.spinner;
        ASSERT_EQ(chart.points.size(), static_cast<std::size_t>(kMaxChislo));
        EXPECT_EQ(chart.points.front().number, 1);
        EXPECT_EQ(chart.points.back().number, kMaxChislo);
    }
}

TEST(frequencyTool, nothingPlottedWhenTheWindowStartsAtDrawThreeOrEarlier) {
    const DrawFixture fixture = fiftyDailyDraws();
    struct Case {
        int forecastRow;
        int spinner;
        int spinnerPosition; // after clamping
        int firstDraw;
    };
    // 51 - 48 = 3 is the latest start that is still refused; the case with spinner 47 above starts
    // at 4 and is plotted. Spinner 99 is clamped to 50, which gives 51 - 50 = 1, and forecast row
    // 1 gives 1 - 1 = 0.
    for (const Case& c : std::vector<Case>{{51, 48, 48, 3}, {51, 99, 50, 1}, {12, 9, 9, 3}, {1, 1, 1, 0}}) {
        const auto chart =
            numberFrequency(contextFor(fixture, c.forecastRow, "20.02.2013"), {c.spinner, true});
        EXPECT_TRUE(chart.dateReadable);
        EXPECT_FALSE(chart.plotted) << "spinner " << c.spinner;
        // The maximum is the number of stored draws, whatever the forecast row: it stays 50 for
        // rows 12 and 1.
        EXPECT_EQ(chart.spinnerMaximum, 50);
        EXPECT_EQ(chart.spinnerPosition, c.spinnerPosition);
        EXPECT_EQ(chart.firstDraw, c.firstDraw);
        EXPECT_EQ(chart.title.en, "All numbers are processed");
        EXPECT_EQ(chart.foot, LocalizedText{});
        EXPECT_TRUE(chart.points.empty());
    }
}

TEST(frequencyTool, footTextAndWeekdayRestriction) {
    const DrawFixture fixture = fiftyDailyDraws();
    const auto all = numberFrequency(contextFor(fixture, 51, "20.02.2013"), {10, false});
    EXPECT_EQ(all.foot.ru, "Частота выпадений чисел лотереи в тиражах от N=41 до N=50");
    EXPECT_EQ(all.foot.en, "The frequency of occurrence of numbers in the draws from #=41 to N=50");
    EXPECT_EQ(all.title.ru, "Обрабатываются ВСЕ ЧИСЛА");

    // 20.02.2013 is a Wednesday; of draws 41..50 only draw 44 (13.02.2013) falls on one.
    const auto wednesdays = numberFrequency(contextFor(fixture, 51, "20.02.2013"), {10, true});
    ASSERT_TRUE(wednesdays.plotted);
    EXPECT_EQ(wednesdays.foot.ru, "Частота выпадений чисел лотереи в тиражах от N=41 до N=50. День => Среда");
    EXPECT_EQ(wednesdays.foot.en,
              "The frequency of occurrence of numbers in the draws from #=41 to N=50. Day => Wednesday");
    // Draw 44 holds 6, 7, 8, 9 and 44 - 31 = 13, each counted once. The restriction filters draws
    // inside the window and does not widen it, so the foot text still names 41 to 50.
    EXPECT_EQ(countsShown(wednesdays), onceEach(13, 13, {{6, 1}, {7, 1}, {8, 1}, {9, 1}}));

    const auto sunday = numberFrequency(contextFor(fixture, 51, "17.02.2013"), {10, true});
    EXPECT_EQ(sunday.weekday, (LocalizedText{"Воскресенье", "Sunday"}));
}

TEST(frequencyTool, unreadableForecastDateDoesNothing) {
    const DrawFixture fixture = fiftyDailyDraws();
    // No date and a day that does not exist must end the same way, even with the weekday switch
    // off.
    for (const std::string date : {"", "31.02.2013"}) {
        const auto chart = numberFrequency(contextFor(fixture, 51, date), {10, false});
        EXPECT_FALSE(chart.dateReadable);
        EXPECT_FALSE(chart.plotted);
        // The title stays empty here, whereas a window that starts too early still gets its title.
        EXPECT_EQ(chart.title, LocalizedText{});
    }
}

} // namespace
} // namespace quorvex
