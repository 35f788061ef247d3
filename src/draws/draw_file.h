#pragma once

#include "base/error.h"
#include "draws/dates.h"
#include "draws/draw_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The lottery a draw file belongs to: draws hold `kolChisel` numbers out of 1..maxChislo.
struct DrawShape {
    int kolChisel = 6;
    int maxChislo = 45;
};

// bd/<nameLotery>/bd_statist/bd_statist.txt below the program folder.
std::filesystem::path drawFilePath(const std::filesystem::path& papkaProgrammy, std::string_view nameLotery);

// Reads the scrambled lines into a draw table (at most the first 50 lines). A damaged line stops the
// load with an Error naming `fileName` and the line.
Result<DrawTable> parseDrawFile(std::string_view bytes, const std::string& fileName, DrawShape shape,
                                const DateFormat& format);
Result<DrawTable> loadDrawTable(const std::filesystem::path& path, DrawShape shape, const DateFormat& format);

// A grid row: columns 1 .. kolChisel + 2 (hidden first field, date in the system format, the numbers).
using GridRow = std::vector<std::string>;

// The file bytes for the last 50 of `rows`: each line first field; date as DD.MM.YYYY; numbers, every field
// closed by ";", scrambled, CR LF after each line. The Error's line is the grid row.
Result<std::string> drawFileFromGridRows(const std::vector<GridRow>& rows, int kolChisel,
                                         const DateFormat& format);
Status writeDrawTableFromGrid(const std::filesystem::path& path, const std::vector<GridRow>& rows,
                              int kolChisel, const DateFormat& format);

// The file bytes for pasted lines NUMBER-DATE-N1-..-Nk: stored as "8;DATE;N1;..;Nk;8;" with the date turned
// into DD.MM.YYYY, last 50 lines kept.
Result<std::string> drawFileFromImportLines(const std::vector<std::string>& lines, int kolChisel,
                                            const DateFormat& format);
Status writeDrawTableFromImportLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                                     int kolChisel, const DateFormat& format);

} // namespace quorvex
