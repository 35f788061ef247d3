#include "texts/results_texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quorvex::texts {

std::vector<std::string> resultGridHeadings(Language language, int kolChisel) {
    static constexpr std::array<std::string_view, 7> russian{"Ном.", "1-е", "2-е", "3-е",
                                                             "4-е",  "5-е", "6-е"};
    static constexpr std::array<std::string_view, 7> english{" # ",  "1-st", "2-nd", "3-d",
                                                             "4-th", "5-th", "6-th"};
    const auto& headings = language == Language::Russian ? russian : english;
    const auto count = static_cast<std::size_t>(kolChisel) + 1;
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
    const std::string counts = std::to_string(rows) + " > " + std::to_string(largest);
    return {"Таблица слишком длинная для печати (" + counts +
                " строк). Уменьшите число перестановок фильтрами или ошибками.",
            "The table is too long to print (" + counts +
                " rows). Narrow the combinations down with the filters or the errors."};
}

} // namespace quorvex::texts
