/*
 * Builds the core's error reasons and notices in Russian and English, putting the offending value
 * into the sentence where there is one. The functions keep no state and decide nothing about
 * validity: the caller has already found the problem and passes the facts to be shown. Most
 * reasons are fragments without a capital or full stop, made to follow a file name and, through
 * atLine(), a line number. The notices about the data folder and the saved draw table are whole
 * sentences that stand alone.
 */
#include "texts/messages.h"

#include <string>

namespace quorvex::texts {
namespace {

// Puts user input between quotation marks, so that an empty value or stray spaces stay visible in
// the message. Quotation marks inside the text are not escaped.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

LocalizedText atLine(int line) {
    const std::string number = std::to_string(line);
    return {", строка " + number, ", line " + number};
}

LocalizedText fileMissing() {
    return {"файл не найден", "file not found"};
}
LocalizedText fileUnreadable() {
    return {"файл не читается", "file cannot be read"};
}
// The cause is inserted unchanged into both texts, so it reads the same whichever language is
// shown.
LocalizedText fileUnwritable(std::string_view why) {
    return {"файл не записан: " + std::string(why), "file not written: " + std::string(why)};
}
// Both values are plain byte counts without unit scaling. The wording treats the limit as
// inclusive: a file of exactly maxBytes is still allowed.
LocalizedText fileTooLarge(std::uintmax_t size, std::uintmax_t maxBytes) {
    return {"файл слишком велик: " + std::to_string(size) + " байт, а файл этого вида не больше " +
                std::to_string(maxBytes),
            "the file is too large: " + std::to_string(size) + " bytes, a file of this kind holds at most " +
                std::to_string(maxBytes)};
}
LocalizedText fileIsFolder() {
    return {"это папка, а не файл", "this is a folder, not a file"};
}
LocalizedText fileNotRegular() {
    return {"это не обычный файл", "this is not a regular file"};
}
LocalizedText datIniEmpty() {
    return {"нет строки вида 6452 (вид лотереи и язык)", "no line like 6452 (lottery kind and language)"};
}
// This reason and the next three go from shape to meaning: length, digits, lottery kind, language.
// Each quotes the whole line, not just the digit at fault.
LocalizedText datIniLength(std::string_view line) {
    return {"строка " + quoted(line) + " должна состоять ровно из 4 цифр",
            "the line " + quoted(line) + " must be exactly 4 digits"};
}
LocalizedText datIniNotDigits(std::string_view line) {
    return {"в строке " + quoted(line) + " не только цифры",
            "the line " + quoted(line) + " holds a non-digit"};
}
// The count of 18 is part of the wording in both languages and has to be edited by hand if the
// number of kinds changes.
LocalizedText datIniUnknownKind(std::string_view line) {
    return {"строка " + quoted(line) + " не называет ни одну из 18 лотерей",
            "the line " + quoted(line) + " names none of the 18 lottery kinds"};
}
LocalizedText datIniUnknownLanguage(std::string_view line) {
    return {"в строке " + quoted(line) + " язык должен быть 1 или 2",
            "in the line " + quoted(line) + " the language must be 1 or 2"};
}
LocalizedText unknownLottery(std::string_view name) {
    return {"нет такой лотереи: " + quoted(name) + " (например 6_45 или 5_36)",
            "no such lottery: " + quoted(name) + " (for example 6_45 or 5_36)"};
}

// The expected count is worded as a minimum, so it doesn't suit a line with too many fields.
LocalizedText drawTooFewFields(int found, int expected) {
    return {"полей " + std::to_string(found) + ", нужно не меньше " + std::to_string(expected),
            std::to_string(found) + " fields, at least " + std::to_string(expected) + " needed"};
}
LocalizedText drawBadDate(std::string_view text) {
    return {"дата " + quoted(text) + " не в виде ДД.ММ.ГГГГ",
            "the date " + quoted(text) + " is not DD.MM.YYYY"};
}
LocalizedText drawNotANumber(int field, std::string_view text) {
    return {"поле " + std::to_string(field) + " " + quoted(text) + " не целое число",
            "field " + std::to_string(field) + " " + quoted(text) + " is not a whole number"};
}
// Takes the value as text, so digits too long for an int can still be shown as they were written:
// field 4 with "300" gives: field 4 "300" is over 255.
LocalizedText drawNumberOver255(int field, std::string_view text) {
    return {"поле " + std::to_string(field) + " " + quoted(text) + " больше 255",
            "field " + std::to_string(field) + " " + quoted(text) + " is over 255"};
}
// Here the value is already a number, so it is shown without quotes. Field 5, number 46 and
// highest number 45 give "field 5: the number 46 is outside 1..45"; both ends of that range are
// allowed.
LocalizedText drawNumberOutsideLottery(int field, int number, int highestNumber) {
    return {"поле " + std::to_string(field) + ": число " + std::to_string(number) + " вне 1.." +
                std::to_string(highestNumber),
            "field " + std::to_string(field) + ": the number " + std::to_string(number) + " is outside 1.." +
                std::to_string(highestNumber)};
}
LocalizedText drawNumberRepeated(int field, int number) {
    return {"поле " + std::to_string(field) + ": число " + std::to_string(number) + " уже есть в этом тираже",
            "field " + std::to_string(field) + ": the number " + std::to_string(number) +
                " is already in this draw"};
}

// Only a value of exactly 6 adds "-N6" to the pattern; any other count shows the five-number form.
// The tail is the same in both languages.
LocalizedText importLineFormat(int numbersPerDraw) {
    const std::string tail = numbersPerDraw == 6 ? "-N6" : "";
    return {"строка должна быть НОМЕР-ДАТА-N1-N2-N3-N4-N5" + tail,
            "the line must be NUMBER-DATE-N1-N2-N3-N4-N5" + tail};
}
LocalizedText importLineBadDate(std::string_view text) {
    return {"дата " + quoted(text) + " не читается", "the date " + quoted(text) + " cannot be read"};
}

LocalizedText notEnoughMemory() {
    return {"не хватает памяти", "not enough memory"};
}

LocalizedText filterBaseNotANumber(std::string_view text) {
    return {"база фильтра " + quoted(text) + " не целое число",
            "the filter's base " + quoted(text) + " is not a whole number"};
}
LocalizedText filterNotInThisLottery(int filter) {
    return {"фильтра " + std::to_string(filter) + " нет в этой лотерее",
            "filter " + std::to_string(filter) + " does not exist in this lottery"};
}
LocalizedText filterBandNotANumber(std::string_view text) {
    return {"полоса фильтра " + quoted(text) + " не целое число",
            "the filter's band " + quoted(text) + " is not a whole number"};
}
// The minimum of 361 lines is fixed in the wording and isn't tied to any constant here.
LocalizedText focusFileTooShort(int lines) {
    return {"строк " + std::to_string(lines) + ", в файле фокусировки их не меньше 361",
            std::to_string(lines) + " lines, a focus file has at least 361"};
}
LocalizedText focusFileBadDate(std::string_view text) {
    return {"дата прогноза " + quoted(text) + " не в виде ДД.ММ.ГГГГ",
            "the forecast date " + quoted(text) + " is not DD.MM.YYYY"};
}

LocalizedText dataFolderInUse(std::string_view folder, std::string_view program, long long pid,
                              std::string_view otherHost) {
    const std::string name(folder);
    // Without a program name the process number and host are ignored, even if they were passed,
    // and the holder is called just "another program".
    if (program.empty()) {
        return {"Папка данных " + name + " занята другой программой. Закройте её и повторите.",
                "The data folder " + name + " is in use by another program. Close it and try again."};
    }
    const std::string process = std::to_string(pid);
    const std::string host(otherHost);
    // The host is added inside the parentheses only when there is one: process 4120 reads
    // "(process 4120)", and with host PC2 "(process 4120 on PC2)". The space before "on" belongs
    // to the optional part, so no double space is left without it.
    return {"Папка данных " + name + " занята программой " + std::string(program) + " (процесс " + process +
                (host.empty() ? "" : " на " + host) + "). Закройте её и повторите.",
            "The data folder " + name + " is in use by " + std::string(program) + " (process " + process +
                (host.empty() ? "" : " on " + host) + "). Close it and try again."};
}

LocalizedText drawTableSavedFromGrid() {
    return {"Таблица тиражей сохранена, программа будет перезагружена",
            "Table of the draws are saved. The program will be restarted"};
}
// The Russian text repeats the one in the function above, so a change of wording has to be made in
// both.
LocalizedText drawTableSavedFromImport() {
    return {"Таблица тиражей сохранена, программа будет перезагружена",
            "Table of the draws is saved. The program will be restarted"};
}

} // namespace quorvex::texts
