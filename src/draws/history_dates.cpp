/*
 * Reads one date text into a day for each order of day and month, and picks one order for a whole
 * list of such dates. The text is case-folded, then loses its time of day and its weekday, and the
 * rest is cut into number and word parts whose count and kind choose the reader. The views passed
 * between these steps point into the folded string, so it has to outlive them. Text that fits no
 * form ends as a HistoryDate with neither day set.
 */
#include "draws/history_dates.h"

#include "draws/text_encoding.h"

#include <algorithm>
#include <array>
#include <string>

namespace quorvex {
namespace {

using std::chrono::year_month_day;

struct NamedMonth {
    std::string_view name; // as foldCase writes it
    unsigned month;
};

// English short and full names, Russian ones in the nominative ("декабрь"), the genitive a date uses
// ("16 декабря") and short.
constexpr std::array<NamedMonth, 59> monthNames{{
    {"jan", 1},      {"january", 1},  {"feb", 2},      {"february", 2},  {"mar", 3},     {"march", 3},
    {"apr", 4},      {"april", 4},    {"may", 5},      {"jun", 6},       {"june", 6},    {"jul", 7},
    {"july", 7},     {"aug", 8},      {"august", 8},   {"sep", 9},       {"sept", 9},    {"september", 9},
    {"oct", 10},     {"october", 10}, {"nov", 11},     {"november", 11}, {"dec", 12},    {"december", 12},
    {"январь", 1},   {"января", 1},   {"янв", 1},      {"февраль", 2},   {"февраля", 2}, {"фев", 2},
    {"март", 3},     {"марта", 3},    {"мар", 3},      {"апрель", 4},    {"апреля", 4},  {"апр", 4},
    {"май", 5},      {"мая", 5},      {"июнь", 6},     {"июня", 6},      {"июн", 6},     {"июль", 7},
    {"июля", 7},     {"июл", 7},      {"август", 8},   {"августа", 8},   {"авг", 8},     {"сентябрь", 9},
    {"сентября", 9}, {"сен", 9},      {"октябрь", 10}, {"октября", 10},  {"окт", 10},    {"ноябрь", 11},
    {"ноября", 11},  {"ноя", 11},     {"декабрь", 12}, {"декабря", 12},  {"дек", 12},
}};

// Compared with the whole first run of letters after folding, so these too have to be written as
// foldCase writes them.
constexpr std::array<std::string_view, 39> weekdayNames{
    "mon",         "monday", "tue",    "tues", "tuesday",  "wed", "wednesday", "thu", "thur",        "thurs",
    "thursday",    "fri",    "friday", "sat",  "saturday", "sun", "sunday",    "пн",  "понедельник", "вт",
    "вторник",     "ср",     "среда",  "чт",   "четверг",  "пт",  "пятница",   "сб",  "суббота",     "вс",
    "воскресенье", "пон",    "вто",    "сре",  "чет",      "пят", "суб",       "вос", "воскр"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Letters of any script: every byte of a UTF-8 sequence counts as one.
bool isLetter(char c) {
    // Where char is signed, a byte such as 0xD1 is negative; without the cast it would not count
    // as a letter.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

bool isSeparator(char c) {
    return c == ' ' || c == '-' || c == '/' || c == '.' || c == ',';
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Returns a length, not an end position: 0 at the end of the text or when the character at pos
// does not belong.
std::size_t runOf(std::string_view text, std::size_t pos, bool (*belongs)(char)) {
    std::size_t end = pos;
    while (end < text.size() && belongs(text[end])) {
        ++end;
    }
    return end - pos;
}

// Steps past `count` digits (`count` 0: any number of them, at least one).
bool skipDigits(std::string_view text, std::size_t& pos, std::size_t count) {
    const std::size_t found = runOf(text, pos, isDigit);
    // pos moves past the whole run even when the count is wrong, so a caller has to give up on
    // false and not try another form from there. With count 2, "123" fails rather than leaving a 3
    // behind.
    pos += found;
    return count == 0 ? found > 0 : found == count;
}

// Unlike skipDigits, leaves pos alone on failure, so callers can use it to test for an optional
// part.
bool skipText(std::string_view text, std::size_t& pos, std::string_view expected) {
    if (text.substr(pos).starts_with(expected)) {
        pos += expected.size();
        return true;
    }
    return false;
}

// "20:00", "20:00:00.000", "12:00:00 am", "20:00z", "20:00:00+01:00".
bool isTimeOfDay(std::string_view text) {
    std::size_t pos = 0;
    const std::size_t hourDigits = runOf(text, pos, isDigit);
    // The hour may have one or two digits, but skipDigits wants an exact count, so the run is
    // measured first and its own length passed in.
    if (hourDigits < 1 || hourDigits > 2 || !skipDigits(text, pos, hourDigits) || !skipText(text, pos, ":") ||
        !skipDigits(text, pos, 2)) {
        return false;
    }
    // Seconds may be missing, but a second ':' must be followed by exactly two digits and a '.' by
    // at least one: "20:00" passes, "20:00:0" and "20:00:00." do not.
    if (skipText(text, pos, ":") &&
        (!skipDigits(text, pos, 2) || (skipText(text, pos, ".") && !skipDigits(text, pos, 0)))) {
        return false;
    }
    const std::string_view rest = trimSpaces(text.substr(pos));
    if (rest.empty() || rest == "am" || rest == "pm" || rest == "z") {
        return true;
    }
    std::size_t at = 1;
    return (rest[0] == '+' || rest[0] == '-') && skipDigits(rest, at, 2) && (skipText(rest, at, ":"), true) &&
           skipDigits(rest, at, 2) && at == rest.size();
}

// The date without a time of day after it, which starts at the first ':' with its hour before it, after
// a blank or the ISO "T". Nothing when what follows the date is not a time.
std::optional<std::string_view> withoutTimeOfDay(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return text;
    }
    // Walks back from the colon over the hour. In "2024-02-14t20:00" the colon is at 13 and start
    // ends at 11, so the 't' at 10 is dropped together with the time.
    std::size_t start = colon;
    while (start > 0 && isDigit(text[start - 1])) {
        --start;
    }
    // start 0 means that no date stands before the time. The 't' is lower case because the text is
    // already folded.
    if (start == 0 || (text[start - 1] != ' ' && text[start - 1] != 't') ||
        !isTimeOfDay(text.substr(start))) {
        return std::nullopt;
    }
    return trimSpaces(text.substr(0, start - 1));
}

std::string_view withoutWeekday(std::string_view text) {
    const std::size_t letters = runOf(text, 0, isLetter);
    // A first word that is no weekday, such as "feb", stays, as it may be the month.
    if (letters == 0 || std::ranges::find(weekdayNames, text.substr(0, letters)) == weekdayNames.end()) {
        return text;
    }
    std::size_t pos = letters;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',' || text[pos] == '.')) {
        ++pos;
    }
    return text.substr(pos);
}

struct DatePart {
    std::string_view text;
    bool number = false;
    std::string_view separatorBefore;
};

bool isOrdinalSuffix(std::string_view word) {
    return word == "st" || word == "nd" || word == "rd" || word == "th";
}

// The numbers and words of a date with what separates them; nothing when it holds anything else. An
// ordinal's suffix ("5th") and the Russian year mark ("2026 г.") are left out.
std::optional<std::vector<DatePart>> partsOf(std::string_view text) {
    std::vector<DatePart> parts;
    for (std::size_t pos = 0; pos < text.size();) {
        // The run is kept whole with the part after it: ", " in "feb 14, 2024" is one separator of
        // two characters, which numericDate can tell from a single dash.
        const std::size_t separators = runOf(text, pos, isSeparator);
        const std::string_view separatorBefore = text.substr(pos, separators);
        pos += separators;
        if (pos == text.size()) {
            break;
        }
        const bool number = isDigit(text[pos]);
        // A part ends where digits and letters meet, so "14feb2024" gives 14, feb and 2024 with
        // empty separators.
        const std::size_t length = runOf(text, pos, number ? isDigit : isLetter);
        // Neither digit, letter nor separator, for example a bracket or a tab inside the text: the
        // whole date is refused.
        if (length == 0) {
            return std::nullopt;
        }
        const std::string_view part = text.substr(pos, length);
        pos += length;
        // The suffix has to touch its number: "5th" loses the "th", while "5 th" keeps it as a
        // part and then fails as a date.
        const bool suffix = !number && separatorBefore.empty() && !parts.empty() && parts.back().number &&
                            isOrdinalSuffix(part);
        if (!suffix) {
            parts.push_back({part, number, separatorBefore});
        }
    }
    // Dropped because the caller accepts exactly three parts; the full stop of "г." is already
    // gone as a trailing separator.
    if (!parts.empty() && !parts.back().number && (parts.back().text == "г" || parts.back().text == "года")) {
        parts.pop_back();
    }
    return parts;
}

// Has no overflow check: the callers test lengths first and pass at most four digits.
unsigned valueOf(std::string_view digits) {
    unsigned value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

std::optional<unsigned> monthNamed(std::string_view word) {
    const auto found = std::ranges::find(monthNames, word, &NamedMonth::name);
    return found == monthNames.end() ? std::nullopt : std::optional(found->month);
}

// The day for a year of four digits, or of two: 20YY unless that day is still to come, then 19YY.
std::optional<year_month_day> dayOf(std::string_view year, unsigned month, unsigned day,
                                    year_month_day today) {
    if (year.size() != 2 && year.size() != 4) {
        return std::nullopt;
    }
    const int value = static_cast<int>(valueOf(year));
    year_month_day date{std::chrono::year{year.size() == 4 ? value : 2000 + value}, std::chrono::month{month},
                        std::chrono::day{day}};
    // With today at 1 March 2026, "05.03.26" would be 5 March 2026, still to come, and becomes
    // 1926; "05.03.24" stays 2024. The final ok() also covers the moved date and refuses days such
    // as 30 February or month 13.
    if (year.size() == 2 && date.ok() && date > today) {
        date =
            year_month_day{std::chrono::year{1900 + value}, std::chrono::month{month}, std::chrono::day{day}};
    }
    return date.ok() ? std::optional(date) : std::nullopt;
}

// Filling both orders alike keeps the date readable whichever order the file gets, and
// chooseDateOrder counts it for neither side.
HistoryDate oneWay(std::optional<year_month_day> date) {
    return {date, date};
}

bool isDayOrMonth(const DatePart& part) {
    return part.number && !part.text.empty() && part.text.size() <= 2;
}

// Needs exactly three parts, all numbers, which readHistoryDate has checked.
HistoryDate numericDate(const std::vector<DatePart>& parts, year_month_day today) {
    const std::string_view separator = parts[1].separatorBefore;
    // Both separators must be the same single dash, slash or dot: "14-02/2024", "14 02 2024" and
    // "14 - 02 - 2024" are refused.
    if (separator.size() != 1 || parts[2].separatorBefore != separator || separator == "," ||
        separator == " ") {
        return {};
    }
    // Only four digits mark a leading year. "24-02-14" goes on below and reads as 24 February
    // 2014.
    if (parts[0].text.size() == 4 && isDayOrMonth(parts[1]) && isDayOrMonth(parts[2])) {
        return oneWay(dayOf(parts[0].text, valueOf(parts[1].text), valueOf(parts[2].text), today));
    }
    if (!isDayOrMonth(parts[0]) || !isDayOrMonth(parts[1])) {
        return {};
    }
    const unsigned first = valueOf(parts[0].text);
    const unsigned second = valueOf(parts[1].text);
    if (separator == ".") {
        return oneWay(dayOf(parts[2].text, second, first, today));
    }
    // Day first, then month first: "03/04/2024" gives 3 April and 4 March. "02/14/2024" has no
    // month 14, so just the second is set and the date counts for month first.
    return {dayOf(parts[2].text, second, first, today), dayOf(parts[2].text, first, second, today)};
}

// 14 Feb 2024, 14-feb-24 or Feb 14, 2024.
HistoryDate namedMonthDate(const std::vector<DatePart>& parts, year_month_day today) {
    const bool monthFirst = !parts[0].number;
    const DatePart& day = parts[monthFirst ? 1 : 0];
    const auto month = monthNamed(parts[monthFirst ? 0 : 1].text);
    // Two words such as "feb mar 2024" fail here because "mar" is no day, and "2024 feb 14"
    // because its first number is too long for one.
    if (!month || !isDayOrMonth(day) || !parts[2].number) {
        return {};
    }
    return oneWay(dayOf(parts[2].text, *month, valueOf(day.text), today));
}

} // namespace

HistoryDate readHistoryDate(std::string_view text, year_month_day today) {
    const std::string folded = foldCase(trimSpaces(text));
    // The time has to go before partsOf runs, which would refuse the whole text at the ':'.
    const auto withoutTime = withoutTimeOfDay(folded);
    if (!withoutTime) {
        return {};
    }
    const auto parts = partsOf(withoutWeekday(*withoutTime));
    if (!parts) {
        return {};
    }
    // Eight digits in one piece are year, month and day: "20240214" splits into 2024, 02 and 14.
    if (parts->size() == 1 && parts->front().number && parts->front().text.size() == 8) {
        const std::string_view digits = parts->front().text;
        return oneWay(
            dayOf(digits.substr(0, 4), valueOf(digits.substr(4, 2)), valueOf(digits.substr(6)), today));
    }
    if (parts->size() != 3 || !parts->at(2).number) {
        return {};
    }
    if (parts->at(0).number && parts->at(1).number) {
        return numericDate(*parts, today);
    }
    return namedMonthDate(*parts, today);
}

DateOrderChoice chooseDateOrder(const std::vector<HistoryDate>& dates) {
    int onlyDayFirst = 0;
    int onlyMonthFirst = 0;
    bool anyAmbiguous = false;
    for (const HistoryDate& date : dates) {
        // Counts just the dates that rule out the other order; unreadable and one-way dates add to
        // neither count.
        onlyDayFirst += date.dayFirst && !date.monthFirst ? 1 : 0;
        onlyMonthFirst += date.monthFirst && !date.dayFirst ? 1 : 0;
        anyAmbiguous = anyAmbiguous || date.ambiguous();
    }
    if (onlyMonthFirst > onlyDayFirst) {
        return {DateOrder::MonthFirst, false};
    }
    // If onlyDayFirst is 0 here, onlyMonthFirst is 0 too, so no date has told the order. A tie of
    // 2 to 2 also ends here but is not called a guess.
    return {DateOrder::DayFirst, onlyDayFirst == 0 && anyAmbiguous};
}

} // namespace quorvex
