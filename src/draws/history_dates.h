#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvex {

// Which of a numeric date's first two fields is the day ("03/04/2024"), decided for the whole file.
enum class DateOrder { DayFirst, MonthFirst };

// A date of a history file read both ways. Most forms read one way only and give the same day twice:
// year first (2024-02-14, 2024/02/14, 20240214), dotted (always day first), a month by name. A slash or dash
// date with the year last gives a day for each order that makes a real day of it.
struct HistoryDate {
    std::optional<std::chrono::year_month_day> dayFirst;
    std::optional<std::chrono::year_month_day> monthFirst;

    bool readable() const { return dayFirst || monthFirst; }
    std::optional<std::chrono::year_month_day> in(DateOrder order) const {
        return order == DateOrder::DayFirst ? dayFirst : monthFirst;
    }
    // Both orders give a day, and not the same one: only the file can tell which is meant.
    bool ambiguous() const { return dayFirst && monthFirst && *dayFirst != *monthFirst; }
};

// A date as lottery sites and spreadsheets write it: 2024-02-14, 2024/02/14, 20240214, 14.02.2024,
// 14/02/2024 or 02/14/2024 (also with dashes), 14-Feb-2024, 14 Feb 2024, Feb 14, 2024, 14 февраля 2024,
// with English or Russian month names short or full in any case. A weekday may come first
// ("Sat 05 Mar 2026", "Saturday, March 5, 2026"), a time of day after it ("2024-02-14T20:00",
// "03/13/2025 12:00:00 AM"). A two-digit year is 20YY unless that day is after `today`, then 19YY.
HistoryDate readHistoryDate(std::string_view text, std::chrono::year_month_day today);

struct DateOrderChoice {
    DateOrder order = DateOrder::DayFirst;
    // No date told the order although some read both ways: day first was taken.
    bool guessed = false;
};

// The order of a file's dates: the one its dates that read only one way agree on, by majority when they
// disagree (a tie goes to day first, the order of most of the world). A file whose dates all read both ways
// is taken day first, and says it guessed.
DateOrderChoice chooseDateOrder(const std::vector<HistoryDate>& dates);

} // namespace quorvex
