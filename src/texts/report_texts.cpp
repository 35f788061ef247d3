/*
 * Builds the Russian and English wording of the printable pages as `LocalizedText` pairs, Russian
 * first. The functions keep no state, and the draw table title is built on top of its product
 * line, so a change to that line shows up in both.
 */
#include "texts/report_texts.h"

#include <string>

namespace quorvex::texts {

LocalizedText reportYearMark() {
    return {"г., ", "y., "};
}

LocalizedText drawTablePageProduct(std::string_view lottery) {
    // The view is copied into a string because `+` does not join a literal with a `string_view`;
    // the name goes in unchanged, without any escaping.
    const std::string name(lottery);
    return {"Quorvex - Лото " + name, "Quorvex - Lotto " + name};
}

LocalizedText drawTablePageTitle(std::string_view lottery) {
    LocalizedText title = drawTablePageProduct(lottery);
    title.ru += ". Таблица тиражей";
    title.en += ". Table of draws";
    return title;
}

LocalizedText drawTablePageHeading() {
    return {"Таблица тиражей.", "Table of the draws."};
}

LocalizedText remainingPageHeading() {
    return {"Quorvex-лото 5.6.2.", "Quorvex-Lotto 5.6.2."};
}

LocalizedText remainingPageTitle() {
    return {"Quorvex-лото 5.6.2. Результат работы фильтров.",
            "Quorvex-Lotto 5.6.2. The result of the filters."};
}

LocalizedText remainingPageSubject() {
    return {"Результат работы всех включенных фильтров.", "The result of the all selected filters."};
}

LocalizedText remainingPageNoneLeft() {
    return {"Не осталось ни одной перестановки.", "No combination is left."};
}

LocalizedText remainingPageTooManyLeft() {
    return {"Перестановок осталось слишком много для списка: настройте фильтры.",
            "Too many combinations are left to list them: configure the filters."};
}

LocalizedText forecastForCaption() {
    return {"Прогноз на ", "Forecast for "};
}

} // namespace quorvex::texts
