#pragma once

#include "base/error.h"
#include "draws/dates.h"
#include "draws/draw_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The lottery a draw file belongs to: draws hold `numbersPerDraw` numbers out of 1..highestNumber.
struct DrawShape {
    int numbersPerDraw = 6;
    int highestNumber = 45;
};

// bd/<lotteryName>/bd_statist/bd_statist.txt below the program folder.
std::filesystem::path drawFilePath(const std::filesystem::path& dataFolder, std::string_view lotteryName);

// Reads the scrambled lines into a draw table (at most the first 50 lines). A damaged line stops the
// load with an Error naming `fileName` and the line.
Result<DrawTable> parseDrawFile(std::string_view bytes, const std::string& fileName, DrawShape shape);
Result<DrawTable> loadDrawTable(const std::filesystem::path& path, DrawShape shape);

// A grid row: columns 1 .. numbersPerDraw + 2 (hidden first field, date in the system format, the numbers).
using GridRow = std::vector<std::string>;

// A stored draw as the grid shows it: first field, date in `format`, the numbers.
GridRow gridRowOf(const Draw& draw, int numbersPerDraw, const DateFormat& format);

// The file bytes for the last 50 of `rows`: each line first field; date as DD.MM.YYYY; numbers, every field
// closed by ";", scrambled, CR LF after each line. The Error's line is the grid row.
Result<std::string> drawFileFromGridRows(const std::vector<GridRow>& rows, int numbersPerDraw,
                                         const DateFormat& format);
Status writeDrawTableFromGrid(const std::filesystem::path& path, const std::vector<GridRow>& rows,
                              int numbersPerDraw, const DateFormat& format);

// The file bytes for pasted lines NUMBER-DATE-N1-..-Nk: stored as "8;DATE;N1;..;Nk;8;" with the date turned
// into DD.MM.YYYY, last 50 lines kept.
Result<std::string> drawFileFromImportLines(const std::vector<std::string>& lines, int numbersPerDraw,
                                            const DateFormat& format);
Status writeDrawTableFromImportLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                                     int numbersPerDraw, const DateFormat& format);

} // namespace quorvex
