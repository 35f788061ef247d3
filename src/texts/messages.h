#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reasons and notices of the core, in both languages. Every text the core hands to a window or to the
// command line comes from here.
namespace quorvex::texts {

// The line number of a problem, put between the file name and the reason.
LocalizedText atLine(int line);

LocalizedText fileMissing();
LocalizedText fileUnreadable();
LocalizedText fileUnwritable(std::string_view why);
LocalizedText fileTooLarge(std::uintmax_t size, std::uintmax_t maxBytes);
// A folder, or a device or pipe, where a file belongs: said as such, not as "file not found".
LocalizedText fileIsFolder();
LocalizedText fileNotRegular();
LocalizedText datIniEmpty();
LocalizedText datIniLength(std::string_view line);
LocalizedText datIniNotDigits(std::string_view line);
LocalizedText datIniUnknownKind(std::string_view line);
LocalizedText datIniUnknownLanguage(std::string_view line);
LocalizedText unknownLottery(std::string_view name);

LocalizedText drawTooFewFields(int found, int expected);
LocalizedText drawBadDate(std::string_view text);
LocalizedText drawNotANumber(int field, std::string_view text);
LocalizedText drawNumberOver255(int field, std::string_view text);
LocalizedText drawNumberOutsideLottery(int field, int number, int highestNumber);
LocalizedText drawNumberRepeated(int field, int number);

LocalizedText importLineFormat(int numbersPerDraw);
LocalizedText importLineBadDate(std::string_view text);

LocalizedText notEnoughMemory();

LocalizedText filterBaseNotANumber(std::string_view text);
LocalizedText filterNotInThisLottery(int filter);
LocalizedText filterBandNotANumber(std::string_view text);
LocalizedText focusFileTooShort(int lines);
LocalizedText focusFileBadDate(std::string_view text);

// The data folder is held by another program: the folder and the holder (program, process and, when it is
// another machine, its host) are named. An empty `program` is a holder whose lock file cannot be read.
LocalizedText dataFolderInUse(std::string_view folder, std::string_view program, long long pid,
                              std::string_view otherHost);

// "Таблица тиражей сохранена, программа будет перезагружена" after the grid writer.
LocalizedText drawTableSavedFromGrid();
// The same notice after the import writer (its English wording differs by one word).
LocalizedText drawTableSavedFromImport();

} // namespace quorvex::texts
