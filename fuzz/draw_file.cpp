// The draw statistics file: whatever it holds, a load ends in a table or in an error naming the line, and a
// table read from it can be saved the way the user saves it (the draw grid's check, then the grid writer)
// and reads back the same.
#include "fuzz_support.h"

#include "draws/draw_file.h"
#include "draws/draw_grid_check.h"

using namespace quorvex;

namespace {

std::vector<GridRow> gridRowsOf(const DrawTable& table, int numbersPerDraw, const DateFormat& format) {
    std::vector<GridRow> rows;
    for (int row = 1; row <= table.drawsStored; ++row) {
        rows.push_back(gridRowOf(table.draw(row), numbersPerDraw, format));
    }
    return rows;
}

// The grid as the window fills it from the table: a heading row, then per draw its running number and
// columns 1 .. numbersPerDraw + 2.
DrawGridCells gridOf(const std::vector<GridRow>& rows) {
    DrawGridCells grid{{"#"}};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        std::vector<std::string> cells{std::to_string(index + 1)};
        cells.insert(cells.end(), rows[index].begin(), rows[index].end());
        grid.push_back(std::move(cells));
    }
    return grid;
}

// Fewer than 15 draws are refused by count, the one thing the user has to add; anything else stored must
// pass, or the user could never save the table again.
std::vector<GridRow> rowsTheGridSaves(const std::vector<GridRow>& rows, const fuzz::Setting& setting) {
    const DrawShape shape = setting.shape;
    const DrawGridCells grid = gridOf(rows);
    const DrawGridCheck check =
        checkDrawGrid(grid, shape.numbersPerDraw, shape.highestNumber, setting.format);
    using Problem = DrawGridCheck::Problem;
    if (check.problem == Problem::FewerThan15Rows || check.problem == Problem::NotMoreThan14Draws) {
        fuzz::require(rows.size() < 15, "a table of 15 draws or more is not refused by its count");
        return rows;
    }
    fuzz::require(check.problem == Problem::None, "a loaded table passes the draw grid's check");
    fuzz::require(check.filledRows == static_cast<int>(rows.size()), "the grid saves every loaded draw");
    return gridRowsToWrite(grid, check.filledRows, shape.numbersPerDraw);
}

// Compared as the grid shows them: a two-digit year format keeps no century, in the grid or in a save.
void requireSameWrittenColumns(const DrawTable& read, const DrawTable& reread, int numbersPerDraw,
                               const DateFormat& format) {
    fuzz::require(reread.drawsStored == read.drawsStored, "the draw count survives a round trip");
    fuzz::require(gridRowsOf(reread, numbersPerDraw, format) == gridRowsOf(read, numbersPerDraw, format),
                  "every cell survives a round trip");
    fuzz::require(reread.rankedDraws == read.rankedDraws, "the ranked draws survive a round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [setting, bytes] = *input;
    const std::string fileName(fuzz::fileName);
    auto table = parseDrawFile(bytes, fileName, setting.shape);
    if (!table) {
        fuzz::requireClearError(table.error(), maxStoredDraws);
        return 0;
    }
    fuzz::require(table.value().drawsStored >= 0 && table.value().drawsStored <= maxStoredDraws,
                  "at most fifty draws are kept");
    const int numbersPerDraw = setting.shape.numbersPerDraw;
    // Columns past the numbers are read but never written, so only the written ones must come back.
    const auto rows = rowsTheGridSaves(gridRowsOf(table.value(), numbersPerDraw, setting.format), setting);
    auto written = drawFileFromGridRows(rows, numbersPerDraw, setting.format);
    fuzz::require(written.ok(), "a loaded table can be written");
    auto reread = parseDrawFile(written.value(), fileName, setting.shape);
    fuzz::require(reread.ok(), "a written table loads again");
    requireSameWrittenColumns(table.value(), reread.value(), numbersPerDraw, setting.format);
    return 0;
}
