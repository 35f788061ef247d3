#pragma once

#include "draws/dates.h"
#include "texts/localized_text.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The HTML pages written for printing: the draw table, the remaining combinations of a forecast and the
// combinations of the chosen numbers. Each generator returns the file's bytes in Windows-1251 (the pages
// declare that charset), CR LF after every line; the caller writes them and opens them.
namespace quorvex {

inline constexpr std::string_view drawTablePageFileName = "statistica.html";
inline constexpr std::string_view remainingCombinationsPageFileName = "itog_table.html";
inline constexpr std::string_view chosenCombinationsPageFileName = "var_q-v_6x45.html";

// Text the program did not write itself (grid cells, dates, names, anything typed or read from a file) as it
// must stand in a page: & < > " ' become entities, so it shows as typed and never as markup.
std::string htmlEscaped(std::string_view text);

// A grid as text, row 0 the header row, column 0 the running number.
using ReportGrid = std::vector<std::vector<std::string>>;

// When the page was printed: today's date in the system's short date format and the time of day.
struct PrintStamp {
    std::string date;
    std::string time; // HH:MM:SS
};
PrintStamp printStampNow(const DateFormat& format);

// A combinations grid with nothing in the first two cells of its first data row holds no combination:
// the page is not written.
bool reportGridEmpty(const ReportGrid& grid);

// `statistica.html` from the draw grid `StringGrid1`: every row, header first, every column but the hidden
// first field (column 1).
std::string drawTablePage(const ReportGrid& drawGrid, std::string_view lotteryName, Language language,
                          const PrintStamp& stamp);

// `itog_table.html` from the result grid. Data cells whose text is one of `forecastDrawNumbers` (the number
// cells of the forecast draw, empty when it is not a stored draw) are set in bold and larger.
std::string remainingCombinationsPage(const ReportGrid& resultGrid, std::string_view forecastDate,
                                      std::span<const std::string> forecastDrawNumbers, Language language,
                                      const PrintStamp& stamp);

// `itog_table.html` of a forecast that lists no combination: `notice` says why, where the table would be.
std::string remainingCombinationsNotice(std::string_view forecastDate, std::string_view notice,
                                        Language language, const PrintStamp& stamp);

// `var_q-v_6x45.html` from the grid of the additional numbers panel, in Russian whatever the language.
// Data cells whose text is one of `forecastDrawNumbers` are set in bold.
std::string chosenCombinationsPage(const ReportGrid& panelGrid, std::string_view forecastDate,
                                   std::span<const std::string> forecastDrawNumbers, const PrintStamp& stamp);

// The panel's page asks before printing a grid of more than 500 rows, the header row included.
bool chosenCombinationsQuestionNeeded(int gridRowCount);

} // namespace quorvex
