/*
 * Counts days from a fixed first day, for a date or for a text that parses as one.
 */
#include "draws/sun_day.h"

namespace quorvex {

using namespace std::chrono;

namespace {
constexpr year_month_day firstSunDay{year{2010}, March, day{20}};
} // namespace

int sunDayNumber(year_month_day date) {
    const int n = static_cast<int>((sys_days{date} - sys_days{firstSunDay}).count()) + 1;
    if (n < 0) {
        return 1;
    }
    // Day 366 gives 1, day 730 gives 0 and day 731 gives 1.
    return n > 365 ? n % 365 : n;
}

std::optional<int> sunDayNumber(std::string_view dateText, const DateFormat& format) {
    const auto date = format.parse(dateText);
    if (!date) {
        return std::nullopt;
    }
    return sunDayNumber(*date);
}

} // namespace quorvex
