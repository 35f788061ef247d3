#include "draws/draw_grid_check.h"

#include "draws/code_page.h"
#include "draws/draw_date_order.h"
#include "draws/scrambler.h"
#include "texts/draw_table_texts.h"

#include <algorithm>
#include <charconv>

namespace quorvex {
namespace {

constexpr int minimumGridRows = 15; // the heading row and 14 draws
constexpr int minimumDraws = 15;
constexpr int minimumPanelLines = 14;

const std::string& cellAt(const DrawGridCells& grid, int row, int column) {
    static const std::string empty;
    const auto& cells = grid[row];
    return column < static_cast<int>(cells.size()) ? cells[column] : empty;
}

bool digitsOnly(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits only; a value too large for an int reads as 0.
int numberValue(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A drawn number as the draw file reads it back: digits only ("07" is 7) and inside the lottery, so a save
// never writes a file that the next load refuses.
bool isDrawnNumber(std::string_view text, int highestNumber) {
    if (text.empty() || !digitsOnly(text)) {
        return false;
    }
    const int value = numberValue(text);
    return value >= 1 && value <= highestNumber;
}

bool rowIsEmpty(const DrawGridCells& grid, int row, int numbersPerDraw) {
    for (int column = 2; column <= numbersPerDraw + 2; ++column) {
        if (!cellAt(grid, row, column).empty()) {
            return false;
        }
    }
    return true;
}

// Rows 1..the last one with something in it; rows "добавить" left empty after it are not part of the table.
int lastFilledRow(const DrawGridCells& grid, int numbersPerDraw) {
    int row = static_cast<int>(grid.size()) - 1;
    while (row >= 1 && rowIsEmpty(grid, row, numbersPerDraw)) {
        --row;
    }
    return row;
}

// The hidden field starts its draw-file line as it is: a ";" in it, or a character that scrambles into a line
// feed, would split the line and make the next load refuse the whole file. Judged on the bytes written, as
// the code page conversion may turn other text into a ";".
bool fitsTheDrawFile(const std::string& hiddenField) {
    const std::string stored = codepage::utf8ToCp1251(hiddenField);
    if (stored.find(';') != std::string::npos) {
        return false;
    }
    return Unit_Cript(stored, drawFileKey, ScrambleDirection::Add).find('\n') == std::string::npos;
}

bool cellFilledCorrectly(const std::string& text, int column, int highestNumber, const DateFormat& format) {
    if (text.empty()) {
        return false;
    }
    if (column == 1) {
        return fitsTheDrawFile(text);
    }
    if (column == 2) {
        return format.parse(text).has_value();
    }
    return isDrawnNumber(text, highestNumber);
}

// The index of the first number equal to one before it; the numbers are drawn numbers already.
std::optional<std::size_t> firstRepeatedNumber(const std::vector<std::string>& numbers) {
    std::vector<int> seen;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const int value = numberValue(numbers[index]);
        if (std::ranges::find(seen, value) != seen.end()) {
            return index;
        }
        seen.push_back(value);
    }
    return std::nullopt;
}

DrawGridCheck gridRefusal(DrawGridCheck check, DrawGridCheck::Problem problem, int row, int column,
                          LocalizedText message) {
    check.problem = problem;
    check.row = row;
    check.column = column;
    check.message = std::move(message);
    return check;
}

// The first refusal inside one filled row, in the order the user reads it: an empty row, then its cells
// from left to right, then a number drawn twice.
std::optional<DrawGridCheck> refuseGridRow(const DrawGridCheck& check, const DrawGridCells& grid, int row,
                                           int numbersPerDraw, int highestNumber, const DateFormat& format) {
    using Problem = DrawGridCheck::Problem;
    if (rowIsEmpty(grid, row, numbersPerDraw)) {
        return gridRefusal(check, Problem::EmptyRow, row, 2, texts::gridEmptyRow(row));
    }
    for (int column = 1; column <= numbersPerDraw + 2; ++column) {
        if (!cellFilledCorrectly(cellAt(grid, row, column), column, highestNumber, format)) {
            return gridRefusal(check, Problem::BadCell, row, column, texts::gridCellError());
        }
    }
    std::vector<std::string> numbers;
    for (int column = 3; column <= numbersPerDraw + 2; ++column) {
        numbers.push_back(cellAt(grid, row, column));
    }
    if (const auto repeated = firstRepeatedNumber(numbers)) {
        return gridRefusal(check, Problem::RepeatedNumber, row, 3 + static_cast<int>(*repeated),
                           texts::repeatedNumber(row, numberValue(numbers[*repeated])));
    }
    return std::nullopt;
}

bool allowedPanelCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '/' || c == '\\';
}

std::vector<std::string> splitAtDashes(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t dash = line.find('-'); dash != std::string::npos; dash = line.find('-', start)) {
        fields.push_back(line.substr(start, dash - start));
        start = dash + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

PanelLinesCheck panelRefusal(PanelLinesCheck::Problem problem, int line,
                             std::optional<LocalizedText> message) {
    PanelLinesCheck check;
    check.problem = problem;
    check.badLine = line;
    check.message = std::move(message);
    return check;
}

// A panel line that reads, with its date and its place among the lines typed.
struct PanelLine {
    std::string text;
    std::chrono::year_month_day date;
    int index = 0;
};

// The import's date rules on the lines that read: the first line they refuse is selected, else the lines
// are stored oldest first.
PanelLinesCheck orderPanelLines(const std::vector<PanelLine>& taken, std::chrono::year_month_day today) {
    using Problem = PanelLinesCheck::Problem;
    std::vector<std::chrono::year_month_day> dates;
    for (const PanelLine& line : taken) {
        dates.push_back(line.date);
    }
    const DrawDateOrder order = orderDrawDates(dates, today);
    if (!order.refusals.empty()) {
        const DrawDateRefusal& refusal = order.refusals.front();
        const int lineIndex = taken[refusal.index].index;
        if (refusal.reason == DrawDateRefusal::Reason::AfterToday) {
            return panelRefusal(Problem::FutureDate, lineIndex, texts::panelFutureDate(lineIndex + 1));
        }
        return panelRefusal(Problem::RepeatedDate, lineIndex,
                            texts::panelSameDate(lineIndex + 1, taken[refusal.earlierIndex].index + 1));
    }
    PanelLinesCheck check;
    for (const std::size_t index : order.oldestFirst) {
        check.lines.push_back(taken[index].text);
    }
    check.reordered = !std::ranges::is_sorted(order.oldestFirst);
    return check;
}

} // namespace

DrawGridCheck checkDrawGrid(const DrawGridCells& grid, int numbersPerDraw, int highestNumber,
                            const DateFormat& format) {
    DrawGridCheck check;
    const int gridRows = static_cast<int>(grid.size());
    if (gridRows < minimumGridRows) {
        check.problem = DrawGridCheck::Problem::FewerThan15Rows;
        check.message = texts::gridFewerThan15Rows();
        return check;
    }
    check.filledRows = lastFilledRow(grid, numbersPerDraw);
    if (check.filledRows < minimumDraws) {
        check.problem = DrawGridCheck::Problem::NotMoreThan14Draws;
        check.message = texts::gridNotMoreThan14Draws();
        return check;
    }
    for (int row = 1; row <= check.filledRows; ++row) {
        if (auto refusal = refuseGridRow(check, grid, row, numbersPerDraw, highestNumber, format)) {
            return *refusal;
        }
    }
    return check;
}

std::vector<GridRow> gridRowsToWrite(const DrawGridCells& grid, int filledRows, int numbersPerDraw) {
    std::vector<GridRow> rows;
    for (int row = 1; row <= filledRows && row < static_cast<int>(grid.size()); ++row) {
        GridRow cells;
        for (int column = 1; column <= numbersPerDraw + 2; ++column) {
            cells.push_back(cellAt(grid, row, column));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<std::string> panelLinesFromGrid(const DrawGridCells& grid, int numbersPerDraw) {
    std::vector<std::string> lines;
    for (int row = 1; row < static_cast<int>(grid.size()); ++row) {
        std::string line = std::to_string(row) + "-" + cellAt(grid, row, 2);
        for (int column = 3; column <= numbersPerDraw + 2; ++column) {
            line += "-" + cellAt(grid, row, column);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> reversePanelLines(const std::vector<std::string>& lines) {
    std::vector<std::string> reversed;
    int number = 0;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        ++number;
        const auto dash = line->find('-');
        reversed.push_back(dash == std::string::npos ? *line : std::to_string(number) + line->substr(dash));
    }
    return reversed;
}

PanelLinesCheck checkPanelLines(const std::vector<std::string>& memoLines, int numbersPerDraw,
                                int highestNumber, const DateFormat& format,
                                std::chrono::year_month_day today) {
    using Problem = PanelLinesCheck::Problem;
    if (static_cast<int>(memoLines.size()) < minimumPanelLines) {
        return panelRefusal(Problem::TooFewLines, -1, texts::panelTooFewLines());
    }
    std::vector<PanelLine> taken;
    for (std::size_t index = 0; index < memoLines.size(); ++index) {
        std::string line = memoLines[index];
        std::erase(line, ' ');
        if (line.empty()) {
            continue;
        }
        const int lineIndex = static_cast<int>(index);
        if (!std::ranges::all_of(line, allowedPanelCharacter)) {
            return panelRefusal(Problem::InvalidCharacter, lineIndex, texts::panelInvalidCharacter());
        }
        const auto fields = splitAtDashes(line);
        if (static_cast<int>(fields.size()) != numbersPerDraw + 2) {
            return panelRefusal(Problem::BadFormat, lineIndex, texts::panelLineFormat(numbersPerDraw));
        }
        const auto date = format.parse(fields[1]);
        if (!date) {
            return panelRefusal(Problem::BadDate, lineIndex, std::nullopt);
        }
        const std::vector<std::string> numbers(fields.begin() + 2, fields.end());
        for (const auto& number : numbers) {
            if (!isDrawnNumber(number, highestNumber)) {
                return panelRefusal(Problem::BadNumber, lineIndex,
                                    texts::panelBadNumber(number, highestNumber));
            }
        }
        if (const auto repeated = firstRepeatedNumber(numbers)) {
            return panelRefusal(Problem::RepeatedNumber, lineIndex,
                                texts::repeatedNumber(lineIndex + 1, numberValue(numbers[*repeated])));
        }
        taken.push_back({std::move(line), *date, lineIndex});
    }
    return orderPanelLines(taken, today);
}

} // namespace quorvex
