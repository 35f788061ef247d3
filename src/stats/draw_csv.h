#pragma once

#include "app/error.h"
#include "stats/dates.h"
#include "stats/draw_file.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// One row of a draw CSV: "date,n1,..,nk".
struct CsvDraw {
    std::chrono::year_month_day date;
    std::vector<int> numbers; // in drawn order
};

// Reads "date,n1..nk" with its header; dates YYYY-MM-DD or DD.MM.YYYY. A row with a wrong count of numbers,
// a number outside 1..N, a repeated number or a bad date is an Error naming `fileName` and the line.
Result<std::vector<CsvDraw>> parseDrawCsv(std::string_view text, const std::string& fileName,
                                          DrawShape shape);

// The grid rows for the last 50 draws: hidden first field "8", the date in the system's format, numbers.
std::vector<GridRow> gridRowsFromCsv(const std::vector<CsvDraw>& draws, const DateFormat& format);

// The stored draws as CSV with ISO dates, the form parseDrawCsv reads.
std::string drawTableCsv(const DrawTable& table, int kolChisel, const DateFormat& format);

} // namespace quorvex
