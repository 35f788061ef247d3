// The draw statistics file: whatever it holds, a load ends in a table or in an error naming the line, and a
// table read from it survives being written by the grid writer and read again.
#include "fuzz_support.h"

#include "draws/draw_file.h"

using namespace quorvex;

namespace {

std::vector<GridRow> gridRowsOf(const DrawTable& table, int kolChisel) {
    std::vector<GridRow> rows;
    for (int row = 1; row <= table.kolTirazzey; ++row) {
        GridRow cells;
        for (int column = 1; column <= kolChisel + 2; ++column) {
            cells.push_back(table.cell(row, column));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

void requireSameWrittenColumns(const DrawTable& read, const DrawTable& reread, int kolChisel) {
    fuzz::require(reread.kolTirazzey == read.kolTirazzey, "the draw count survives a round trip");
    for (int row = 1; row <= read.kolTirazzey; ++row) {
        for (int column = 1; column <= kolChisel + 2; ++column) {
            fuzz::require(reread.cell(row, column) == read.cell(row, column),
                          "every cell survives a round trip");
        }
    }
    fuzz::require(reread.arr_RanzzirStatistika == read.arr_RanzzirStatistika,
                  "the ranked draws survive a round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [setting, bytes] = *input;
    const std::string fileName(fuzz::fileName);
    auto table = parseDrawFile(bytes, fileName, setting.shape, setting.format);
    if (!table) {
        fuzz::requireClearError(table.error(), maxStoredDraws);
        return 0;
    }
    fuzz::require(table.value().kolTirazzey >= 0 && table.value().kolTirazzey <= maxStoredDraws,
                  "at most fifty draws are kept");
    const int kolChisel = setting.shape.kolChisel;
    // Columns past the numbers are read but never written, so only the written ones must come back.
    auto written = drawFileFromGridRows(gridRowsOf(table.value(), kolChisel), kolChisel, setting.format);
    fuzz::require(written.ok(), "a loaded table can be written");
    auto reread = parseDrawFile(written.value(), fileName, setting.shape, setting.format);
    fuzz::require(reread.ok(), "a written table loads again");
    requireSameWrittenColumns(table.value(), reread.value(), kolChisel);
    return 0;
}
