#pragma once

#include "base/error.h"
#include "draws/csv_columns.h"
#include "draws/dates.h"
#include "draws/draw_file.h"
#include "draws/history_dates.h"
#include "draws/text_encoding.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// One draw of a draw CSV.
struct CsvDraw {
    std::chrono::year_month_day date;
    std::vector<int> numbers; // in drawn order: n1..nk
    int line = 0;             // the line of the file it was read from
};

// Far above any real history (the longest shipped one is 250 KB); a larger file is refused unread.
inline constexpr std::uintmax_t largestDrawCsvBytes = 20u << 20;

// What the reader of a history file is told besides the text.
struct DrawCsvOptions {
    DrawShape shape;
    // Given (`--date-order`): every slash date is read this way. Not given: decided from the file.
    std::optional<DateOrder> dateOrder = std::nullopt;
    // Take a history that looks like another lottery's (`--force`).
    bool force = false;
    std::chrono::year_month_day today = localToday();
};

// Everything the import preview shows and the import decides on. Reading never fails: a file that cannot be
// imported says why in `problems` (and `lotteryMismatch`).
struct DrawCsvReading {
    std::vector<CsvDraw> draws; // every draw read, oldest first
    TextEncoding encoding = TextEncoding::Utf8;
    int headerLine = 0; // 0: no header, every line read as one date and k numbers
    std::vector<CsvColumn> columns;
    DateOrder dateOrder = DateOrder::DayFirst;
    // Every slash date read both ways, so day first was taken: the preview and the messages say so.
    bool dateOrderGuessed = false;
    // Every line refused, in line order, and refusals of the whole file (line 0). Any of them refuses the
    // import; the stored draws are then left as they are.
    std::vector<Error> problems;
    // The numbers never reach the top of the lottery's range although chance says they would ("looks like a
    // 6 of 42 history"). Refuses the import unless forced.
    std::optional<Error> lotteryMismatch;
    // The figures of that check: the highest number read, and the chance that as many fair draws of the
    // lottery never go above it.
    int highestNumber = 0;
    double chanceOfNoHigher = 1;

    // The first problem, else the mismatch unless `force`: what refuses the import. Nothing when it may go
    // on.
    std::optional<Error> refusal(bool force) const;
};

// Reads a draw history as players get it from operators and aggregators (see the README's "Importing
// draws" for the shapes taken).
DrawCsvReading readDrawHistory(std::string_view bytes, const std::string& fileName,
                               const DrawCsvOptions& options);

// readDrawHistory of a file: one larger than largestDrawCsvBytes, a folder or a missing file is a problem of
// line 0, unread.
DrawCsvReading readDrawHistoryFile(const std::filesystem::path& file, const DrawCsvOptions& options);

// The draws of an acceptable history, or what refuses it (the mismatch counts unless forced).
Result<std::vector<CsvDraw>> parseDrawCsv(std::string_view text, const std::string& fileName, DrawShape shape,
                                          std::chrono::year_month_day today = localToday());
Result<std::vector<CsvDraw>> readDrawCsv(const std::filesystem::path& file, DrawShape shape,
                                         std::chrono::year_month_day today = localToday());

// Our own plain CSV of a history: the header "date,n1..nk", ISO dates, LF line ends. readDrawHistory reads it
// back as the same draws.
std::string historyCsv(const std::vector<CsvDraw>& draws, int numbersPerDraw);

// "n1,n2,...,nk": the number columns of a draw CSV, also the header of the forecast's combination list.
std::string numberColumnsHeader(int numbersPerDraw);

// The grid rows for the last 50 draws: hidden first field "8", the date in the system's format, numbers.
std::vector<GridRow> gridRowsFromCsv(const std::vector<CsvDraw>& draws, const DateFormat& format);

// The stored draws as CSV with ISO dates, the form parseDrawCsv reads.
std::string drawTableCsv(const DrawTable& table, int numbersPerDraw);

} // namespace quorvex
