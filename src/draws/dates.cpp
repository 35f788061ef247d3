/*
 * Turns calendar dates into text and back by a pattern in which runs of d, M and y stand for day,
 * month and year and other characters stand for themselves. DateFormat's format and parse both
 * walk the pattern run by run with runLength; the ISO functions and formatSavedDate are fixed
 * patterns on top of them. parseSavedDate reads by fixed places instead. Both ways of parsing end
 * in validDate, so 31 February comes back as nothing.
 */
#include "draws/dates.h"

#include <cstdio>
#include <ctime>

namespace quorvex {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads between `minDigits` and `maxDigits` digits at `pos`.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, std::size_t minDigits,
                              std::size_t maxDigits) {
    std::size_t count = 0;
    int value = 0;
    // Stops after maxDigits even if more digits follow: "2024" read with a maximum of 2 gives 20
    // and leaves `pos` at "24". The small maxima passed by parse also keep `value` from
    // overflowing.
    while (count < maxDigits && pos < text.size() && isDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) {
        return std::nullopt;
    }
    return value;
}

std::size_t runLength(std::string_view pattern, std::size_t pos) {
    // Starts at 1, as `pos` must lie inside the pattern; so the loops in format and parse move on
    // at each turn.
    std::size_t length = 1;
    while (pos + length < pattern.size() && pattern[pos + length] == pattern[pos]) {
        ++length;
    }
    return length;
}

std::string padded(int value, int width) {
    char buffer[16];
    // The width is a minimum: 5 with width 2 gives "05", while 12 with width 1 stays "12".
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

std::optional<std::chrono::year_month_day> validDate(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Also catches a pattern without a day or month: parse leaves that part at 0, which is no
    // valid day or month.
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

} // namespace

DateFormat::DateFormat(std::string pattern) : m_pattern(std::move(pattern)) {}

std::string DateFormat::format(std::chrono::year_month_day date) const {
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    std::string out;
    for (std::size_t pos = 0; pos < m_pattern.size();) {
        const char c = m_pattern[pos];
        const std::size_t length = runLength(m_pattern, pos);
        if (c == 'd') {
            out += padded(day, length >= 2 ? 2 : 1);
        } else if (c == 'M') {
            out += padded(month, length >= 2 ? 2 : 1);
        } else if (c == 'y') {
            // Fewer than four y write the last two digits: 2024 becomes "24".
            out += length >= 4 ? padded(year, 4) : padded(year % 100, 2);
        } else {
            out.append(length, c);
        }
        pos += length;
    }
    return out;
}

std::optional<std::chrono::year_month_day> DateFormat::parse(std::string_view text) const {
    int year = 0;
    int month = 0;
    int day = 0;
    std::size_t at = 0;
    for (std::size_t pos = 0; pos < m_pattern.size();) {
        const char c = m_pattern[pos];
        const std::size_t length = runLength(m_pattern, pos);
        pos += length;
        std::optional<int> value;
        if (c == 'd' || c == 'M') {
            // A single d or M takes one or two digits, a longer run needs two: "d.M.yyyy" reads
            // both "5.3.2024" and "05.03.2024", "dd.MM.yyyy" just the second.
            value = readNumber(text, at, length >= 2 ? 2 : 1, 2);
            (c == 'd' ? day : month) = value.value_or(0);
        } else if (c == 'y') {
            value = readNumber(text, at, length >= 4 ? 4 : 2, length >= 4 ? 4 : 2);
            // Two-digit years fall into 1950..2049.
            year =
                length >= 4 ? value.value_or(0) : value.value_or(0) + (value.value_or(0) < 50 ? 2000 : 1900);
        } else {
            // `pos` is already past the run, hence pos - length. `at` never passes the end of the
            // text, so substr cannot throw; a text that ends too early gives a shorter piece,
            // which differs.
            if (text.substr(at, length) != std::string_view(m_pattern).substr(pos - length, length)) {
                return std::nullopt;
            }
            at += length;
            continue;
        }
        if (!value) {
            return std::nullopt;
        }
    }
    // Text left over after the pattern is refused, even a single blank.
    if (at != text.size()) {
        return std::nullopt;
    }
    return validDate(year, month, day);
}

std::optional<std::chrono::year_month_day> parseSavedDate(std::string_view text) {
    // Keeps the fixed places below in range. Characters after the tenth are not looked at, so
    // "01.02.2024 18:30" still reads.
    if (text.size() < 10) {
        return std::nullopt;
    }
    // `number` subtracts '0' without a check of its own, so these places must be known to be
    // digits first.
    for (const std::size_t pos : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (!isDigit(text[pos])) {
            return std::nullopt;
        }
    }
    const auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    return validDate(number(6, 4), number(3, 2), number(0, 2));
}

std::string formatSavedDate(std::chrono::year_month_day date) {
    return DateFormat("dd.MM.yyyy").format(date);
}

std::optional<std::chrono::year_month_day> parseIsoDate(std::string_view text) {
    return DateFormat("yyyy-MM-dd").parse(text);
}

std::string formatIsoDate(std::chrono::year_month_day date) {
    return DateFormat("yyyy-MM-dd").format(date);
}

std::chrono::year_month_day localToday() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {std::chrono::year{local.tm_year + 1900},
            std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
            std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::string shownDate(const std::optional<std::chrono::year_month_day>& date, const DateFormat& format) {
    return date ? format.format(*date) : std::string{};
}

std::optional<std::string> savedDateToShown(std::string_view tmpDate, const DateFormat& format) {
    const auto date = parseSavedDate(tmpDate);
    if (!date) {
        return std::nullopt;
    }
    return format.format(*date);
}

std::optional<std::string> shownDateToSaved(std::string_view dateInStr, const DateFormat& format) {
    // With a two-digit year, parse picks the century: "49" is saved as 2049, "50" as 1950.
    const auto date = format.parse(dateInStr);
    if (!date) {
        return std::nullopt;
    }
    return formatSavedDate(*date);
}

} // namespace quorvex
