/*
 * Supplies the Russian and English wording of the numbers page and its additional panel. The fixed
 * captions and hints sit in two structures, each built on first use and then shared by const
 * reference. Chart titles and feet that name a draw or a number are composed on each call, and the
 * headings of the combinations table are returned for one language only.
 */
#include "texts/number_page_texts.h"

#include <string>

namespace quorvex::texts {
namespace {

AdditionalPanelTexts buildAdditionalPanelTexts() {
    // These two texts are named because each serves below as both caption and hint, which keeps
    // the two identical.
    const LocalizedText smallerDraws{" В выбранных числах ищем выигрышных: ",
                                     "Looking for the winning numbers in the selection numbers"};
    const LocalizedText combinationsForFilters{"составить перестановки для  фильтров",
                                               "up to a combination for filters"};
    AdditionalPanelTexts texts;
    texts.chosenBox = {"  Выбранные  ДО обработки фильтрами  ", " Before processing filters "};
    texts.playingHeading = {"Играют (выбраны), всего ", "Play (selected), all"};
    texts.notPlayingHeading = {"Не играют (не выбраны):", "Do not play (not selected):"};
    texts.combinationsHeading = {"Перестановок из выбранных чисел,  ",
                                 "Combinations of the selected numbers"};
    texts.combinationsCount = {"всего  =>>  ", "all =>> "};
    texts.combinationsTable = {"Перестановки из выбранных чисел,  ", "Combinations of the selected numbers"};
    // The limit is only worded here; nothing in this code enforces it.
    texts.combinationsTableLimit = {"если их меньше 10.000 : ", "if they less then 10.000"};
    texts.clearTableHint = {"Очистить левую панель", "To clear panel"};
    texts.printTableHint = {"Перестановки - в HTML-страницу для печати",
                            "The combinations to an HTML page for printing"};
    texts.widen = {{">>", ">>"},
                   {"Открыть или закрыть правую часть панели", "Open or close the right part of the panel"}};
    texts.smallerDrawsBox = {smallerDraws, smallerDraws};
    // The sizes run downwards, so the entry at index i shows 5 - i: index 0 is 5 and index 3 is 2.
    texts.smallerDrawSizes = {LocalizedText{"5<=>", "5<=>"}, LocalizedText{"4<=>", "4<=>"},
                              LocalizedText{"3<=>", "3<=>"}, LocalizedText{"2<=>", "2<=>"}};
    texts.smallerCombinationsCount = {"перестановок  =>>  ", "combinations  =>>  "};
    texts.byHeading = {"по", "by"};
    texts.byCount = {"5", "5"};
    texts.combinationsForFilters = {combinationsForFilters, combinationsForFilters};
    return texts;
}

} // namespace

const NumberPageTexts& numberPageTexts() {
    // Filled by position, unlike the panel's structure, so the entries must follow the order in
    // which NumberPageTexts declares its fields. Each entry is a caption pair followed by a hint
    // pair.
    static const NumberPageTexts texts{
        {{"+", "+"}, {"All - On", "All - On"}},
        {{"показать", "chart"},
         {"Выбранные числа играют во всех тиражах", "The selected numbers in all draws"}},
    };
    return texts;
}

LocalizedText numberCaptionHint() {
    return {"Выпадение числа в тиражах", "Hits of the number in draws"};
}

LocalizedText additionalPanelTitle() {
    return {"Числа - дополнит. панель", " Numbers - additional "};
}

const AdditionalPanelTexts& additionalPanelTexts() {
    static const AdditionalPanelTexts texts = buildAdditionalPanelTexts();
    return texts;
}

// One leading column plus one per number, cut from the row for six: 5 numbers leave 6 headings and
// 6 leave all 7. A count above 6 would add empty headings.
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

// The range starts at draw 1 and names lastDraw as its end: 250 gives "from #= 1 until #= 250".
// Zero isn't treated specially and would read "from #= 1 until #= 0".
LocalizedText chosenNumbersChartTitle(int lastDraw) {
    const std::string last = std::to_string(lastDraw);
    return {"Выбранные числа играют от тиража с N п/п= 1 до тиража с N п/п= " + last,
            "Selected numbers are in draws from #= 1 until #= " + last};
}

// Describes both axes, with the same range of draws as the title. Pass both functions the same
// lastDraw, or title and foot will disagree.
LocalizedText chosenNumbersChartFoot(int lastDraw) {
    const std::string last = std::to_string(lastDraw);
    return {"Горизонталь - N п/п тиражей (1 -:- " + last +
                "), вертикаль - количество попаданий выбранных чисел в тиражах",
            "Horizontal - numbers of draws (1 -:- " + last +
                "), the vertical - the amount of hits for selected numbers in draw"};
}

// Names the number itself, where numberCaptionHint() speaks of numbers in general: 7 gives "Hits
// of 7 in draws".
LocalizedText numberHitsFoot(int number) {
    const std::string text = std::to_string(number);
    return {"Выпадение числа " + text + " в тиражах", "Hits of " + text + " in draws"};
}

// The threshold of six is fixed in the wording and doesn't follow the lottery's count of numbers
// per draw.
LocalizedText fewerThanSixChosen() {
    return {"Чисел выбрано меньше 6-ти !", "Numbers chosen less than 6 !"};
}

} // namespace quorvex::texts
