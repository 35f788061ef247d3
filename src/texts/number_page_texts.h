#pragma once

#include "texts/caption_and_hint.h"
#include "texts/localized_text.h"

#include <array>
#include <string>
#include <vector>

// The texts of the number page `TabSheet11` and of the additional numbers panel `TForm7`.
namespace quorvex::texts {

// The number page's own buttons; its help image takes `helpImageHint()`.
struct NumberPageTexts {
    CaptionAndHint chooseAll; // `SpeedButton1` "+"
    CaptionAndHint showHits;  // `BitBtn26`, the chart of the chosen numbers' hits
};
const NumberPageTexts& numberPageTexts();
// The hint of the 49 number captions.
LocalizedText numberCaptionHint();

// The panel's window caption, as every showing of the panel sets it.
LocalizedText additionalPanelTitle();
// Captions and hints of the panel, put on it every time it is shown; its help images take
// `helpImageHint()`.
struct AdditionalPanelTexts {
    LocalizedText chosenBox;                       // `GroupBox1`
    LocalizedText playingHeading;                  // `StaticText1`, before the count of chosen numbers
    LocalizedText notPlayingHeading;               // `StaticText2`
    LocalizedText combinationsHeading;             // `Label1`
    LocalizedText combinationsCount;               // `Label2`, before the count
    LocalizedText combinationsTable;               // `Label4`, above the grid
    LocalizedText combinationsTableLimit;          // `Label5`
    LocalizedText clearTableHint;                  // `Image58`
    LocalizedText printTableHint;                  // `Image4`
    CaptionAndHint widen;                          // `Label6` ">>"
    CaptionAndHint smallerDrawsBox;                // `GroupBox2`, the right part
    std::array<LocalizedText, 4> smallerDrawSizes; // `Label7`..`Label10`: 5, 4, 3 and 2 of the chosen
    LocalizedText smallerCombinationsCount;        // `Label12`, before the count
    LocalizedText byHeading;                       // `Label16`
    LocalizedText byCount;                         // `Label17`
    CaptionAndHint combinationsForFilters;         // `BitBtn1`
};
const AdditionalPanelTexts& additionalPanelTexts();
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
