/*
 * Builds the command-line messages as pairs, Russian text first and English second, the order in
 * which LocalizedText is filled here. The functions only format: whether a value is bad is decided
 * by the caller, who passes in the value and its limits. Most results are bare reasons, without
 * capital or full stop, so that badArgument can put the option and the value in front of them.
 * Numbers are turned into text once and used in both languages, so the two cannot disagree.
 */
#include "texts/cli_texts.h"

#include <sstream>

namespace quorvex::texts {
namespace {

// Both ends belong to the range: range(1, 45) gives "1..45".
std::string range(int from, int to) {
    return std::to_string(from) + ".." + std::to_string(to);
}

} // namespace

// The prefix is the same in both languages. The value stands in quotes, so an empty one still
// shows, as "".
LocalizedText badArgument(std::string_view argument, std::string_view value, const LocalizedText& reason) {
    const std::string named = std::string(argument) + " \"" + std::string(value) + "\": ";
    return {named + reason.ru, named + reason.en};
}

LocalizedText unknownCommand(std::string_view command) {
    // Copied to a std::string because `+` does not join a string literal and a string_view.
    const std::string name(command);
    return {"неизвестная команда '" + name + "'", "unknown command '" + name + "'"};
}

LocalizedText emptyValue() {
    return {"пустое значение", "the value is empty"};
}

// knownKinds arrives as finished text and is appended unchanged to both sentences.
LocalizedText unknownLotteryKind(std::string_view knownKinds) {
    const std::string known(knownKinds);
    return {"неизвестная лотерея; известны " + known, "unknown lottery; the known ones are " + known};
}

LocalizedText notADate() {
    return {"нужна дата ДД.ММ.ГГГГ", "expected a date DD.MM.YYYY"};
}

LocalizedText notANumberList() {
    return {"нужно all или числа через запятую n,n,...",
            "expected all or numbers separated by commas n,n,..."};
}

LocalizedText numberOutsideLottery(int number, int highestNumber) {
    // The trailing space separates the number from the words after it: 50 with a highest number of
    // 45 reads "the number 50 is outside 1..45".
    const std::string text = std::to_string(number) + " ";
    return {"число " + text + "вне " + range(1, highestNumber),
            "the number " + text + "is outside " + range(1, highestNumber)};
}

LocalizedText numberRepeated(int number) {
    const std::string text = std::to_string(number);
    return {"число " + text + " повторяется", "the number " + text + " is repeated"};
}

LocalizedText noSuchFilter(int filter) {
    const std::string text = std::to_string(filter);
    return {"нет фильтра с номером " + text, "no filter has the number " + text};
}

LocalizedText rangeReversed(int from, int to) {
    // Placed between the two option names, the text reads as one comparison: 9 and 5 give "(--from
    // 9 > 5 --to)".
    const std::string text = std::to_string(from) + " > " + std::to_string(to);
    return {"начало после конца (--from " + text + " --to)",
            "the start is after the end (--from " + text + " --to)"};
}

LocalizedText errorCountOutside(int largest) {
    // The lower end is fixed at 0, so asking for no errors is within the range named.
    return {"число ошибок должно быть в " + range(0, largest) + " (фильтров не больше)",
            "the error count must be in " + range(0, largest) + " (there are no more filters)"};
}

LocalizedText settingForm() {
    // Square brackets mark the parts that may be left out, here the band and the switch.
    return {"нужно N:УСЛ:БАЗА[:ПОЛОСА][:on|off], N - номер фильтра, УСЛ - одно из <= = <> >=",
            "expected N:COND:BASE[:BAND][:on|off], N a filter number, COND one of <= = <> >="};
}

LocalizedText conditionNotInMenu(std::string_view condition) {
    const std::string text(condition);
    return {"у фильтра да/нет только условия <> и =, не " + text,
            "a yes/no filter has only the conditions <> and =, not " + text};
}

// The spinner's limits are passed in, so the message names the same range the caller compared
// with.
LocalizedText baseOutsideSpinner(int base, int minimum, int maximum) {
    const std::string text = std::to_string(base);
    return {"база " + text + " вне диапазона счётчика " + range(minimum, maximum),
            "the base " + text + " is outside the spinner's range " + range(minimum, maximum)};
}

// Zero is the only base the message offers, since such a filter does not read one.
LocalizedText baseOfYesNoFilter(int base) {
    const std::string text = std::to_string(base);
    return {"у фильтра да/нет нет счётчика, база не читается: дайте 0, не " + text,
            "a yes/no filter has no spinner and its base is not read: give 0, not " + text};
}

LocalizedText bandOutside(int band, int largest) {
    const std::string text = std::to_string(band);
    return {"полоса " + text + " вне " + range(0, largest),
            "the band " + text + " is outside " + range(0, largest)};
}

// Companion of baseOfYesNoFilter for the band; a filter with a band gets bandOutside instead.
LocalizedText bandOfYesNoFilter(int band) {
    const std::string text = std::to_string(band);
    return {"у фильтра да/нет полоса не читается: дайте 0, не " + text,
            "a yes/no filter reads no band: give 0, not " + text};
}

LocalizedText bothSwitches() {
    return {"on и off вместе", "both on and off"};
}

LocalizedText shareOutside(double smallest) {
    std::ostringstream lowest;
    // A stream drops trailing zeros: 0.05 prints as "0.05", where std::to_string would give
    // "0.050000".
    lowest << smallest;
    return {"нужна доля от " + lowest.str() + " до 1", "expected a share from " + lowest.str() + " to 1"};
}

LocalizedText noDataFolder() {
    return {"здесь нет папки данных (bd/dat.ini); создайте её командой quorvex-cli init",
            "no data folder here (bd/dat.ini); make one with quorvex-cli init"};
}

LocalizedText pageTooLong(std::int64_t rows, std::int64_t largest) {
    // Puts the size asked for before the limit, for example "1200 > 1000". The 64-bit parameters
    // let counts beyond the range of int print in full.
    const std::string counts = std::to_string(rows) + " > " + std::to_string(largest);
    return {"--html: страница перестановок слишком длинная (" + counts +
                " строк); ничего не записано, используйте --csv",
            "--html: the page of combinations is too long (" + counts +
                " rows); nothing was written, use --csv"};
}

LocalizedText standardOutputFailed(std::string_view why) {
    // The cause goes into both sentences as given, so it is not translated.
    const std::string text(why);
    return {"не удалось записать стандартный вывод: " + text, "could not write the standard output: " + text};
}

} // namespace quorvex::texts
