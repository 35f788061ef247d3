#pragma once

#include "draws/dates.h"
#include "draws/draw_file.h"
#include "texts/localized_text.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The checks behind the draw grid `StringGrid1` and its editing panel `GroupBox6`: what a save may write,
// and which message and which cell or line a refusal points at.
namespace quorvex {

// The draw grid as text, counted as the grid counts: row 0 the headings, rows 1.. the draws; column 0 the
// running number, column 1 the hidden first field, column 2 the date, columns 3.. the numbers. A row shorter
// than the grid reads as empty in the missing cells.
using DrawGridCells = std::vector<std::vector<std::string>>;

struct DrawGridCheck {
    enum class Problem { None, FewerThan15Rows, NotMoreThan14Draws, EmptyRow, BadCell, RepeatedNumber };
    Problem problem = Problem::None;
    int filledRows = 0; // the draws a save writes: rows 1..filledRows
    int row = 0;        // the cell an EmptyRow, BadCell or RepeatedNumber refusal focuses
    int column = 0;
    std::optional<LocalizedText> message;
};

// The test of "сохранить": at least 15 grid rows; the filled rows end at the last row with something in its
// date and number columns and must be more than 14 (rows left empty after them, as "добавить" leaves them,
// are not saved). Then, row by row, a filled row may not be empty in between, every cell of its columns
// 1 .. numbersPerDraw + 2 must be filled, the date must read in `format`, each number must be a drawn number
// 1..highestNumber written in digits only, and no number may appear twice in the row.
DrawGridCheck checkDrawGrid(const DrawGridCells& grid, int numbersPerDraw, int highestNumber,
                            const DateFormat& format);

// Rows 1..filledRows, columns 1 .. numbersPerDraw + 2: what the grid writer stores.
std::vector<GridRow> gridRowsToWrite(const DrawGridCells& grid, int filledRows, int numbersPerDraw);

// The editing panel `Memo2` opened on the grid: one line per grid row, "12-05.01.2013-3-17-22-31-40".
std::vector<std::string> panelLinesFromGrid(const DrawGridCells& grid, int numbersPerDraw);

// "R": the lines from last to first, each renumbered 1, 2, 3 ... in the new order (the text before its
// first "-" replaced). Empty lines are dropped; a line without "-" has no number to replace and stays.
std::vector<std::string> reversePanelLines(const std::vector<std::string>& lines);

struct PanelLinesCheck {
    enum class Problem {
        None,
        TooFewLines,
        InvalidCharacter,
        BadFormat,
        BadDate,
        BadNumber,
        RepeatedNumber,
        FutureDate,
        RepeatedDate
    };
    Problem problem = Problem::None;
    int badLine = -1; // index into the lines checked
    // None for a date that does not read: the selected line is the only sign.
    std::optional<LocalizedText> message;
    // With no problem: the lines for the import writer, blanks removed, empty lines dropped, oldest first.
    std::vector<std::string> lines;
    // The lines were not oldest first as typed: the save says it sorted them.
    bool reordered = false;
};

// The panel's "сохранить" on the lines of `Memo2`: more than 13 lines; then each line, blanks removed and
// empty lines skipped, may hold only digits, "-", ".", "/" and "\", must have numbersPerDraw + 1 "-", a date
// in `format` between the first two, and drawn numbers 1..highestNumber after it, none of them twice. Then
// the dates as the import takes them: none after `today`, none on the date of an earlier line.
PanelLinesCheck checkPanelLines(const std::vector<std::string>& memoLines, int numbersPerDraw,
                                int highestNumber, const DateFormat& format,
                                std::chrono::year_month_day today = localToday());

} // namespace quorvex
