// The checks of the draw grid and of its editing panel. The input is the grid, one row a line and cells
// separated by tabs, and also the panel's lines as typed. What a check lets through must be written and
// loaded again without a refusal: a save never writes a file that the next load refuses.
#include "fuzz_support.h"

#include "base/files.h"
#include "draws/code_page.h"
#include "draws/draw_grid_check.h"

using namespace quorvex;

namespace {

// A text far larger than a grid only slows the search down.
constexpr std::size_t largestInput = 64 * 1024;

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

DrawGridCells gridOf(const std::vector<std::string>& lines) {
    DrawGridCells grid;
    for (const std::string& line : lines) {
        grid.push_back(splitAt(line, '\t'));
    }
    return grid;
}

int numberIn(const std::string& text) {
    return std::stoi(text);
}

void requireLoadedAsChecked(const DrawTable& table, const std::vector<GridRow>& rows, int numbersPerDraw,
                            const DateFormat& format) {
    const std::size_t first = rows.size() > maxStoredDraws ? rows.size() - maxStoredDraws : 0;
    fuzz::require(table.drawsStored == static_cast<int>(rows.size() - first), "every saved row loads");
    for (std::size_t index = first; index < rows.size(); ++index) {
        const int row = static_cast<int>(index - first) + 1;
        const GridRow& cells = rows[index];
        // The file holds Windows-1251: text outside it is stored as "?", the rest as typed.
        const Draw& draw = table.draw(row);
        fuzz::require(draw.firstField == codepage::cp1251ToUtf8(codepage::utf8ToCp1251(cells[0])),
                      "the hidden field loads as saved");
        fuzz::require(draw.date == format.parse(cells[1]), "the date loads as saved");
        for (int column = 3; column <= numbersPerDraw + 2; ++column) {
            fuzz::require(draw.numbers[static_cast<std::size_t>(column - 3)] == numberIn(cells[column - 1]),
                          "the numbers load as saved");
        }
    }
}

void checkGridSave(const DrawGridCells& grid, const fuzz::Setting& setting) {
    const DrawShape shape = setting.shape;
    const DrawGridCheck check =
        checkDrawGrid(grid, shape.numbersPerDraw, shape.highestNumber, setting.format);
    if (check.problem != DrawGridCheck::Problem::None) {
        fuzz::require(check.message.has_value(), "a refused grid says why");
        return;
    }
    const auto rows = gridRowsToWrite(grid, check.filledRows, shape.numbersPerDraw);
    auto bytes = drawFileFromGridRows(rows, shape.numbersPerDraw, setting.format);
    fuzz::require(bytes.ok(), "a checked grid can be written");
    auto table = parseDrawFile(bytes.value(), std::string(fuzz::fileName), shape);
    fuzz::require(table.ok(), "a saved grid loads again");
    requireLoadedAsChecked(table.value(), rows, shape.numbersPerDraw, setting.format);
}

void checkPanelSave(const std::vector<std::string>& lines, const fuzz::Setting& setting) {
    const DrawShape shape = setting.shape;
    const PanelLinesCheck check =
        checkPanelLines(lines, shape.numbersPerDraw, shape.highestNumber, setting.format);
    if (check.problem != PanelLinesCheck::Problem::None) {
        fuzz::require(check.badLine < static_cast<int>(lines.size()), "the refusal selects a line");
        return;
    }
    auto bytes = drawFileFromImportLines(check.lines, shape.numbersPerDraw, setting.format);
    fuzz::require(bytes.ok(), "checked panel lines can be written");
    auto table = parseDrawFile(bytes.value(), std::string(fuzz::fileName), shape);
    fuzz::require(table.ok(), "saved panel lines load again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input || size > largestInput) {
        return 0;
    }
    const auto& setting = input->setting;
    const auto lines = splitAt(input->text, '\n');
    const DrawGridCells grid = gridOf(lines);
    checkGridSave(grid, setting);
    checkPanelSave(panelLinesFromGrid(grid, setting.shape.numbersPerDraw), setting);
    checkPanelSave(lines, setting);
    (void)reversePanelLines(lines);
    return 0;
}
