#pragma once

#include "texts/localized_text.h"

#include <string_view>

// The words of the HTML pages written for printing and of the messages around them. The pages' markup
// stays with their writer; the lottery name and dates they get here are already fit for a page.
namespace quorvex::texts {

// The year mark between the date and the time of the print stamp.
LocalizedText reportYearMark();

// The draw table page.
LocalizedText drawTablePageProduct(std::string_view lottery);
LocalizedText drawTablePageTitle(std::string_view lottery);
LocalizedText drawTablePageHeading();

// The page of the remaining combinations of a forecast.
LocalizedText remainingPageHeading();
LocalizedText remainingPageTitle();
LocalizedText remainingPageSubject();
// Where the table would stand when the forecast lists nothing.
LocalizedText remainingPageNoneLeft();
LocalizedText remainingPageTooManyLeft();
LocalizedText forecastForCaption(); // followed by the forecast date

// The page of the chosen numbers' combinations and the panel's messages around it are Russian in both
// languages.
inline constexpr std::string_view chosenPageProduct =
    "Quorvex-лото 6х45.2.1"; // Cyrillic "х" between 6 and 45
inline constexpr std::string_view chosenPageSubject = "Перестановки из выбранных чисел.";
inline constexpr std::string_view chosenPageHeading = "Перестановки из ВЫБРАННЫХ чисел для прогноза на ";
inline constexpr std::string_view chosenCombinationsEmpty = "Таблица пустая !";
inline constexpr std::string_view chosenCombinationsQuestion =
    "Количество перестановок > 500 ! Выводить на печать ?";

} // namespace quorvex::texts
