/*
 * Supplies the wording of the forecast result panel, mostly as Russian and English pairs with the
 * Russian text first. Counts arrive as plain numbers and are turned into text here, so callers
 * pass values and not finished phrases. The functions are independent of each other and can be
 * called in any order; the fixed tables two of them read are constant.
 */
#include "texts/results_texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quorvex::texts {

std::vector<std::string> resultGridHeadings(Language language, int numbersPerDraw) {
    static constexpr std::array<std::string_view, 7> russian{"Ном.", "1-е", "2-е", "3-е",
                                                             "4-е",  "5-е", "6-е"};
    static constexpr std::array<std::string_view, 7> english{" # ",  "1-st", "2-nd", "3-d",
                                                             "4-th", "5-th", "6-th"};
    // Both arrays have the same type and length, so one reference can stand for either and the cut
    // below works for both languages.
    const auto& headings = language == Language::Russian ? russian : english;
    // One more than the drawn numbers, for the running number column: 5 numbers per draw give 6
    // headings, "#" to "5-th".
    const auto count = static_cast<std::size_t>(numbersPerDraw) + 1;
    // The count is capped at the table's 7 entries, so a draw of more than 6 numbers gets 7
    // headings and no read past the end. The views are copied into strings that the caller owns.
    return {headings.begin(),
            headings.begin() + static_cast<std::ptrdiff_t>(std::min(count, headings.size()))};
}

LocalizedText distributionImageHint() {
    return {"Числа в таблице перестановок", "Numbers in the table of combinations"};
}

LocalizedText printRemainingImageHint() {
    return {"Распечатать ВСЕ оставшиеся перестановки для выбранного тиража",
            "Print ALL remaining combinations for the chosen draw"};
}

LocalizedText clearTableImageHint() {
    return {"Очистить таблицу", "Clear the table"};
}

LocalizedText withErrorsCaption() {
    return {"с ошибками", "with errors"};
}

LocalizedText withErrorsHint() {
    return {"onCheck=>> обработка с учетом ошибок", "onCheck=>> processing with errors"};
}

LocalizedText printedPageTooLong(std::int64_t rows, std::int64_t largest) {
    // Built once so that both languages quote the same figures, for example "1200 > 1000". The
    // comparison itself is the caller's: nothing here checks that `rows` exceeds `largest`.
    const std::string counts = std::to_string(rows) + " > " + std::to_string(largest);
    return {"Таблица слишком длинная для печати (" + counts +
                " строк). Уменьшите число перестановок фильтрами или ошибками.",
            "The table is too long to print (" + counts +
                " rows). Narrow the combinations down with the filters or the errors."};
}

// Each count has its own entry because the Russian numeral ending changes with the number: "2-мя"
// but "5-ю".
LocalizedText withWinnersCaption(int winners) {
    static const std::array<LocalizedText, 5> captions{{
        {"с 2-мя выигрышными", "with 2 winners"},
        {"с 3-мя выигрышными", "with 3 winners"},
        {"с 4-мя выигрышными", "with 4 winners"},
        {"с 5-ю выигрышными", "with 5 winners"},
        {"с 6-ю выигрышными", "with 6 winners"},
    }};
    // The table starts at 2 winners, so 2 reads entry 0 and 6 reads entry 4. Anything outside 2..6
    // makes `at` throw `std::out_of_range`; 1 becomes a huge index after the cast and throws too.
    return captions.at(static_cast<std::size_t>(winners - 2));
}

LocalizedText combinationsInGame(std::optional<std::int64_t> count) {
    // Tests whether a count is present, not whether it is nonzero: a known count of 0 still prints
    // "0", and only an unknown one leaves the place after the colon empty.
    const std::string number = count ? std::to_string(*count) : "";
    return {"Перестановок в игре: " + number, "Combinations in the game: " + number};
}

LocalizedText errorThreshold(int errorsListed) {
    const std::string number = std::to_string(errorsListed);
    return {"Ош.=> " + number, "Err.=> " + number};
}

LocalizedText forecastDrawCheckCaption(int numbersPerDraw) {
    return {"Проверяем, есть- ли 6-ка на дату прогноза для заданной фокусировки фильтров",
            "Check whether there is " + std::to_string(numbersPerDraw) +
                " winner numbers for the forecast date and for a given filter-s focus"};
}

LocalizedText forecastDrawFoundCaption(bool found, int numbersPerDraw) {
    const std::string number = std::to_string(numbersPerDraw);
    if (found) {
        return {"Есть " + number + "выигрышных шаров на дату прогноза",
                "There are " + number + "winning balls on the date of the forecast"};
    }
    return {"Нет " + number + "выигрышных шаров на дату прогноза",
            "Not " + number + "winning balls on the date of the forecast"};
}

LocalizedText backTestFoot() {
    return {"Как оставшиеся перестановки сыграли бы во всех тиражах",
            "As the remaining combinations would have played in all draws"};
}

LocalizedText distributionNoData() {
    return {"Нет данных", "Not information"};
}

LocalizedText distributionFilterCaption() {
    return {"Фильтр: ?", "Filter: ?"};
}

LocalizedText distributionTitle() {
    return {"Обработка таблицы перестановок после фильтров",
            "Processing table of combinations after the filters"};
}

LocalizedText distributionFoot() {
    return {"Распределение чисел в перестановках после всех фильтров",
            "The distribution of the numbers in the combinations after all filters"};
}

LocalizedText itogTableEmpty() {
    return {"Таблица пустая !", "The table is empty !"};
}

// The 500 is part of the wording and is compared with nothing here, so a caller that changes its
// limit has to change both texts as well.
LocalizedText itogTableQuestion() {
    return {"Количество вариантов > 500 ! Выводить на печать ?",
            "The quantity of combinations > 500! Print?"};
}

} // namespace quorvex::texts
