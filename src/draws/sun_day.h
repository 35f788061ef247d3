#pragma once

#include "draws/dates.h"

#include <chrono>
#include <optional>
#include <string_view>

// The day's number by the sun, which the arithmetic filters, the forecast and the luck page all read.
namespace quorvex {

// Day 1 is 20 March 2010; earlier dates are 1; above 365 the number is taken mod 365 once, so it can be 0
// (and 365 stays 365). Leap years are not looked at.
int sunDayNumber(std::chrono::year_month_day date);
// The same from a date text in the system's short date format; nothing when the text is no date.
std::optional<int> sunDayNumber(std::string_view dateText, const DateFormat& format);

} // namespace quorvex
