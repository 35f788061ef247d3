/*
 * Checks the edited draw grid and the text lines of a panel, and converts between the two.
 * checkDrawGrid finds how many rows are filled and stops at the first bad cell; its filledRows
 * tells gridRowsToWrite how far to copy. On the panel side a draw is one line of dash-separated
 * fields: panelLinesFromGrid builds such lines, reversePanelLines turns their order round, and
 * checkPanelLines validates them. In the grid, row 0 is the heading, column 2 the date and the
 * numbers start at column 3.
 */
#include "stats/draw_grid_check.h"

#include "texts/draw_table_texts.h"

#include <algorithm>
#include <charconv>

namespace quorvex {
namespace {

constexpr int minimumGridRows = 15; // the heading row and 14 draws
// Counts filled draws without the heading: a grid of 15 rows passes the row check but holds at
// most 14 draws, so this one refuses it.
constexpr int minimumDraws = 15;
constexpr int minimumPanelLines = 14;

// A row shorter than the others reads as if padded with empty cells. The static string keeps the
// returned reference valid after the call. Only the column's upper end is checked; `row` must
// exist.
const std::string& cellAt(const DrawGridCells& grid, int row, int column) {
    static const std::string empty;
    const auto& cells = grid[row];
    return column < static_cast<int>(cells.size()) ? cells[column] : empty;
}

// True for an empty text too, so isDrawnNumber tests for that separately.
bool digitsOnly(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A drawn number as the draw file reads it back: digits only ("07" is 7) and inside the lottery, so a save
// never writes a file that the next load refuses.
bool isDrawnNumber(std::string_view text, int maxChislo) {
    if (text.empty() || !digitsOnly(text)) {
        return false;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still overflow int, as in "99999999999"; from_chars then reports an error
    // and the text is refused.
    return error == std::errc() && end == text.data() + text.size() && value >= 1 && value <= maxChislo;
}

// Looks at the date and number cells but not at column 1. A single filled cell keeps the row in
// the table, so a half-typed draw is later reported as a bad cell instead of ending the table.
bool rowEndsTable(const DrawGridCells& grid, int row, int kolChisel) {
    for (int column = 2; column <= kolChisel + 2; ++column) {
        if (!cellAt(grid, row, column).empty()) {
            return false;
        }
    }
    return true;
}

// Column 1 only has to be non-empty, column 2 must parse as a date, and the later ones must be
// drawn numbers.
bool cellFilledCorrectly(const std::string& text, int column, int maxChislo, const DateFormat& format) {
    if (text.empty()) {
        return false;
    }
    if (column == 2) {
        return format.parse(text).has_value();
    }
    return column < 2 || isDrawnNumber(text, maxChislo);
}

bool allowedPanelCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '/' || c == '\\';
}

// Yields one field more than there are dashes. Doubled or trailing dashes give empty fields:
// "5--7" becomes "5", "", "7", and the empty one later fails as a number.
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

// Starts from a fresh result, so lines accepted before the refusal are not handed out. `line` is
// the zero-based index in the memo, or -1 when the whole panel is refused; a bad date comes
// without a message.
PanelLinesCheck panelRefusal(PanelLinesCheck::Problem problem, int line,
                             std::optional<LocalizedText> message) {
    PanelLinesCheck check;
    check.problem = problem;
    check.badLine = line;
    check.message = std::move(message);
    return check;
}

} // namespace

DrawGridCheck checkDrawGrid(const DrawGridCells& grid, int kolChisel, int maxChislo,
                            const DateFormat& format) {
    DrawGridCheck check;
    const int gridRows = static_cast<int>(grid.size());
    if (gridRows < minimumGridRows) {
        check.problem = DrawGridCheck::Problem::FewerThan15Rows;
        check.message = texts::gridFewerThan15Rows();
        return check;
    }
    // Stands when no empty row is found: all rows but the heading are filled.
    int filled = gridRows - 1;
    for (int row = 1; row < gridRows; ++row) {
        if (rowEndsTable(grid, row, kolChisel)) {
            // The first empty row ends the table and later rows are not examined. If row 18 is
            // empty, filled is 17.
            filled = row - 1;
            break;
        }
    }
    // Set before the refusals below, so the count is available with them too.
    check.filledRows = filled;
    if (filled < minimumDraws) {
        check.problem = DrawGridCheck::Problem::NotMoreThan14Draws;
        check.message = texts::gridNotMoreThan14Draws();
        return check;
    }
    for (int row = 1; row <= filled; ++row) {
        for (int column = 1; column <= kolChisel + 2; ++column) {
            if (!cellFilledCorrectly(cellAt(grid, row, column), column, maxChislo, format)) {
                check.problem = DrawGridCheck::Problem::BadCell;
                check.row = row;
                check.column = column;
                check.message = texts::gridCellError();
                return check;
            }
        }
    }
    return check;
}

// Column 0, the running number, is left out, so each written row starts with the hidden field.
// filledRows is also capped by the grid's size.
std::vector<GridRow> gridRowsToWrite(const DrawGridCells& grid, int filledRows, int kolChisel) {
    std::vector<GridRow> rows;
    for (int row = 1; row <= filledRows && row < static_cast<int>(grid.size()); ++row) {
        GridRow cells;
        for (int column = 1; column <= kolChisel + 2; ++column) {
            cells.push_back(cellAt(grid, row, column));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Column 1 is skipped and the row number put in front. With two numbers, row 3 becomes
// "3-date-5-7": kolChisel + 2 fields, the count checkPanelLines expects.
std::vector<std::string> panelLinesFromGrid(const DrawGridCells& grid, int kolChisel) {
    std::vector<std::string> lines;
    for (int row = 1; row < static_cast<int>(grid.size()); ++row) {
        std::string line = std::to_string(row) + "-" + cellAt(grid, row, 2);
        for (int column = 3; column <= kolChisel + 2; ++column) {
            line += "-" + cellAt(grid, row, column);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Renumbers from 1 while walking backwards, so "1-A", "2-B" becomes "1-B", "2-A". Blank lines are
// dropped and take no number.
std::vector<std::string> reversePanelLines(const std::vector<std::string>& lines) {
    std::vector<std::string> reversed;
    int number = 0;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        ++number;
        const auto dash = line->find('-');
        // substr keeps the dash itself, so only the old number is replaced. A line without a dash
        // is copied whole, yet still uses up a number.
        reversed.push_back(dash == std::string::npos ? *line : std::to_string(number) + line->substr(dash));
    }
    return reversed;
}

PanelLinesCheck checkPanelLines(const std::vector<std::string>& memoLines, int kolChisel, int maxChislo,
                                const DateFormat& format) {
    using Problem = PanelLinesCheck::Problem;
    if (static_cast<int>(memoLines.size()) < minimumPanelLines) {
        return panelRefusal(Problem::TooFewLines, -1, texts::panelTooFewLines());
    }
    PanelLinesCheck check;
    for (std::size_t index = 0; index < memoLines.size(); ++index) {
        std::string line = memoLines[index];
        // Works on a copy: the memo keeps its spaces, while the returned lines have none.
        std::erase(line, ' ');
        if (line.empty()) {
            continue;
        }
        // Blank lines count here, so the index points into memoLines and not into check.lines.
        const int lineIndex = static_cast<int>(index);
        if (!std::ranges::all_of(line, allowedPanelCharacter)) {
            return panelRefusal(Problem::InvalidCharacter, lineIndex, texts::panelInvalidCharacter());
        }
        const auto fields = splitAtDashes(line);
        // Running number, date, then the numbers: six numbers need eight fields. This must precede
        // the reads of fields[1] and beyond.
        if (static_cast<int>(fields.size()) != kolChisel + 2) {
            return panelRefusal(Problem::BadFormat, lineIndex, texts::panelLineFormat(kolChisel));
        }
        if (!format.parse(fields[1])) {
            return panelRefusal(Problem::BadDate, lineIndex, std::nullopt);
        }
        for (std::size_t field = 2; field < fields.size(); ++field) {
            if (!isDrawnNumber(fields[field], maxChislo)) {
                return panelRefusal(Problem::BadNumber, lineIndex,
                                    texts::panelBadNumber(fields[field], maxChislo));
            }
        }
        check.lines.push_back(std::move(line));
    }
    return check;
}

} // namespace quorvex
