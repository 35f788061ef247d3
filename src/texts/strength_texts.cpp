/*
 * Turns the figures of a filter's or setup's strength into Russian and English text. Raw shares,
 * counts and lifts come in; `percentText`, `liftText` and `groupedCount` format them, and the
 * longer lines are assembled from those pieces, so rounding rules live in one place. Numbers are
 * first printed with a point, which `withDecimalMark` turns into a comma for Russian. Lines with
 * optional parts append them to both languages side by side, and the two must stay in step.
 * Nothing is stored between calls.
 */
#include "texts/strength_texts.h"

#include <cmath>
#include <cstdio>

namespace quorvex::texts {
namespace {

// Replaces each point in the text, so pass it a bare number: a full stop in a surrounding sentence
// would become a comma too.
std::string withDecimalMark(std::string text, Language language) {
    if (language == Language::Russian) {
        for (char& c : text) {
            c = c == '.' ? ',' : c;
        }
    }
    return text;
}

// `format` must take exactly one double. `snprintf` cuts a longer result to 31 characters and ends
// it with a null, so the buffer can't overflow.
std::string formatted(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// "42 of 46 (91 %)", the counts parted by `between`.
std::string passedOfJudged(int passedDraws, int judgedDraws, std::string_view between, Language language) {
    // With no judged draws the share is set to 0 instead of dividing by zero, which reads "0 of 0
    // (0 %)". The cast keeps the division from being done in integers, where 42 / 46 would be 0.
    const double share = judgedDraws > 0 ? static_cast<double>(passedDraws) / judgedDraws : 0;
    return std::to_string(passedDraws) + std::string(between) + std::to_string(judgedDraws) + " (" +
           percentText(share, language) + ")";
}

// The wording used inside sentences; `realDrawsCell` takes the same helper with a slash for table
// cells.
std::string realPart(int passedDraws, int judgedDraws, Language language) {
    return passedOfJudged(passedDraws, judgedDraws, language == Language::Russian ? " из " : " of ",
                          language);
}

} // namespace

// The format is chosen from the unrounded value: 2.403 gives "2.4" and 12.6 gives "13".
std::string liftText(double lift, Language language) {
    return withDecimalMark(formatted(lift >= 10 ? "%.0f" : "%.1f", lift), language);
}

// A share short of all never reads "100 %": it takes the decimals that show how far short it is.
std::string percentBelowAll(double percent) {
    // Expects a percentage below 100 and adds decimals until rounding no longer reaches 100. For
    // 99.98 one decimal gives "100.0", which is rejected, and two give "99.98".
    constexpr int mostDecimals = 8;
    for (int decimals = 1; decimals <= mostDecimals; ++decimals) {
        char format[16];
        std::snprintf(format, sizeof format, "%%.%df", decimals);
        std::string number = formatted(format, percent);
        // `rfind` with position 0 only tests how the text begins, so this catches "100.0",
        // "100.00" and so on.
        if (number.rfind("100", 0) != 0) {
            return number;
        }
    }
    // Reached when even eight decimals round up to 100; the text then is ">99.99999999", a bound
    // in place of a figure.
    return ">" + formatted("%.8f", 100 - 1e-8);
}

std::string percentText(double share, Language language) {
    const double percent = share * 100;
    std::string number;
    // Zero has to take this branch, because the logarithm in the other one is minus infinity for
    // it and gives no usable number of decimals.
    if (percent == 0 || percent >= 10) {
        number = formatted("%.0f", percent);
        // Only a share of exactly 1 or more may keep "100". A share of 0.998 is 99.8 percent,
        // which rounds to "100" here and is printed again as "99.8".
        if (share < 1 && number == "100") {
            number = percentBelowAll(percent);
        }
    } else {
        // Two significant digits: 4.2, 0.31, 0.0047.
        const int decimals = std::max(1, 1 - static_cast<int>(std::floor(std::log10(percent))));
        // The decimals follow from the magnitude: 4.2 has a logarithm of about 0.62, floored to 0,
        // so one decimal; 0.31 has about -0.51, floored to -1, so two. The doubled percent sign
        // leaves a single one, making a format such as "%.2f".
        char format[16];
        std::snprintf(format, sizeof format, "%%.%df", decimals);
        number = formatted(format, percent);
    }
    return withDecimalMark(number, language) + " %";
}

// Builds the line from left to right: real draws, all combinations, lift, chosen numbers. For 42
// of 46 draws and a random share of 0.38 the lift is 0.913 / 0.38, printed as "2.4".
LocalizedText strengthLine(int passedDraws, int judgedDraws, std::optional<double> randomShare,
                           std::optional<double> chosenShare) {
    LocalizedText line{"реальные тиражи проходят: " + realPart(passedDraws, judgedDraws, Language::Russian),
                       "real draws passing: " + realPart(passedDraws, judgedDraws, Language::English)};
    // Leaving here also drops `chosenShare`, even if it was given.
    if (!randomShare) {
        return line;
    }
    line.ru += " · все комбинации проходят: " + percentText(*randomShare, Language::Russian);
    line.en += " · all combinations passing: " + percentText(*randomShare, Language::English);
    // Both values end up as divisors, so the lift is left out when either is zero.
    if (*randomShare > 0 && judgedDraws > 0) {
        const double lift = static_cast<double>(passedDraws) / judgedDraws / *randomShare;
        line.ru += " · подъём " + liftText(lift, Language::Russian);
        line.en += " · lift " + liftText(lift, Language::English);
    }
    // Independent of the lift: the chosen numbers' part is added even when the lift was left out.
    if (chosenShare) {
        const LocalizedText chosen = chosenCombinationsShare(*chosenShare);
        line.ru += " · " + chosen.ru;
        line.en += " · " + chosen.en;
    }
    return line;
}

LocalizedText chosenCombinationsShare(double share) {
    return {"из комбинаций ваших выбранных чисел: " + percentText(share, Language::Russian),
            "of your chosen numbers' combinations: " + percentText(share, Language::English)};
}

// Neighbouring literals join into one string, and only the comma after the last Russian piece
// parts the two languages. A stray comma between the pieces would break the pair. The line breaks
// inside the text put each explanation on its own tooltip line.
LocalizedText strengthLineHint() {
    return {
        "Как часто реальные тиражи проходят фильтр, против того, как часто его проходит случайная комбинация "
        "из всех комбинаций лотереи (как если бы были выбраны все числа).\n"
        "Подъём: доля реальных тиражей, делённая на долю всех комбинаций; около 1 фильтр не лучше случая.\n"
        "Затенённая полоса на графике: где лежат значения средних 80 % всех комбинаций лотереи.\n"
        "Доля комбинаций ваших выбранных чисел говорит, сколько фильтр оставляет из вашей игры.",
        "How often the real draws pass the filter against how often a random combination of the whole "
        "lottery passes it (as if every number were chosen).\n"
        "Lift: the real draws' share divided by all combinations' share; near 1 the filter is no better "
        "than chance.\n"
        "The shaded band on the chart: where the values of the middle 80 % of all combinations of the "
        "lottery lie.\n"
        "The share of your chosen numbers' combinations says how much of your own play the filter keeps."};
}

LocalizedText liftHint() {
    return {
        "Подъём: доля реальных тиражей, проходящих фильтр, делённая на долю всех комбинаций лотереи; около 1 "
        "фильтр не лучше случая.",
        "Lift: the share of real draws passing the filter divided by the share of all combinations of the "
        "lottery passing it; near 1 the filter is no better than chance."};
}

LocalizedText allCombinationsHint() {
    return {
        "Доля всех комбинаций лотереи (как если бы были выбраны все числа), которую проверка фильтра в "
        "прогнозе пропускает.",
        "The share of every combination of the lottery (as if every number were chosen) that the forecast's "
        "check of the filter lets through."};
}

// The sum is an expected number of draws, not a share: two draws whose setups leave 0.2 and 0.3 of
// all combinations add up to 0.5 draws.
LocalizedText chanceWouldKeepHint() {
    return {
        "Сколько реальных тиражей осталось бы у случайной комбинации: сумма по тиражам доли всех комбинаций "
        "лотереи, которую оставляет настройка.",
        "How many draws a random combination would have kept: each draw's share of all combinations of the "
        "lottery that the setup leaves, summed."};
}

LocalizedText suggestBaseHint() {
    return {
        "Предлагает базу условия, которая оставляет выбранную долю реальных тиражей и пропускает меньше "
        "всего из всех комбинаций лотереи.",
        "Offers the base of the condition that keeps the chosen share of the real draws and lets the fewest "
        "of all combinations of the lottery through."};
}

// `setting` goes into both languages unchanged, so it should be free of words, as the results of
// `settingText` are when the condition is a sign.
LocalizedText suggestionQuestion(const std::string& setting, int passedDraws, int judgedDraws,
                                 double randomShare) {
    return {"Предлагается " + setting + ": проходят " +
                realPart(passedDraws, judgedDraws, Language::Russian) + " реальных тиражей и " +
                percentText(randomShare, Language::Russian) + " всех комбинаций.\nПрименить?",
            "Suggested " + setting + ": " + realPart(passedDraws, judgedDraws, Language::English) +
                " real draws pass, and " + percentText(randomShare, Language::English) +
                " of all combinations.\nApply it?"};
}

LocalizedText suggestMenuTitle() {
    return {"Предложить базу", "Suggest a base"};
}

// The share is formatted per language, since a share such as 0.995 needs a decimal mark: "99,5 %"
// in Russian and "99.5 %" in English.
LocalizedText suggestMenuItem(double share) {
    return {"оставляющую " + percentText(share, Language::Russian) + " реальных тиражей...",
            "keeping " + percentText(share, Language::English) + " of the real draws..."};
}

std::string settingText(std::string_view condition, int base, int band) {
    // "=" judges base..base + band, so a band reads as the range it covers.
    std::string text = std::string(condition) + std::to_string(base);
    // The sum is made in `long long`, so a base near the largest int can't overflow. A band of 0
    // or less prints the base alone.
    return band > 0 ? text + ".." + std::to_string(static_cast<long long>(base) + band) : text;
}

LocalizedText noSuggestion(double share) {
    return {"Ни одна база не оставляет " + percentText(share, Language::Russian) + " реальных тиражей.",
            "No base keeps " + percentText(share, Language::English) + " of the real draws."};
}

LocalizedText setupStrengthCaption() {
    return {"Сила настройки", "Setup strength"};
}

LocalizedText setupStrengthMenuItem() {
    return {"Сила настройки...", "Setup strength..."};
}

std::string groupedCount(std::int64_t count) {
    // Only the digits are grouped and the sign is put back at the end. If it were counted as a
    // digit, -123 would come out as "- 123".
    std::string digits = std::to_string(count < 0 ? -count : count);
    // Works from the right, so an inserted blank never shifts a position still to come: 13983816
    // becomes "13983 816" at 5 and "13 983 816" at 2. Stopping before 0 keeps a six-digit count
    // from getting a leading blank.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), " ");
    }
    return count < 0 ? "-" + digits : digits;
}

LocalizedText strengthTargetLine(const std::string& lottery, int row, const std::string& date,
                                 std::int64_t combinations, std::int64_t chosenCombinations) {
    LocalizedText line{lottery + " · прогноз: тираж " + std::to_string(row) + ", " + date + " · " +
                           groupedCount(combinations) + " комбинаций лотереи",
                       lottery + " · target: draw " + std::to_string(row) + ", " + date + " · " +
                           groupedCount(combinations) + " combinations of the lottery"};
    // Equal counts mean that the chosen numbers cover the whole lottery, and the second figure
    // would only repeat the first.
    if (chosenCombinations < combinations) {
        line.ru += ", " + groupedCount(chosenCombinations) + " из выбранных чисел";
        line.en += ", " + groupedCount(chosenCombinations) + " of the chosen numbers";
    }
    return line;
}

// `language` affects only the decimal mark of the percentage, as the slash is the same in both.
std::string realDrawsCell(int passedDraws, int judgedDraws, Language language) {
    return passedOfJudged(passedDraws, judgedDraws, " / ", language);
}

// The blanks at both ends are part of the title, here and in `walkForwardTitle`.
LocalizedText enabledFiltersTitle() {
    return {" Включённые фильтры, каждый сам по себе ", " Enabled filters, each on its own "};
}

LocalizedText walkForwardTitle() {
    return {" Все включённые фильтры вместе: прогноз каждого хранимого тиража ",
            " All enabled filters together, forecasting each stored draw "};
}

// The position in the list is the column, so rows written under these headings have to keep the
// same order.
std::vector<LocalizedText> filterStrengthColumns() {
    return {{"№", "No."},
            {"Фильтр", "Filter"},
            {"Условие", "Setting"},
            {"Реальные тиражи", "Real draws"},
            {"Все комбинации", "All combinations"},
            {"Подъём", "Lift"}};
}

std::vector<LocalizedText> walkForwardColumns() {
    return {{"Тираж", "Draw"},
            {"Дата", "Date"},
            {"Осталось комбинаций", "Combinations kept"},
            {"Доля всех", "Share of all"},
            {"Тираж остался", "Real draw kept"}};
}

LocalizedText walkForwardTotal(int survived, int targets, double expectedRandom) {
    // Whole from 10 on, otherwise two significant digits: 9.4 stays "9.4", and 3.0 is shortened to
    // "3" because this format drops trailing zeros.
    const std::string expected = formatted(expectedRandom >= 10 ? "%.0f" : "%.2g", expectedRandom);
    LocalizedText total{"осталось реальных тиражей: " + std::to_string(survived) + " из " +
                            std::to_string(targets) + " · случай оставил бы " +
                            withDecimalMark(expected, Language::Russian),
                        "real draws kept: " + std::to_string(survived) + " of " + std::to_string(targets) +
                            " · chance would keep " + expected};
    // Without an expected count there is nothing to divide by, and the line ends after the chance
    // figure. Otherwise 26 kept draws against 9.4 expected give 2.77, printed as "2.8".
    if (expectedRandom > 0) {
        const double ratio = survived / expectedRandom;
        total.ru += " · подъём " + liftText(ratio, Language::Russian);
        total.en += " · lift " + liftText(ratio, Language::English);
    }
    return total;
}

LocalizedText realKeptSeries() {
    return {"реальные тиражи остались", "real draws kept"};
}

LocalizedText chanceKeptSeries() {
    return {"случай оставил бы", "chance would keep"};
}

LocalizedText targetRowAxis() {
    return {"тираж", "draw"};
}

LocalizedText runningTotalAxis() {
    return {"всего тиражей", "draws in all"};
}

LocalizedText yesText() {
    return {"да", "yes"};
}

LocalizedText noText() {
    return {"нет", "no"};
}

LocalizedText countAgainButton() {
    return {"&Посчитать снова", "&Count again"};
}

LocalizedText stopCountButton() {
    return {"&Стоп", "&Stop"};
}

// The ampersand marks the shortcut letter. English uses the "l" because "&Count again" already
// takes the "C"; the Russian captions start with different letters.
LocalizedText closeButton() {
    return {"&Закрыть", "C&lose"};
}

LocalizedText countingStatus() {
    return {"Считается...", "Counting..."};
}

LocalizedText stoppedStatus(int judged, int targets) {
    return {"Остановлено: проверено тиражей " + std::to_string(judged) + " из " + std::to_string(targets) +
                ".",
            "Stopped: " + std::to_string(judged) + " of " + std::to_string(targets) + " draws judged."};
}

LocalizedText noEnabledFilter() {
    return {"Ни один фильтр не включён.", "No filter is enabled."};
}

LocalizedText nothingToWalk(int firstRow) {
    return {"Прогноз хранимых тиражей начинается с " + std::to_string(firstRow) +
                "-го: столько тиражей ещё нет.",
            "Stored draws are forecast from draw " + std::to_string(firstRow) +
                " on: there are not that many yet."};
}

LocalizedText noForecastCheck() {
    return {"прогноз его не применяет", "not applied by the forecast"};
}

} // namespace quorvex::texts
