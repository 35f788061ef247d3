#pragma once

#include "texts/localized_text.h"

#include <string_view>

// The captions, hints and messages of the draw table group `GroupBox3` and its editing panel `GroupBox6`,
// in both languages.
namespace quorvex::texts {

// Messages.
LocalizedText drawAddedNotice();        // after "добавить": save the new version
LocalizedText gridFewerThan15Rows();    // "сохранить" with fewer than 14 draw rows in the grid
LocalizedText panelTooFewLines();       // the panel's "сохранить" with 13 lines or fewer
LocalizedText gridNotMoreThan14Draws(); // the filled rows end at 14 or earlier
LocalizedText gridCellError();          // an empty or malformed cell
LocalizedText panelInvalidCharacter();  // a character other than digits, "-", ".", "/", "\"
LocalizedText panelLineFormat(int numbersPerDraw); // the wrong count of "-"
// A drawn number of a panel line that is empty, not a number, or outside 1..highestNumber.
LocalizedText panelBadNumber(std::string_view number, int highestNumber);
// `line` counted from 1, as the player sees the panel.
LocalizedText panelFutureDate(int line);
LocalizedText panelSameDate(int line, int earlierLine);
// Added to the saved message when the panel's lines were not oldest first.
LocalizedText panelSortedOldestFirst();
// An empty grid row with draws after it: saving would cut the table there.
LocalizedText gridEmptyRow(int row);
// A draw of the grid (row) or of the editing panel (line, counted from 1) holding `number` twice.
LocalizedText repeatedNumber(int row, int number);

// Group captions.
LocalizedText drawTableGroupCaption(); // GroupBox3
LocalizedText editingPanelCaption();   // GroupBox6

// The three lines of the editing panel that explain its format.
LocalizedText panelFormatCaption();
LocalizedText panelNewLineCaption();
LocalizedText panelLimitCaption();

// Captions and hints of the controls.
LocalizedText addDrawCaption(); // Label7
LocalizedText addDrawHint();
LocalizedText saveGridCaption();  // Label2
LocalizedText saveGridHint();     // Label2, Image10
LocalizedText editTableCaption(); // Label1
LocalizedText editTableHint();
LocalizedText printTableCaption(); // Label3
LocalizedText printTableHint();    // Label3, Image30
LocalizedText reverseLinesHint();  // BitBtn300 "R"
LocalizedText savePanelCaption();  // BitBtn301
LocalizedText savePanelHint();
LocalizedText closePanelCaption(); // Label29
LocalizedText closePanelHint();
LocalizedText panelHelpHint(); // Image59

} // namespace quorvex::texts
