/*
 * Checks how a date text from a draw history is read and how one reading order is then picked for
 * a whole list of dates. readHistoryDate returns two optional days, one for each order, day first
 * and month first. The first three tests cover texts that mean one day either way, texts that may
 * mean two, and texts that mean none. The last test passes such results to chooseDateOrder, which
 * answers with an order and whether it had to guess.
 */
#include "draws/history_dates.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

// A fixed day keeps the two-digit years independent of the clock. 01.06.26 is this very day and
// stays in 2026, while 02.06.26 lies one day ahead and falls back to 1926.
constexpr year_month_day today{2026y, std::chrono::June, 1d};

TEST(historyDates, everyFormSitesWriteReadsAsItsDay) {
    const std::pair<const char*, year_month_day> cases[] = {
        {"2024-02-14", 2024y / 2 / 14},
        {"2024-2-4", 2024y / 2 / 4},
        {"2024/02/14", 2024y / 2 / 14},
        {"20240214", 2024y / 2 / 14},
        {"14.02.2024", 2024y / 2 / 14},
        {"4.2.2024", 2024y / 2 / 4},
        {"05-Mar-2026", 2026y / 3 / 5},
        {"05 MAR 2026", 2026y / 3 / 5},
        {"5 march 2026", 2026y / 3 / 5},
        {"Mar 05, 2026", 2026y / 3 / 5},
        {"September 5 2025", 2025y / 9 / 5},
        {"sept 5, 2025", 2025y / 9 / 5},
        {"16 декабря 2025", 2025y / 12 / 16},
        {"16 Декабрь 2025", 2025y / 12 / 16},
        {"16 дек 2025 г.", 2025y / 12 / 16},
        {"1 МАЯ 2025", 2025y / 5 / 1},
        {"Sat 05 Mar 2026", 2026y / 3 / 5},
        {"Saturday, March 5, 2026", 2026y / 3 / 5},
        {"суббота, 5 марта 2026", 2026y / 3 / 5},
        {"5th March 2026", 2026y / 3 / 5},
        {"2024-02-14T20:00", 2024y / 2 / 14},
        {"2024-02-14T20:00:00.000Z", 2024y / 2 / 14},
        {"2024-02-14 20:00:00+01:00", 2024y / 2 / 14},
        {"14.02.2024 20:00", 2024y / 2 / 14},
        {"14-Feb-24", 2024y / 2 / 14},
        // Two-digit years: 20YY unless that day is still to come.
        {"01.11.23", 2023y / 11 / 1},
        {"01.06.26", 2026y / 6 / 1},
        {"02.06.26", 1926y / 6 / 2},
        {"31.12.99", 1999y / 12 / 31},
    };
    for (const auto& [text, day] : cases) {
        // Both readings must hold the same day, because a leading year, a month name or dots leave
        // no choice of order. An empty reading fails here too, since it never equals a day.
        const HistoryDate date = readHistoryDate(text, today);
        EXPECT_EQ(date.dayFirst, day) << text;
        EXPECT_EQ(date.monthFirst, day) << text;
    }
}

TEST(historyDates, aSlashOrDashDateWithTheYearLastReadsEachWayThatGivesADay) {
    struct Case {
        const char* text;
        std::optional<year_month_day> dayFirst;
        std::optional<year_month_day> monthFirst;
        bool ambiguous;
    };
    // A reading is empty when its month would be above 12: 13/02/2024 has no month-first day.
    // Ambiguous means two different days, so 05/05/2024 reads both ways and is still not
    // ambiguous.
    const Case cases[] = {
        {"03/04/2024", 2024y / 4 / 3, 2024y / 3 / 4, true},
        {"3-4-2024", 2024y / 4 / 3, 2024y / 3 / 4, true},
        {"13/02/2024", 2024y / 2 / 13, std::nullopt, false},
        {"02/13/2024", std::nullopt, 2024y / 2 / 13, false},
        {"03/13/2025 12:00:00 AM", std::nullopt, 2025y / 3 / 13, false},
        {"05/05/2024", 2024y / 5 / 5, 2024y / 5 / 5, false},
        {"03/04/25", 2025y / 4 / 3, 2025y / 3 / 4, true},
    };
    for (const Case& c : cases) {
        const HistoryDate date = readHistoryDate(c.text, today);
        EXPECT_EQ(date.dayFirst, c.dayFirst) << c.text;
        EXPECT_EQ(date.monthFirst, c.monthFirst) << c.text;
        EXPECT_EQ(date.ambiguous(), c.ambiguous) << c.text;
    }
}

TEST(historyDates, textThatIsNoDayDoesNotRead) {
    // Some of these have the right shape but no such day, as 30 February, and 13/13/2024 fails in
    // both orders. Others mix separators, lack a part or carry text after a good date, which must
    // spoil the whole reading.
    for (const char* text :
         {"", "2024-02-30", "2024-02-14T20:00x", "2024-02-14x", "2024-02-14 20", "14.02/2024", "14 02 2024",
          "32.01.2024", "13/13/2024", "14/02", "Smarch 5, 2024", "Sat", "05 Mar", "5 March 2026 extra",
          "2024-02-14T25", "14.02.2024 20:00 pm xx", "123.02.2024", "2024021", "Friday 2024"}) {
        EXPECT_FALSE(readHistoryDate(text, today).readable()) << text;
    }
}

TEST(historyDates, theFilesOrderIsTheOneItsOneWayDatesAgreeOn) {
    struct Case {
        const char* what;
        std::vector<const char*> dates;
        DateOrder order;
        bool guessed;
    };
    // Only dates that read one way have a vote: two month-first dates outvote one day-first date,
    // and one against one falls to day first. The choice counts as guessed when an ambiguous date
    // is present and no date votes, so the tie is not a guess, and neither is a list without
    // ambiguous dates.
    const Case cases[] = {
        {"no date reads both ways", {"2024-02-14", "14.02.2024"}, DateOrder::DayFirst, false},
        {"all read both ways", {"03/04/2024", "05/06/2024"}, DateOrder::DayFirst, true},
        {"one month-first date settles it",
         {"03/04/2024", "02/13/2024", "05/06/2024"},
         DateOrder::MonthFirst,
         false},
        {"one day-first date settles it", {"03/04/2024", "13/02/2024"}, DateOrder::DayFirst, false},
        {"the majority wins", {"02/13/2024", "02/14/2024", "13/02/2024"}, DateOrder::MonthFirst, false},
        {"a tie is day first", {"02/13/2024", "13/02/2024"}, DateOrder::DayFirst, false},
        {"dotted dates tell nothing", {"14.02.2024", "03/04/2024"}, DateOrder::DayFirst, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HistoryDate> dates;
        for (const char* text : c.dates) {
            dates.push_back(readHistoryDate(text, today));
        }
        const DateOrderChoice choice = chooseDateOrder(dates);
        EXPECT_EQ(choice.order, c.order);
        EXPECT_EQ(choice.guessed, c.guessed);
    }
}

} // namespace
} // namespace quorvex
