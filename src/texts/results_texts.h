#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The captions and hints of the forecast result panel that the listing's own texts do not cover, in both
// languages.
namespace quorvex::texts {

// The heading row of the result grid `StringGrid3`: the running number and one heading per drawn number.
std::vector<std::string> resultGridHeadings(Language language, int numbersPerDraw);

LocalizedText distributionImageHint();   // Image126
LocalizedText printRemainingImageHint(); // Image32
LocalizedText clearTableImageHint();     // Image58
LocalizedText withErrorsCaption();       // CheckBox355
LocalizedText withErrorsHint();
// Image32 on a grid longer than the longest printed page.
LocalizedText printedPageTooLong(std::int64_t rows, std::int64_t largest);

// The labels that list the combinations with 2..6 winners.
LocalizedText withWinnersCaption(int winners);
// "Перестановок в игре: " + count; the count is left out while unknown.
LocalizedText combinationsInGame(std::optional<std::int64_t> count);
LocalizedText errorThreshold(int errorsListed); // "Ош.=> " + errorsListed
LocalizedText forecastDrawCheckCaption(int numbersPerDraw);
LocalizedText forecastDrawFoundCaption(bool found, int numbersPerDraw);
LocalizedText backTestFoot();
LocalizedText distributionNoData();
LocalizedText distributionFilterCaption();
LocalizedText distributionTitle();
LocalizedText distributionFoot();
LocalizedText itogTableEmpty();
LocalizedText itogTableQuestion();

} // namespace quorvex::texts
