#include "texts/forecast_texts.h"

namespace quorvex::texts {

LocalizedText tooFewDrawsForForecast() {
    return {"  Тиражей в статистике\r\n  ДОЛЖНО БЫТЬ БОЛЬШЕ 15-ти,\r\n\r\n  ДОПОЛНИТЕ СТАТИСТИКУ ТИРАЖЕЙ",
            "Draws in the statistics\r\nMust be greater than 15 \r\n\r\nUPDATE STATISTICS of DRAWS"};
}

LocalizedText forecastDateTooEarly() {
    return {" В режиме ПРОГНОЗ\r\n обрабатываются тиражи, начиная с 13-го",
            "In the mode FORECAST\r\ndraws are processed starting with the #13th"};
}

LocalizedText unchosenNumbersQuestion(std::string_view list) {
    return {"Не играют числа: \n" + std::string(list) + "\n" + "Это правильно ?",
            "The numbers do not play: \n" + std::string(list) + "\n" + "Is that right?"};
}

LocalizedText forecastStopped() {
    return {"Обработка остановлена.\r\nПерестановок НЕ осталось !!!\r\nИзмените параметры ВЫДЕЛЕННОГО "
            "фильтра\r\nили исключите ВЫДЕЛЕННЫЙ фильтр из обработки.",
            "Processing stopped.\r\nCombinations do not remain!\r\nLet change the parameters of a selected "
            "filter\r\nor exclude this filter from processing."};
}

LocalizedText tooManyAfterFirstPass(std::int64_t count) {
    const std::string number = std::to_string(count);
    return {" Перестановок после фильтров = " + number + " !" + "\r\n" + " Настройте фильтры так," + "\r\n" +
                " чтобы осталось меньше 2.000.000 перестановок",
            " Combination after filters = " + number + " !" + "\r\n" + " Adjust the filters" + "\r\n" +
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
