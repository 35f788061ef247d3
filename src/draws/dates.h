#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// The system's short date format: a pattern of d, dd, M, MM, yy, yyyy and literal separators
// (as in "dd.MM.yyyy", "d/M/yyyy", "yyyy-MM-dd"). Dates shown and compared in the program use it;
// files always hold DD.MM.YYYY.
class DateFormat {
public:
    explicit DateFormat(std::string pattern = "dd.MM.yyyy");

    const std::string& pattern() const { return m_pattern; }
    std::string format(std::chrono::year_month_day date) const;
    // Whole text must match the pattern and name a real calendar day.
    std::optional<std::chrono::year_month_day> parse(std::string_view text) const;

private:
    std::string m_pattern;
};

// DD.MM.YYYY: day in places 1-2, month in 4-5, year in 7-10; places 3 and 6 are not looked at.
std::optional<std::chrono::year_month_day> parseSavedDate(std::string_view text);
std::string formatSavedDate(std::chrono::year_month_day date);
// YYYY-MM-DD, the form of the shipped histories and of CSV exchange.
std::optional<std::chrono::year_month_day> parseIsoDate(std::string_view text);
std::string formatIsoDate(std::chrono::year_month_day date);

// The local calendar day from the system clock.
std::chrono::year_month_day localToday();

// A date as shown in `format`; empty when there is none (a forecast target without a date).
std::string shownDate(const std::optional<std::chrono::year_month_day>& date, const DateFormat& format);

// Saved date to the system's short date format; nothing when the saved text is no valid date.
std::optional<std::string> savedDateToShown(std::string_view tmpDate, const DateFormat& format);
// System short date to DD.MM.YYYY; nothing when the text does not parse.
std::optional<std::string> shownDateToSaved(std::string_view dateInStr, const DateFormat& format);

} // namespace quorvex
