#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <string>
#include <vector>

// The captions and hints of the forecast result panel that the listing's own texts do not cover, in both
// languages.
namespace quorvex::texts {

// The heading row of the result grid `StringGrid3`: the running number and one heading per drawn number.
std::vector<std::string> resultGridHeadings(Language language, int kolChisel);

LocalizedText distributionImageHint();   // Image126
LocalizedText printRemainingImageHint(); // Image32
LocalizedText clearTableImageHint();     // Image58
LocalizedText withErrorsCaption();       // CheckBox355
LocalizedText withErrorsHint();
// Image32 on a grid longer than the longest printed page.
LocalizedText printedPageTooLong(std::int64_t rows, std::int64_t largest);

} // namespace quorvex::texts
