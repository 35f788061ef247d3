#pragma once

#include "base/error.h"
#include "draws/dates.h"
#include "draws/draw_file.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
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

// Reads a draw history as spreadsheets and lottery sites write it, oldest draw first whatever the file's
// order. The first line is a header naming `date` and n1..nk in any order and case; other columns are
// ignored. Fields are separated by ",", ";" or a tab, whichever the header uses most, and may be quoted; a
// UTF-8 byte-order mark and CRLF line ends are fine. Dates are YYYY-MM-DD, D.M.YYYY or D/M/YYYY with one
// or two digit days and months: slash dates are day first, and a slash date that only reads month first
// refuses the file. Refused, naming `fileName`, the line and the column: a row without the header's
// columns, a bad date, a date after `today`, two draws on one date, a number outside 1..N, a repeated
// number, and a file of fewer draws than a forecast needs.
Result<std::vector<CsvDraw>> parseDrawCsv(std::string_view text, const std::string& fileName, DrawShape shape,
                                          std::chrono::year_month_day today = localToday());

// parseDrawCsv of a file, which is refused before reading when larger than largestDrawCsvBytes.
Result<std::vector<CsvDraw>> readDrawCsv(const std::filesystem::path& file, DrawShape shape,
                                         std::chrono::year_month_day today = localToday());

// "n1,n2,...,nk": the number columns of a draw CSV, also the header of the forecast's combination list.
std::string numberColumnsHeader(int kolChisel);

// The grid rows for the last 50 draws: hidden first field "8", the date in the system's format, numbers.
std::vector<GridRow> gridRowsFromCsv(const std::vector<CsvDraw>& draws, const DateFormat& format);

// The stored draws as CSV with ISO dates, the form parseDrawCsv reads.
std::string drawTableCsv(const DrawTable& table, int kolChisel, const DateFormat& format);

} // namespace quorvex
