#pragma once

#include "texts/localized_text.h"
#include "texts/main_window_texts.h"

#include <span>
#include <string>
#include <vector>

// The texts of the number page `TabSheet11` and of the additional numbers panel `TForm7`.
namespace quorvex::texts {

// Captions and hints of the number page's own controls.
std::span<const ControlText> numberPageControlTexts();
// The hint of the 49 number captions.
LocalizedText numberCaptionHint();

// The panel's window caption, as every showing of the panel sets it.
LocalizedText additionalPanelTitle();
// Captions and hints of the panel, applied every time it is shown.
std::span<const ControlText> additionalPanelControlTexts();
// Row 0 of the panel's grid `StringGrid1`: the running number and numbersPerDraw numbers.
std::vector<std::string> chosenCombinationsHeadings(Language language, int numbersPerDraw);

// The chart of the chosen numbers' hits over the draws 1..lastDraw (`BitBtn26`).
LocalizedText chosenNumbersFilterCaption(); // `StaticText4`
LocalizedText chosenNumbersChartTitle(int lastDraw);
LocalizedText chosenNumbersChartFoot(int lastDraw);
// The chart foot of one number's hits.
LocalizedText numberHitsFoot(int number);
// The forecast refuses a choice of fewer than six numbers.
LocalizedText fewerThanSixChosen();

} // namespace quorvex::texts
