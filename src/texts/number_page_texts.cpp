#include "texts/number_page_texts.h"

#include <string>

namespace quorvex::texts {
namespace {

using enum ControlTextKind;

const LocalizedText helpImageHint{"Помощь + пример", "Help + example"};
const LocalizedText smallerDrawsCaption{" В выбранных числах ищем выигрышных: ",
                                        "Looking for the winning numbers in the selection numbers"};
const LocalizedText combinationsForFiltersCaption{"составить перестановки для  фильтров",
                                                  "up to a combination for filters"};

} // namespace

std::span<const ControlText> numberPageControlTexts() {
    static const ControlText table[] = {
        {"SpeedButton1", Caption, {"+", "+"}},
        {"SpeedButton1", Hint, {"All - On", "All - On"}},
        {"BitBtn26", Caption, {"показать", "chart"}},
        {"BitBtn26", Hint, {"Выбранные числа играют во всех тиражах", "The selected numbers in all draws"}},
        {"Image22", Hint, helpImageHint},
    };
    return table;
}

LocalizedText numberCaptionHint() {
    return {"Выпадение числа в тиражах", "Hits of the number in draws"};
}

LocalizedText additionalPanelTitle() {
    return {"Числа - дополнит. панель", " Numbers - additional "};
}

std::span<const ControlText> additionalPanelControlTexts() {
    static const ControlText table[] = {
        {"GroupBox1", Caption, {"  Выбранные  ДО обработки фильтрами  ", " Before processing filters "}},
        {"StaticText1", Caption, {"Играют (выбраны), всего ", "Play (selected), all"}},
        {"StaticText2", Caption, {"Не играют (не выбраны):", "Do not play (not selected):"}},
        {"Label1", Caption, {"Перестановок из выбранных чисел,  ", "Combinations of the selected numbers"}},
        {"Label2", Caption, {"всего  =>>  ", "all =>> "}},
        {"Label4", Caption, {"Перестановки из выбранных чисел,  ", "Combinations of the selected numbers"}},
        {"Label5", Caption, {"если их меньше 10.000 : ", "if they less then 10.000"}},
        {"Image58", Hint, {"Очистить левую панель", "To clear panel"}},
        {"Image4",
         Hint,
         {"Перестановки - в HTML-страницу для печати", "The combinations to an HTML page for printing"}},
        {"Image55", Hint, helpImageHint},
        {"Label6", Caption, {">>", ">>"}},
        {"Label6",
         Hint,
         {"Открыть или закрыть правую часть панели", "Open or close the right part of the panel"}},
        {"GroupBox2", Caption, smallerDrawsCaption},
        {"GroupBox2", Hint, smallerDrawsCaption},
        {"Label7", Caption, {"5<=>", "5<=>"}},
        {"Label8", Caption, {"4<=>", "4<=>"}},
        {"Label9", Caption, {"3<=>", "3<=>"}},
        {"Label10", Caption, {"2<=>", "2<=>"}},
        {"Label12", Caption, {"перестановок  =>>  ", "combinations  =>>  "}},
        {"Label16", Caption, {"по", "by"}},
        {"Label17", Caption, {"5", "5"}},
        {"BitBtn1", Caption, combinationsForFiltersCaption},
        {"BitBtn1", Hint, combinationsForFiltersCaption},
        {"Image1", Hint, helpImageHint},
    };
    return table;
}

std::vector<std::string> chosenCombinationsHeadings(Language language, int numbersPerDraw) {
    std::vector<std::string> headings =
        language == Language::Russian
            ? std::vector<std::string>{"N п/п", "1-е", "2-е", "3-е", "4-е", "5-е", "6-е"}
            : std::vector<std::string>{"#", "1t", "2d", "3d", "4th", "5th", "6th"};
    headings.resize(static_cast<std::size_t>(numbersPerDraw) + 1);
    return headings;
}

LocalizedText chosenNumbersFilterCaption() {
    return {"Фильтр: -", "Filter: -"};
}

LocalizedText chosenNumbersChartTitle(int lastDraw) {
    const std::string last = std::to_string(lastDraw);
    return {"Выбранные числа играют от тиража с N п/п= 1 до тиража с N п/п= " + last,
            "Selected numbers are in draws from #= 1 until #= " + last};
}

LocalizedText chosenNumbersChartFoot(int lastDraw) {
    const std::string last = std::to_string(lastDraw);
    return {"Горизонталь - N п/п тиражей (1 -:- " + last +
                "), вертикаль - количество попаданий выбранных чисел в тиражах",
            "Horizontal - numbers of draws (1 -:- " + last +
                "), the vertical - the amount of hits for selected numbers in draw"};
}

LocalizedText numberHitsFoot(int number) {
    const std::string text = std::to_string(number);
    return {"Выпадение числа " + text + " в тиражах", "Hits of " + text + " in draws"};
}

LocalizedText fewerThanSixChosen() {
    return {"Чисел выбрано меньше 6-ти !", "Numbers chosen less than 6 !"};
}

} // namespace quorvex::texts
