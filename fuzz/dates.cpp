// The date readers: no text crashes them, and a date read is the one formatting writes back.
#include "fuzz_support.h"

#include "draws/history_dates.h"

using namespace quorvex;

namespace {

// A fixed day keeps every run of an input the same.
constexpr std::chrono::year_month_day today{std::chrono::year{2026}, std::chrono::June, std::chrono::day{1}};

// Reading and showing must agree on whether the text is a date, so once `date` is known to hold a
// value, `shown` can be dereferenced too.
void checkSavedDate(std::string_view text, const DateFormat& format) {
    const auto date = parseSavedDate(text);
    const auto shown = savedDateToShown(text, format);
    fuzz::require(date.has_value() == shown.has_value(), "a saved date shows exactly when it reads");
    if (!date) {
        return;
    }
    const std::string saved = formatSavedDate(*date);
    fuzz::require(parseSavedDate(saved) == date, "a saved date reads back");
    // Compares the digits at offsets 0, 3 and 6 but not the separators at 2 and 5, which may
    // differ from the ones formatSavedDate writes.
    fuzz::require(saved.substr(0, 2) == text.substr(0, 2) && saved.substr(3, 2) == text.substr(3, 2) &&
                      saved.substr(6, 4) == text.substr(6, 4),
                  "a saved date keeps its digits in their places");
    fuzz::require(format.parse(*shown).has_value(), "a shown date reads in its own format");
    const auto savedAgain = shownDateToSaved(*shown, format);
    fuzz::require(savedAgain.has_value(), "a shown date converts back");
    // A two-digit year loses the century: 1926 is shown as 26 and comes back as 2026. For such
    // formats only the conversion itself is required.
    if (format.pattern().find("yyyy") != std::string::npos) {
        fuzz::require(*savedAgain == saved, "a four-digit-year date converts back to the same saved date");
    }
}

// The comparison is with the whole text, so a reader that took a missing zero or trailing
// characters would fail here.
void checkIsoDate(std::string_view text) {
    if (const auto date = parseIsoDate(text)) {
        fuzz::require(formatIsoDate(*date) == text, "an ISO date is written as it was read");
        const HistoryDate history = readHistoryDate(text, today);
        fuzz::require(history.dayFirst == date && history.monthFirst == date,
                      "a history reads an ISO date the same either way");
    }
}

void checkHistoryDate(std::string_view text) {
    const HistoryDate date = readHistoryDate(text, today);
    // Either reading may be absent, and they may be different days: 03.04.2025 is 3 April or 4
    // March. Each is therefore checked alone.
    for (const auto& day : {date.dayFirst, date.monthFirst}) {
        if (day) {
            fuzz::require(readHistoryDate(formatIsoDate(*day), today).dayFirst == day,
                          "a history date reads back as ISO");
            // Only dayFirst is compared, because a rewritten date with a day up to 12 could also
            // be read month first as another day.
            fuzz::require(readHistoryDate(formatSavedDate(*day), today).dayFirst == day,
                          "a history date reads back as saved");
        }
    }
}

void checkSystemDate(std::string_view text, const DateFormat& format) {
    const auto date = format.parse(text);
    const auto saved = shownDateToSaved(text, format);
    fuzz::require(date.has_value() == saved.has_value(), "a system date converts exactly when it reads");
    if (date) {
        fuzz::require(parseSavedDate(*saved) == date, "the saved form is the same day");
        // Holds for two-digit years as well, since `date` came from this format and already lies
        // in the century range it can express.
        fuzz::require(format.parse(format.format(*date)) == date, "a system date reads back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [setting, text] = *input;
    checkSavedDate(text, setting.format);
    checkIsoDate(text);
    checkHistoryDate(text);
    checkSystemDate(text, setting.format);
    // A pattern is itself text the program is given; any pattern must read and write without harm.
    const auto bar = text.find('|');
    // The text up to the first bar is the pattern and the rest is the date, as in
    // "yyyy-MM-dd|2026-06-01". The pattern may be empty or lack a part of the date, so no round
    // trip is required.
    if (bar != std::string_view::npos) {
        const DateFormat pattern{std::string(text.substr(0, bar))};
        if (const auto date = pattern.parse(text.substr(bar + 1))) {
            (void)pattern.format(*date);
        }
    }
    return 0;
}
