#pragma once

#include "texts/localized_text.h"

#include <string_view>
#include <vector>

// The import of a draw history beyond its reading: undo, the kept whole history.
namespace quorvex::texts {

LocalizedText importNothingToUndo();
LocalizedText importUndoUnwritable(std::string_view reason);
// The command line's import was given no file.
LocalizedText importFileMissing();
// After a refusal for looking like another lottery's history.
LocalizedText importForceHint();

// ---- The window's import: the preview shown before anything is stored, export and undo ----
LocalizedText importPreviewTitle();
// The open dialog of the history file, its file types (Qt's filter syntax), and the save dialog of export.
LocalizedText importFileDialogTitle();
LocalizedText importFileTypes();
LocalizedText exportFileDialogTitle();
LocalizedText exportFileTypes();
LocalizedText undoImportQuestion();

// The preview's captions, in the order shown; the date order's caption carries the mnemonic of its choice.
LocalizedText importFileCaption();
LocalizedText importEncodingCaption();
LocalizedText importHeaderCaption();
LocalizedText importDateOrderCaption();
LocalizedText importLotteryCaption();
LocalizedText importDrawsCaption();

LocalizedText importHeaderLine(int line);
LocalizedText importNoHeader(int numbersPerDraw);
LocalizedText importDayFirst();
LocalizedText importMonthFirst();
// Every slash date read both ways: day first was taken, and how to take the other order.
LocalizedText importDateOrderGuessed();
// The lottery check passed: `lottery` is the lottery's caption ("6 / 45").
LocalizedText importLotteryFits(const LocalizedText& lottery);
LocalizedText importNoDrawsRead();
// "1989, from 08.11.1986 to 13.12.2025"; the stored ones are the last `stored`.
LocalizedText importDrawCount(int draws, std::string_view first, std::string_view last, int stored);

// What a column of the file holds.
LocalizedText importColumnDate();
LocalizedText importColumnNumber(int number);
LocalizedText importColumnNumbers(int numbersPerDraw);
LocalizedText importColumnIgnored();
LocalizedText importColumnUnknown();

LocalizedText importColumnsBox();
std::vector<LocalizedText> importColumnsHeadings();
LocalizedText importStoredBox(int stored);
// "Date" and the number places 1..numbersPerDraw.
std::vector<LocalizedText> importStoredHeadings(int numbersPerDraw);
LocalizedText importRefusedBox(int lines);
std::vector<LocalizedText> importRefusedHeadings();
// The line of a refusal of the whole file.
LocalizedText importWholeFile();

// What the user may do now: mend the file, confirm another lottery's look, or import.
LocalizedText importMendAndRetry();
LocalizedText importMismatchConfirm();
LocalizedText importReady(int stored);

LocalizedText importAnywayBox();
LocalizedText importButton();
LocalizedText importCancelButton();

} // namespace quorvex::texts
