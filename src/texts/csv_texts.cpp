#include "texts/csv_texts.h"

#include <string>

namespace quorvex::texts {
namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string megabytes(std::uintmax_t bytes) {
    return std::to_string((bytes + (1 << 20) - 1) >> 20);
}

} // namespace

LocalizedText csvEmpty() {
    return {"файл пуст", "the file is empty"};
}
LocalizedText csvTooLarge(std::uintmax_t bytes, std::uintmax_t limit) {
    return {
        "файл занимает " + megabytes(bytes) + " МБ, история тиражей не больше " + megabytes(limit) + " МБ",
        "the file takes " + megabytes(bytes) + " MB, a draw history is at most " + megabytes(limit) + " MB"};
}
LocalizedText csvHeader(std::string_view expected, std::string_view missing) {
    return {"нет столбца " + quoted(missing) + ": первая строка должна быть заголовком вида " +
                quoted(expected) + " (столбцы в любом порядке, лишние не читаются)",
            "no column " + quoted(missing) + ": the first line must be a header such as " + quoted(expected) +
                " (columns in any order, others are ignored)"};
}
LocalizedText csvHeaderExtraNumber(std::string_view column, int kolChisel) {
    return {"столбец " + quoted(column) + " лишний: в этой лотерее " + std::to_string(kolChisel) + " чисел",
            "the column " + quoted(column) + " does not fit: this lottery draws " +
                std::to_string(kolChisel) + " numbers"};
}
LocalizedText csvFieldCount(int found, int expected) {
    return {"полей " + std::to_string(found) + ", нужно " + std::to_string(expected) + ", как в заголовке",
            std::to_string(found) + " fields, " + std::to_string(expected) + " expected as in the header"};
}
LocalizedText csvBadQuotes() {
    return {"кавычка не закрыта в этой строке или стоит внутри поля",
            "a quote is not closed on this line or stands inside a field"};
}
LocalizedText csvBadDate(std::string_view text) {
    return {"дата " + quoted(text) + " не в виде ГГГГ-ММ-ДД, ДД.ММ.ГГГГ или ДД/ММ/ГГГГ",
            "the date " + quoted(text) + " is none of YYYY-MM-DD, DD.MM.YYYY, DD/MM/YYYY"};
}
LocalizedText csvMonthFirstDate(std::string_view text) {
    return {"дата " + quoted(text) +
                " записана как месяц/день/год; нужен порядок день/месяц/год (ДД/ММ/ГГГГ)",
            "the date " + quoted(text) + " is month/day/year; day/month/year order (DD/MM/YYYY) is expected"};
}
LocalizedText csvFutureDate(std::string_view text, std::string_view today) {
    return {"дата " + quoted(text) + " позже сегодняшней (" + std::string(today) + ")",
            "the date " + quoted(text) + " is after today (" + std::string(today) + ")"};
}
LocalizedText csvSameDate(std::string_view text, int otherLine) {
    return {"дата " + quoted(text) + " уже есть в строке " + std::to_string(otherLine),
            "the date " + quoted(text) + " is also on line " + std::to_string(otherLine)};
}
LocalizedText csvNotANumber(std::string_view text) {
    return {quoted(text) + " не целое число", quoted(text) + " is not a whole number"};
}
LocalizedText csvNumberOutsideLottery(int number, int maxChislo) {
    return {"число " + std::to_string(number) + " вне 1.." + std::to_string(maxChislo),
            "the number " + std::to_string(number) + " is outside 1.." + std::to_string(maxChislo)};
}
LocalizedText csvRepeatedNumber(int number) {
    return {"число " + std::to_string(number) + " повторяется",
            "the number " + std::to_string(number) + " is repeated"};
}
LocalizedText csvTooFewDraws(int found, int needed) {
    return {"тиражей " + std::to_string(found) + ", для прогноза нужно не меньше " + std::to_string(needed),
            std::to_string(found) + " draws, a forecast needs at least " + std::to_string(needed)};
}

LocalizedText csvInColumn(const LocalizedText& reason, std::string_view column) {
    return {reason.ru + " (столбец " + std::string(column) + ")",
            reason.en + " (column " + std::string(column) + ")"};
}

} // namespace quorvex::texts
