/*
 * Builds the sentences that tell why a draw history is refused, each as a Russian and an English
 * text with the same figures filled in. The public functions only format: the caller has already
 * found the reason and passes in its counts, dates and column names, and the pair goes back by
 * value with no state kept between calls. Helpers in the unnamed namespace make the shared pieces,
 * so a lottery name, a date order or a quoted field looks the same wherever it appears. Texts
 * about one field mostly start with the fragment from columnHolds and add the reason and the
 * remedy.
 */
#include "texts/csv_texts.h"

#include <cstdio>
#include <string>

namespace quorvex::texts {
namespace {

// Quotes inside the text are neither doubled nor escaped, so the reader sees the field as it was
// passed. An empty text comes out as a bare pair of quotes, which still shows that the field was
// blank.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Rounds up to whole units of 2^20 bytes: adding 1048575 before the shift lifts a started megabyte
// to the next, while an exact multiple stays. 1048576 gives 1 and 1048577 gives 2. Rounding down
// would show a file just over a whole-megabyte limit with the same figure as the limit itself.
std::string megabytes(std::uintmax_t bytes) {
    return std::to_string((bytes + (1 << 20) - 1) >> 20);
}

std::string number(int value) {
    return std::to_string(value);
}

// "date,n1,n2,...,nk", our own plain header.
std::string plainHeader(int numbersPerDraw) {
    // For 6 numbers the result is "date,n1,n2,n3,n4,n5,n6"; for 0 or less the loop does not run
    // and "date" stands alone. Counting starts at 1, as in the column names that
    // csvNoNumberColumns and csvMissingNumberColumn propose.
    std::string header = "date";
    for (int i = 1; i <= numbersPerDraw; ++i) {
        header += ",n" + number(i);
    }
    return header;
}

LocalizedText lotteryNameOf(LotteryFigures lottery) {
    return {number(lottery.numbersPerDraw) + " из " + number(lottery.highestNumber),
            number(lottery.numbersPerDraw) + " of " + number(lottery.highestNumber)};
}

// An empty vector gives two empty strings, so callers test `fitting.empty()` and choose another
// sentence instead of printing an empty list.
LocalizedText lotteryList(const std::vector<LotteryFigures>& lotteries) {
    LocalizedText list;
    for (const LotteryFigures& lottery : lotteries) {
        const LocalizedText name = lotteryNameOf(lottery);
        // The separator depends on the text gathered so far, so the first name gets none: {5, 36}
        // and {6, 45} give "5 of 36, 6 of 45".
        list.ru += (list.ru.empty() ? "" : ", ") + name.ru;
        list.en += (list.en.empty() ? "" : ", ") + name.en;
    }
    return list;
}

// Two significant digits, as "0.00088" or "3.4e-12"; with a decimal comma in Russian.
LocalizedText chance(double value) {
    // Two significant digits with point and exponent need about ten characters, so the text is not
    // cut off here.
    char buffer[32];
    // %g changes to exponent form below 0.0001: 0.00088 stays as it is, while 0.000088 becomes
    // "8.8e-05".
    std::snprintf(buffer, sizeof buffer, "%.2g", value);
    std::string ru = buffer;
    // Only the Russian copy is changed; `buffer` keeps the point for the English text. A value
    // without a point, such as "1e-05", reads the same in both.
    for (char& c : ru) {
        c = c == '.' ? ',' : c;
    }
    return {ru, buffer};
}

LocalizedText dateExamples(bool monthFirst) {
    // Day 14 cannot be taken for a month, so the slash example shows its order by itself, which
    // 02/03/2024 would not. The first two forms do not depend on `monthFirst`.
    const std::string examples =
        monthFirst ? "2024-02-14, 14.02.2024 или 02/14/2024" : "2024-02-14, 14.02.2024 или 14/02/2024";
    const std::string examplesEn =
        monthFirst ? "2024-02-14, 14.02.2024 or 02/14/2024" : "2024-02-14, 14.02.2024 or 14/02/2024";
    return {examples, examplesEn};
}

LocalizedText dateOrderName(bool monthFirst) {
    return monthFirst ? LocalizedText{"месяц/день/год", "month/day/year"}
                      : LocalizedText{"день/месяц/год", "day/month/year"};
}

// One string serves both languages, because the option is typed on the command line as it stands.
// It has to stay in step with the spelling the program accepts.
std::string dateOrderOption(bool monthFirst) {
    return monthFirst ? "--date-order mdy" : "--date-order dmy";
}

// "в столбце "Ball 3" стоит "x"" / "the column "Ball 3" holds "x"".
LocalizedText columnHolds(std::string_view column, std::string_view text) {
    // Leaves the sentence open, without a full stop. Callers mostly go on with a dash in Russian
    // and a comma in English; csvRepeatedNumber goes on with a plain space.
    return {"в столбце " + quoted(column) + " стоит " + quoted(text),
            "the column " + quoted(column) + " holds " + quoted(text)};
}

} // namespace

LocalizedText csvEmpty() {
    return {"файл пуст", "the file is empty"};
}
// Both sizes are in bytes. With a limit of 10485760, a file of 10485761 bytes reads as 11 MB
// against at most 10 MB.
LocalizedText csvTooLarge(std::uintmax_t bytes, std::uintmax_t limit) {
    return {
        "файл занимает " + megabytes(bytes) + " МБ, история тиражей не больше " + megabytes(limit) + " МБ",
        "the file takes " + megabytes(bytes) + " MB, a draw history is at most " + megabytes(limit) + " MB"};
}
LocalizedText csvIsFolder() {
    return {"это папка, а не файл: выберите файл истории тиражей в ней",
            "this is a folder, not a file: choose the draw history file inside it"};
}

// The sample header has as many number columns as the chosen lottery draws, so it can be copied
// into the file unchanged. The text speaks of non-blank lines, so `linesSearched` must not count
// blank ones.
LocalizedText csvNoHeader(int numbersPerDraw, int linesSearched) {
    const std::string header = quoted(plainHeader(numbersPerDraw));
    return {"ни одна из первых " + number(linesSearched) +
                " непустых строк не является заголовком со столбцом даты и столбцами чисел, а первая строка "
                "— не тираж из "
                "даты и " +
                number(numbersPerDraw) + " чисел: начните файл заголовком вида " + header +
                " (понимаются и названия вроде «Дата», «Шар 1», «Шары», Draw Date, Ball 1, Winning Numbers)",
            "none of the first " + number(linesSearched) +
                " non-blank lines is a header naming a date column and number columns, and the first line is "
                "no draw of a date and " +
                number(numbersPerDraw) + " numbers: start the file with a header such as " + header +
                " (names such as Draw Date, Ball 1, Winning Numbers, Дата, Шары are understood too)"};
}
// The accepted column names are written out in the text, so a change to the names the header
// search understands has to be repeated here, in both languages.
LocalizedText csvNoDateColumn() {
    return {
        "в заголовке есть столбцы чисел, но нет столбца даты: назовите его \"date\" или «Дата» (понимаются "
        "и Draw Date, Datum, Fecha)",
        "the header names number columns but no date column: name it \"date\" (Draw Date, Datum, Дата, Fecha "
        "are understood too)"};
}
LocalizedText csvNoNumberColumns(int numbersPerDraw) {
    // Only the last name depends on the lottery: for 6 numbers the advice runs from "n1" to "n6".
    const std::string last = quoted("n" + number(numbersPerDraw));
    return {"в заголовке есть столбец даты, но нет столбцов чисел: назовите их \"n1\" … " + last +
                " (понимаются и «Шар 1», Ball 1, Zahl1) или дайте один столбец «Шары» со всеми " +
                number(numbersPerDraw) + " числами тиража",
            "the header names a date column but no number columns: name them \"n1\" to " + last +
                " (Ball 1, Zahl1, Шар 1 are understood too), or give one column \"Numbers\" holding all " +
                number(numbersPerDraw) + " numbers of a draw"};
}
LocalizedText csvMissingNumberColumn(int missing) {
    const std::string example = quoted("n" + number(missing));
    return {"в заголовке нет столбца для числа " + number(missing) + ": добавьте его, например " + example,
            "the header has no column for number " + number(missing) + ": add one, such as " + example};
}
LocalizedText csvNumbersPerDraw(int found, int numbersPerDraw, int highest,
                                const std::vector<LotteryFigures>& fitting) {
    // `highest` is printed only when no kind fits. With 5 found, 6 drawn and {5, 36} fitting, the
    // English text ends in "choose a lottery the file fits: 5 of 36"; with nothing fitting and a
    // highest of 70 it says "5 numbers, up to 70".
    const LocalizedText kinds = lotteryList(fitting);
    // The parentheses around the conditional are needed: + binds tighter than ?:, so without them
    // the text before it would become part of the condition.
    return {"чисел в тираже файла — " + number(found) + ", а в этой лотерее — " + number(numbersPerDraw) +
                ": " +
                (fitting.empty() ? "такой лотереи в программе нет (чисел " + number(found) + ", наибольшее " +
                                       number(highest) + ")"
                                 : "выберите лотерею, которой подходит файл: " + kinds.ru),
            "the file's draws have " + number(found) + " numbers, this lottery draws " +
                number(numbersPerDraw) + ": " +
                (fitting.empty() ? "the program has no such lottery (" + number(found) + " numbers, up to " +
                                       number(highest) + ")"
                                 : "choose a lottery the file fits: " + kinds.en)};
}

LocalizedText csvFieldCount(int found, int expected, int referenceLine) {
    return {"полей " + number(found) + ", нужно " + number(expected) + ", как в строке " +
                number(referenceLine),
            number(found) + " fields, " + number(expected) + " expected as on line " + number(referenceLine)};
}
LocalizedText csvBadQuotes(std::string_view column) {
    // An empty `column` drops the whole bracket, since there is no name to show. Both causes, an
    // open quote and one inside a field, share this text because the same remedy cures them.
    return {"кавычка не закрыта в этой строке или стоит внутри поля" +
                (column.empty() ? "" : " (столбец " + quoted(column) + ")") +
                ": берите в кавычки только поле целиком",
            "a quote is not closed on this line or stands inside a field" +
                (column.empty() ? "" : " (column " + quoted(column) + ")") + ": quote whole fields only"};
}
LocalizedText csvBadDate(std::string_view column, std::string_view text, bool monthFirst) {
    const LocalizedText holds = columnHolds(column, text);
    const LocalizedText examples = dateExamples(monthFirst);
    return {holds.ru + " — это не дата: пишите даты как " + examples.ru,
            holds.en + ", which is no date: write dates as " + examples.en};
}
LocalizedText csvDateAgainstOrder(std::string_view column, std::string_view text, bool monthFirst,
                                  bool orderGiven) {
    // `monthFirst` is the order of the file, not of this date. For "14/02/2024" in a month-first
    // file, `order` is month/day/year, `other` is day/month/year and the option offered is
    // "--date-order dmy".
    const LocalizedText holds = columnHolds(column, text);
    const LocalizedText order = dateOrderName(monthFirst);
    const LocalizedText other = dateOrderName(!monthFirst);
    const std::string otherOption = dateOrderOption(!monthFirst);
    // An order set by option is quoted back as that option, since the user can change it.
    // Otherwise the text has to explain where the order came from, namely the majority of the
    // file's dates.
    if (orderGiven) {
        return {holds.ru + " — это не дата в порядке " + order.ru + ", заданном " +
                    dateOrderOption(monthFirst) + ": исправьте дату или задайте " + otherOption,
                holds.en + ", which is no date in the order " + order.en + " that " +
                    dateOrderOption(monthFirst) + " sets: correct the date, or use " + otherOption};
    }
    return {holds.ru + " — это дата только в порядке " + other.ru +
                ", а большинство дат файла читается только как " + order.ru +
                ": исправьте дату или задайте порядок всего файла через " + otherOption,
            holds.en + ", which reads only as " + other.en + " while most of the file's dates read only as " +
                order.en + ": correct the date, or set the file's order with " + otherOption};
}
LocalizedText csvFutureDate(std::string_view column, std::string_view text, std::string_view today) {
    const LocalizedText holds = columnHolds(column, text);
    // `today` is printed as passed, so the caller decides how it is written. The clock is
    // mentioned because a computer date set too early makes a genuine draw look like a future one.
    return {holds.ru + " — позже сегодняшнего дня (" + std::string(today) +
                "): уберите этот тираж или проверьте дату компьютера",
            holds.en + ", after today (" + std::string(today) +
                "): remove the draw or check the computer's date"};
}
LocalizedText csvSameDate(std::string_view column, std::string_view text, int otherLine) {
    const LocalizedText holds = columnHolds(column, text);
    return {holds.ru + " — та же дата, что в строке " + number(otherLine) + ": оставьте один тираж на дату",
            holds.en + ", the date of line " + number(otherLine) + " too: keep one draw a date"};
}
LocalizedText csvNotANumber(std::string_view column, std::string_view text) {
    const LocalizedText holds = columnHolds(column, text);
    return {holds.ru + " — это не целое число: пишите выпавшие числа цифрами",
            holds.en + ", which is not a whole number: write the drawn numbers in digits"};
}
LocalizedText csvNumbersInField(std::string_view column, int found, int numbersPerDraw) {
    // Does not use columnHolds, because what stands after the column name is a count of numbers
    // and not the quoted text of the field.
    return {"в столбце " + quoted(column) + " чисел: " + number(found) + ", а в тираже этой лотереи их " +
                number(numbersPerDraw) + ": запишите там все числа тиража",
            "the column " + quoted(column) + " holds " + number(found) + " numbers, this lottery draws " +
                number(numbersPerDraw) + ": write all numbers of the draw there"};
}
LocalizedText csvNumberOutsideLottery(std::string_view column, int value, int highestNumber,
                                      const std::vector<LotteryFigures>& fitting) {
    // The column's content is rebuilt from the parsed value, so a field written "049" would be
    // shown as "49".
    const LocalizedText holds = columnHolds(column, number(value));
    const std::string range = "1.." + number(highestNumber);
    // This first text serves values below 1, where no other lottery could help and `fitting` is
    // ignored. The function expects a value outside the range; one inside it would get this text
    // too.
    LocalizedText fix{"номера шаров начинаются с 1", "balls are numbered from 1"};
    // For 49 in a lottery up to 45, a fitting {6, 49} turns the advice into "choose a lottery the
    // file fits: 6 of 49".
    if (value > highestNumber) {
        fix = fitting.empty()
                  ? LocalizedText{"в программе нет лотереи с такими числами",
                                  "the program has no lottery with numbers that high"}
                  : LocalizedText{"выберите лотерею, которой подходит файл: " + lotteryList(fitting).ru,
                                  "choose a lottery the file fits: " + lotteryList(fitting).en};
    }
    return {holds.ru + " — вне " + range + " этой лотереи: " + fix.ru,
            holds.en + ", outside " + range + " of this lottery: " + fix.en};
}
LocalizedText csvRepeatedNumber(std::string_view column, int value) {
    const LocalizedText holds = columnHolds(column, number(value));
    return {holds.ru + " второй раз в тираже: числа тиража все разные",
            holds.en + " a second time in the draw: a draw's numbers all differ"};
}
LocalizedText csvTooFewDraws(int found, int needed) {
    return {"тиражей " + number(found) + ", для прогноза нужно не меньше " + number(needed),
            number(found) + " draws, a forecast needs at least " + number(needed)};
}

LocalizedText csvLotteryMismatch(int draws, int highest, LotteryFigures lottery, double chanceOfIt,
                                 std::optional<LotteryFigures> lookalike) {
    // `chanceOfIt` is the chance that this many fair draws all stay at or below `highest`. For 6
    // of 45, one draw stays within 1..36 with a chance of about 0.239, so five draws do with
    // 0.239^5, shown as "0.00078" and "0,00078".
    const LocalizedText name = lotteryNameOf(lottery);
    const LocalizedText odds = chance(chanceOfIt);
    const std::string top = number(highest);
    const std::string count = number(draws);
    // The verdict for no `lookalike`: there is no kind to switch to, so it asks for a check of the
    // file. A given `lookalike` replaces both languages at once.
    LocalizedText verdict{"числа не поднимаются выше " + top + ", а лотереи из " +
                              number(lottery.numbersPerDraw) +
                              " чисел с таким диапазоном в программе нет: проверьте файл",
                          "the numbers never go above " + top + ", and the program has no lottery of " +
                              number(lottery.numbersPerDraw) + " numbers with that range: check the file"};
    if (lookalike) {
        const LocalizedText other = lotteryNameOf(*lookalike);
        verdict = {"похоже на историю лотереи " + other.ru + ": выберите эту лотерею",
                   "this looks like a " + other.en + " history: choose that lottery"};
    }
    // The bound of 1 in 1000 is fixed wording and is not compared with `chanceOfIt` here. The
    // caller must call this only below that bound, or the sentence contradicts the chance it
    // prints.
    return {
        "ни одно число в тиражах файла (их " + count + ") не больше " + top +
            ", а у стольких честных тиражей " + "лотереи " + name.ru + " так бывает с вероятностью лишь " +
            odds.ru + " (меньше 1 к 1000 — значит, не случайно): " + verdict.ru +
            " или импортируйте всё равно (--force)",
        "no number of the file's " + count + " draws is above " + top + ", while " + count +
            " fair draws of " + name.en + " stay at or below it with a chance of only " + odds.en +
            " (below 1 in 1000 counts as never by chance): " + verdict.en + ", or import anyway (--force)"};
}

} // namespace quorvex::texts
