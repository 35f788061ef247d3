/*
 * Builds the forecast's messages as pairs of Russian and English text, the Russian one first. Most
 * are fixed wording; the two that take an argument put the caller's numbers into both languages.
 * Nothing here checks a limit or keeps state, so a caller decides when a message applies and the
 * figures quoted in the fixed texts have to be kept in step by hand.
 */
#include "texts/forecast_texts.h"

#include <string>

namespace quorvex::texts {

LocalizedText tooFewDrawsForForecast() {
    return {"  Тиражей в статистике\n  ДОЛЖНО БЫТЬ БОЛЬШЕ 15-ти,\n\n  ДОПОЛНИТЕ СТАТИСТИКУ ТИРАЖЕЙ",
            "Draws in the statistics\nMust be greater than 15 \n\nUPDATE STATISTICS of DRAWS"};
}

LocalizedText forecastDateTooEarly() {
    return {" В режиме ПРОГНОЗ\n обрабатываются тиражи, начиная с 13-го",
            "In the mode FORECAST\ndraws are processed starting with the #13th"};
}

// Keeps the caller's order and any duplicates. An empty span still gives the full question, with a
// blank line where the numbers would be.
LocalizedText unchosenNumbersQuestion(std::span<const int> unchosenNumbers) {
    std::string list;
    for (const int number : unchosenNumbers) {
        // The separator goes before each number, so 3 and 17 become " - 3 - 17", with a leading
        // dash. The list has no words in it, which lets both languages share it.
        list += " - " + std::to_string(number);
    }
    return {"Не играют числа: \n" + list + "\n" + "Это правильно ?",
            "The numbers do not play: \n" + list + "\n" + "Is that right?"};
}

LocalizedText forecastStopped() {
    return {"Обработка остановлена.\nПерестановок НЕ осталось !!!\nИзмените параметры ВЫДЕЛЕННОГО "
            "фильтра\nили исключите ВЫДЕЛЕННЫЙ фильтр из обработки.",
            "Processing stopped.\nCombinations do not remain!\nLet change the parameters of a selected "
            "filter\nor exclude this filter from processing."};
}

// The count is printed without digit grouping, so 2500000 appears as "2500000" beside the limit,
// which is literal text with dots.
LocalizedText tooManyAfterFirstPass(std::int64_t count) {
    const std::string number = std::to_string(count);
    return {" Перестановок после фильтров = " + number + " !" + "\n" + " Настройте фильтры так," + "\n" +
                " чтобы осталось меньше 2.000.000 перестановок",
            " Combination after filters = " + number + " !" + "\n" + " Adjust the filters" + "\n" +
                "to have less than 2.000.000 combinations"};
}

LocalizedText tooManyAfterSecondPass() {
    return {"Перестановок осталось\nбольше 1 500   !\nНастройте фильтры.",
            "'Combinations left'more then 1,500 !'configure filters."};
}

LocalizedText wrongForecastDate() {
    return {"Неверно выбрана ДАТА для ПРОГНОЗА", "Wrong for FORECAST DATE"};
}

LocalizedText forecastButtonHint() {
    return {"Обрабатываются все престановки", "All combinations are processed"};
}

LocalizedText stopForecastCaption() {
    return {"стоп", "stop"};
}

LocalizedText stopForecastHint() {
    return {"Остановить прогноз: всё останется как до его начала",
            "Stop the forecast: everything stays as it was before it started"};
}

LocalizedText forecastCancelled() {
    return {"Прогноз остановлен.", "The forecast was stopped."};
}

LocalizedText digitsAndDatesOfAllDrawsFoot() {
    return {"Обрабатываются ЦИФРЫ и ДАТЫ ВСЕХ тиражей.", "Numbers and dates are processed for ALL draws."};
}

LocalizedText statisticsProcessing() {
    return {"Обрабатывается статистика", "Statistics are processed"};
}

LocalizedText statisticsProcessed() {
    return {"Статистика обработана", "Processing of statistics completed"};
}

LocalizedText filterAllSelectedWithoutDate() {
    return {" Фильтр: все выбранные без даты", " Filter: all selected w/o date"};
}

LocalizedText filterAllSelected() {
    return {" Фильтр: ВСЕ ВЫБРАННЫЕ", " Filter: ALL SELECTED"};
}

LocalizedText filterNotSelectedFoot() {
    return {"Фильтр не выбран.", "Filter is not select."};
}

} // namespace quorvex::texts
