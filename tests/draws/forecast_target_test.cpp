#include "draws/forecast_target.h"

#include "draws/dates.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

// 20 weekly draws from 05.01.2013 on.
DrawTable weeklyDraws() {
    DrawTable table;
    table.drawsStored = 20;
    const auto first = std::chrono::sys_days{std::chrono::year{2013} / 1 / 5};
    for (int row = 1; row <= 20; ++row) {
        table.draw(row).date = std::chrono::year_month_day{first + std::chrono::days{7 * (row - 1)}};
    }
    return table;
}

// DD.MM.YYYY as the cases write it; nothing for an empty text.
std::optional<std::chrono::year_month_day> dateOf(const char* text) {
    return DateFormat().parse(text);
}

TEST(forecastTarget, theStartUpSetupForecastsTheDrawBeforeTheLast) {
    const DrawTable draws = weeklyDraws();
    const ForecastTarget target = forecastTargetAtReload(draws, true, dateOf("01.01.2030"), 3);
    EXPECT_EQ(target.forecastRow, 19);
    EXPECT_EQ(target.forecastDate, draws.draw(19).date);
    EXPECT_EQ(forecastTargetAtReload(DrawTable{}, true, std::nullopt, 3).forecastRow, 1);
}

TEST(forecastTarget, aUserSetupForecastsTheDrawOfItsSavedDate) {
    const DrawTable draws = weeklyDraws();
    struct Case {
        const char* savedDate;
        int previousRow;
        int row;
        const char* date;
    };
    const Case cases[] = {
        {"16.03.2013", 5, 11, "16.03.2013"},  // a stored draw's date, even before row 14
        {"01.01.2013", 5, 21, "01.01.2013"},  // before the first draw
        {"01.06.2013", 5, 21, "01.06.2013"},  // after the last draw
        {"20.04.2013", 5, 16, "20.04.2013"},  // row 16
        {"14.04.2013", 5, 5, "14.04.2013"},   // between two draws: the previous target stays
        {"14.04.2013", 40, 21, "14.04.2013"}, // a previous target beyond the table: the next draw
        {"", 5, 21, ""},
    };
    for (const auto& c : cases) {
        const ForecastTarget target =
            forecastTargetAtReload(draws, false, dateOf(c.savedDate), c.previousRow);
        EXPECT_EQ(target.forecastRow, c.row) << c.savedDate;
        EXPECT_EQ(target.forecastDate, dateOf(c.date)) << c.savedDate;
    }
}

} // namespace
} // namespace quorvex

namespace quorvex {
namespace {

TEST(forecastTarget, aCalendarDateTakesAStoredDrawFromRow13OrTheNextDraw) {
    const DrawTable draws = weeklyDraws();
    const DateFormat format;
    const auto target = [&](const char* text) { return forecastTargetForDate(draws, *format.parse(text)); };
    EXPECT_EQ(target("30.03.2013")->forecastRow, 13); // row 13
    EXPECT_EQ(target("23.03.2013")->forecastRow,
              21); // row 12: a forecast of the next draw on that date
    EXPECT_EQ(target("23.03.2013")->forecastDate, dateOf("23.03.2013"));
    EXPECT_EQ(target("01.06.2013")->forecastRow, 21);
    EXPECT_FALSE(target("31.03.2013")); // between rows 13 and 14
}

} // namespace
} // namespace quorvex
