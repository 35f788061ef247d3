#pragma once

#include "draws/draw_csv.h"
#include "texts/localized_text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvex {

// What the window shows of a history file before it is imported, every text in both languages, so the
// preview only lays it out and a language switch needs no second reading.
struct ImportPreview {
    struct Column {
        std::string name; // as the file writes it
        LocalizedText holds;
    };
    struct RefusedLine {
        LocalizedText line; // the number, or "whole file" for a refusal of the file itself
        LocalizedText reason;
    };

    DrawCsvReading reading; // what Session::importDraws is given
    std::string fileName;
    std::string filePath;
    std::string encoding;
    LocalizedText header;
    std::vector<Column> columns;
    DateOrder dateOrder = DateOrder::DayFirst;
    // Empty unless the order was guessed.
    LocalizedText dateOrderNote;
    LocalizedText lotteryCheck;
    LocalizedText drawCount;
    // The draws as the import stores them (the file's last 50, oldest first): the date as the draw grid
    // writes it, then the numbers.
    std::vector<std::vector<std::string>> storedDraws;
    std::vector<RefusedLine> refused;
    LocalizedText verdict;

    bool hasProblems() const { return !reading.problems.empty(); }
    bool lotteryMismatch() const { return reading.lotteryMismatch.has_value(); }
    bool mayImport(bool force) const { return !reading.refusal(force).has_value(); }
};

// The preview of `reading`, a reading of `file` for the lottery `shape`; dates as the draw grid writes them.
ImportPreview importPreview(DrawCsvReading reading, const std::filesystem::path& file, DrawShape shape,
                            const DateFormat& format);

} // namespace quorvex
