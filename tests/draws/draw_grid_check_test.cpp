/*
 * Runs the two validators of typed-in draws, one for the edited table and one for the text panel,
 * together with the helpers that turn a table into rows or lines. The tests start from well-formed
 * input built by a small generator, spoil chosen cells or lines through a per-case callback, and
 * compare the reported problem, its position and the message. Positions matter as much as
 * verdicts: a table problem is given as row and column with the heading as row 0, a panel problem
 * as an index from 0 into the lines as they were passed in. Several cases spoil two places at once
 * to pin down which problem wins.
 */
#include "draws/draw_grid_check.h"
#include "texts/draw_table_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace quorvex {
namespace {

// A default-constructed format reads day.month.year here: 02.03.2014 is accepted by the checks
// below, while 2014-03-06 is refused as a bad cell.
const DateFormat defaultFormat;
// The limit is inclusive. Each generated table row ends in 45 and passes, and the cases that write
// 46 are refused.
constexpr int highestNumber = 45;

// A grid of a 6-number lottery: the heading row and `draws` well-filled rows dated a week apart.
DrawGridCells gridWithDraws(int draws) {
    // The column positions are used by number throughout the tests: 0 is the row number, 1 the
    // hidden field, 2 the date and 3 to 8 the six numbers. Because the heading takes index 0,
    // grid[n] is the draw whose first cell says n.
    DrawGridCells grid{{"#", "", " Date ", "1st", "2nd", "3d", "4th", "5th", "6th"}};
    for (int row = 1; row <= draws; ++row) {
        // The remainder keeps the day between 1 and 28, so any row count yields a real March date.
        // Row 1 gives 02, row 8 gives 09 and row 9 gives 10 without the padding zero. Row 28 wraps
        // round to 01.
        const std::string day = (row % 28 + 1 < 10 ? "0" : "") + std::to_string(row % 28 + 1);
        grid.push_back({std::to_string(row), "8", day + ".03.2014", "1", "9", "17", "25", "33", "45"});
    }
    return grid;
}

using Problem = DrawGridCheck::Problem;

TEST(drawGridCheck, refusesTooShortGridsAndPointsAtTheFirstBadCell) {
    struct Case {
        const char* name;
        int draws;
        std::function<void(DrawGridCells&)> edit;
        Problem problem;
        // Zero for row and column means that no cell is pointed at. filledRows is 0 when the table
        // is refused for its row count alone, as with 13 draws, but 14 for the refusal of 14
        // draws.
        int filledRows, row, column;
    };
    // Repeats are compared as values and reported at the later cell: "09" in column 8 clashes with
    // the "9" in column 4, so column 8 is named, and six sevens point at column 4, the second of
    // them. An emptied row in the middle still counts in filledRows, because the count runs to the
    // last row that has a draw: 20 draws with row 15 emptied give 20.
    const Case cases[] = {
        {"13 draws", 13, [](DrawGridCells&) {}, Problem::FewerThan15Rows, 0, 0, 0},
        {"14 draws", 14, [](DrawGridCells&) {}, Problem::NotMoreThan14Draws, 14, 0, 0},
        {"15 draws", 15, [](DrawGridCells&) {}, Problem::None, 15, 0, 0},
        // Cutting the table at an emptied row would drop every draw after it.
        {"empty row in the middle", 20,
         [](DrawGridCells& g) { g[15] = {"15", "", "", "", "", "", "", "", ""}; }, Problem::EmptyRow, 20, 15,
         2},
        {"empty row before trailing empty rows", 20,
         [](DrawGridCells& g) {
             // These rows have two cells instead of nine, so the check must not index past the end
             // of a short row. The hidden "8" does not make a row filled. Rows 19 and 20 drop off
             // the end, leaving 18, and row 15 is then an empty row inside the table.
             g[15] = g[19] = g[20] = {"", "8"};
         },
         Problem::EmptyRow, 18, 15, 2},
        {"trailing added rows left empty", 17,
         [](DrawGridCells& g) {
             // Emptied rows at the very end are no error. The 17 rows shrink to 15 filled ones,
             // which is still more than 14.
             g[16] = g[17] = {"16", "8"};
         },
         Problem::None, 15, 0, 0},
        {"leading zero", 15, [](DrawGridCells& g) { g[4][6] = "07"; }, Problem::None, 15, 0, 0},
        {"letter in a number", 15, [](DrawGridCells& g) { g[3][5] = "7a"; }, Problem::BadCell, 15, 3, 5},
        {"blank in a number", 15, [](DrawGridCells& g) { g[3][5] = " 7"; }, Problem::BadCell, 15, 3, 5},
        {"number 0", 15, [](DrawGridCells& g) { g[9][8] = "0"; }, Problem::BadCell, 15, 9, 8},
        {"number above the lottery", 15, [](DrawGridCells& g) { g[9][8] = "46"; }, Problem::BadCell, 15, 9,
         8},
        {"empty number", 15, [](DrawGridCells& g) { g[2][3] = ""; }, Problem::BadCell, 15, 2, 3},
        {"empty hidden field", 15, [](DrawGridCells& g) { g[2][1] = ""; }, Problem::BadCell, 15, 2, 1},
        // The draw file could not read these back: a field separator, and "Ч", which scrambles into a line
        // feed as the first character of a line.
        {"separator in the hidden field", 15, [](DrawGridCells& g) { g[2][1] = "8;1"; }, Problem::BadCell, 15,
         2, 1},
        {"hidden field that breaks its line", 15, [](DrawGridCells& g) { g[2][1] = "\u0427"; },
         Problem::BadCell, 15, 2, 1},
        {"no such day", 15, [](DrawGridCells& g) { g[6][2] = "30.02.2014"; }, Problem::BadCell, 15, 6, 2},
        {"other date format", 15, [](DrawGridCells& g) { g[6][2] = "2014-03-06"; }, Problem::BadCell, 15, 6,
         2},
        {"repeated number", 15,
         [](DrawGridCells& g) { g[4] = {"4", "8", "04.03.2014", "7", "7", "7", "7", "7", "7"}; },
         Problem::RepeatedNumber, 15, 4, 4},
        {"repeated number with a leading zero", 15, [](DrawGridCells& g) { g[4][8] = "09"; },
         Problem::RepeatedNumber, 15, 4, 8},
        {"bad cell before a repeat in its row", 15,
         [](DrawGridCells& g) {
             // Row 4 now has a repeat at column 4, since column 3 already holds 1, and an
             // unreadable cell further right. Column 8 is expected, so the cells of a row are
             // validated before its numbers are compared with each other.
             g[4][4] = "1";
             g[4][8] = "x";
         },
         Problem::BadCell, 15, 4, 8},
        {"first bad cell in row order", 15,
         [](DrawGridCells& g) {
             // The lower row wins even though its bad cell lies in a later column: row 5, column 8
             // comes before row 7, column 2.
             g[7][2] = "x";
             g[5][8] = "x";
         },
         Problem::BadCell, 15, 5, 8},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case keeps one edit from leaking into the next.
        DrawGridCells grid = gridWithDraws(c.draws);
        c.edit(grid);
        const DrawGridCheck check = checkDrawGrid(grid, 6, highestNumber, defaultFormat);
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the
        // appended name tells which case failed.
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.filledRows, c.filledRows) << c.name;
        EXPECT_EQ(check.row, c.row) << c.name;
        EXPECT_EQ(check.column, c.column) << c.name;
    }
}

TEST(drawGridCheck, namesTheMessageOfEachRefusal) {
    // The message is an optional, so reading it through the arrow relies on the refusal having set
    // one. A grid that passes has none, as the last line of this test checks.
    EXPECT_EQ(checkDrawGrid(gridWithDraws(13), 6, highestNumber, defaultFormat).message->ru,
              "В статистике\n должно быть БОЛЬШЕ\n14-ти тиражей");
    EXPECT_EQ(checkDrawGrid(gridWithDraws(14), 6, highestNumber, defaultFormat).message->en,
              "Draws in the statistics must be greater than 14");
    auto grid = gridWithDraws(15);
    // The second character is the letter O, not a zero, so the cell looks like 10 but is not a
    // number.
    grid[1][4] = "1O";
    EXPECT_EQ(checkDrawGrid(grid, 6, highestNumber, defaultFormat).message->ru, "Ошибка в заполнении поля");
    grid = gridWithDraws(20);
    // Rows 17 to 20 still hold draws, which makes this an empty row in the middle and not an
    // unused one at the end.
    grid[16] = {"16", "8"};
    const auto emptyRow = checkDrawGrid(grid, 6, highestNumber, defaultFormat).message;
    EXPECT_EQ(emptyRow->ru, "Строка 16 пуста, а после неё есть тиражи.\nЗаполните её или удалите в режиме "
                            "\"редактировать\"");
    EXPECT_EQ(emptyRow->en, "Row 16 is empty, but draws follow it.\nFill it in or remove it with \"edit\"");
    grid = gridWithDraws(15);
    // Column 5 of the row already holds 17, so column 7 becomes the repeat. The text names both
    // the row and the repeated value.
    grid[12][7] = "17";
    const auto repeated = checkDrawGrid(grid, 6, highestNumber, defaultFormat).message;
    EXPECT_EQ(repeated->ru, "Строка 12: число 17 повторяется в тираже");
    EXPECT_EQ(repeated->en, "Row 12: the number 17 is repeated in the draw");
    EXPECT_FALSE(checkDrawGrid(gridWithDraws(15), 6, highestNumber, defaultFormat).message.has_value());
}

TEST(drawGridCheck, readsOnlyTheColumnsOfTheLottery) {
    // In a 5-number lottery a sixth column is not part of the draw, whatever it holds.
    auto grid = gridWithDraws(15);
    grid[3][8] = "junk";
    EXPECT_EQ(checkDrawGrid(grid, 5, highestNumber, defaultFormat).problem, Problem::None);
    // Column 7 is the fifth number and does belong to this lottery, so emptying it is reported,
    // while the junk beside it in column 8 is still ignored.
    grid[3][7] = "";
    EXPECT_EQ(checkDrawGrid(grid, 5, highestNumber, defaultFormat).row, 3);

    // Two draw rows are taken from below the heading, so the spoiled row 3 is not among them. The
    // row number in column 0 and the sixth number are left out, and the hidden field comes first.
    const auto rows = gridRowsToWrite(grid, 2, 5);
    // ASSERT stops the test here if the size is wrong, since the next line indexes the second row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (GridRow{"8", "03.03.2014", "1", "9", "17", "25", "33"}));
}

TEST(drawGridCheck, writesPanelLinesNumberedByGridRow) {
    // The first cells say 40 and 41 to show that the line number comes from the position in the
    // grid. The hidden field is not written, and the row without a date keeps its separators: the
    // number 2 and six dashes, one before the date and one before each of five numbers.
    DrawGridCells grid{{"#", "", " Date ", "1st", "2nd", "3d", "4th", "5th"},
                       {"40", "1234", "05.01.2013", "3", "17", "22", "31", "40"},
                       {"41", "8", "", "", "", "", "", ""}};
    EXPECT_EQ(panelLinesFromGrid(grid, 5),
              (std::vector<std::string>{"1-05.01.2013-3-17-22-31-40", "2------"}));
}

TEST(drawGridCheck, reversesPanelLinesAndNumbersThemAgain) {
    EXPECT_EQ(
        reversePanelLines({"5-05.01.2013-1-2-3-4-5", "9-12.01.2013-6-7-8-9-10", "2-19.01.2013-1-3-5-7-9"}),
        (std::vector<std::string>{"1-19.01.2013-1-3-5-7-9", "2-12.01.2013-6-7-8-9-10",
                                  "3-05.01.2013-1-2-3-4-5"}));
    // Empty lines go; a line without "-" keeps its text but takes its place in the count.
    EXPECT_EQ(reversePanelLines({"7-a", "", "no dash", "  ", "x-b"}),
              (std::vector<std::string>{"1-b", "no dash", "3-a"}));
}

// Builds lines dated one day apart: 14 of them run from 11.03.2014 to 24.03.2014. Starting at day
// 11 avoids padding, and the dates stay real for a count of up to 21.
std::vector<std::string> panelLines(int count) {
    std::vector<std::string> lines;
    for (int index = 1; index <= count; ++index) {
        lines.push_back(std::to_string(index) + "-" + std::to_string(10 + index) + ".03.2014-1-2-3-4-5");
    }
    return lines;
}

TEST(drawGridCheck, checksPanelLinesAndSelectsTheFirstBadOne) {
    using PanelProblem = PanelLinesCheck::Problem;
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> edit;
        PanelProblem problem;
        // The index counts from 0, and -1 means that no single line is to blame.
        int badLine;
    };
    // Fourteen lines are enough here, whereas the table needs more than 14. Slashes are allowed
    // characters, so a date written with them gets as far as the date check and fails there.
    // Likewise "1--3" has the right number of fields and fails only as a number.
    const Case cases[] = {
        {"13 lines", [](auto& l) { l.pop_back(); }, PanelProblem::TooFewLines, -1},
        {"14 lines", [](auto&) {}, PanelProblem::None, -1},
        {"letter", [](auto& l) { l[3] = "4-14.03.2014-1-2-3-4-a"; }, PanelProblem::InvalidCharacter, 3},
        {"comma", [](auto& l) { l[3] = "4-14,03,2014-1-2-3-4-5"; }, PanelProblem::InvalidCharacter, 3},
        {"one number short", [](auto& l) { l[5] = "6-16.03.2014-1-2-3-4"; }, PanelProblem::BadFormat, 5},
        {"six numbers", [](auto& l) { l[5] = "6-16.03.2014-1-2-3-4-5-6"; }, PanelProblem::BadFormat, 5},
        {"no such day", [](auto& l) { l[7] = "8-32.03.2014-1-2-3-4-5"; }, PanelProblem::BadDate, 7},
        {"slashes", [](auto& l) { l[7] = "8-18/03/2014-1-2-3-4-5"; }, PanelProblem::BadDate, 7},
        {"empty number", [](auto& l) { l[8] = "9-19.03.2014-1--3-4-5"; }, PanelProblem::BadNumber, 8},
        {"number above the lottery", [](auto& l) { l[8] = "9-19.03.2014-1-2-3-4-46"; },
         PanelProblem::BadNumber, 8},
        {"repeated number", [](auto& l) { l[8] = "9-19.03.2014-1-2-3-2-5"; }, PanelProblem::RepeatedNumber,
         8},
        {"repeat written with a leading zero", [](auto& l) { l[8] = "9-19.03.2014-1-2-3-4-01"; },
         PanelProblem::RepeatedNumber, 8},
        {"blank lines are skipped but keep their place",
         [](auto& l) {
             l.insert(l.begin() + 2, "   ");
             l[10] = "x";
         },
         PanelProblem::InvalidCharacter, 10},
    };
    for (const Case& c : cases) {
        auto lines = panelLines(14);
        c.edit(lines);
        const auto check = checkPanelLines(lines, 5, highestNumber, defaultFormat);
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.badLine, c.badLine) << c.name;
        // A bad date is the one refusal that carries no message, so a caller has to look at the
        // problem itself and not at whether a message is present.
        EXPECT_EQ(check.message.has_value(),
                  c.problem != PanelProblem::None && c.problem != PanelProblem::BadDate)
            << c.name;
    }
}

TEST(drawGridCheck, preparesPanelLinesForTheImportWriter) {
    auto lines = panelLines(14);
    // Spaces around the fields are removed, but their text is otherwise kept: the line number
    // stays 99 and "07" keeps its zero.
    lines[0] = " 99 - 11.03.2014 - 07-2-3-4-5 ";
    // The blank line is dropped from the prepared lines, so 15 lines go in, 14 come out, and the
    // second one is again the line of 12.03.2014.
    lines.insert(lines.begin() + 1, "");
    const auto check = checkPanelLines(lines, 5, highestNumber, defaultFormat);
    ASSERT_EQ(check.problem, PanelLinesCheck::Problem::None);
    ASSERT_EQ(check.lines.size(), 14u);
    EXPECT_EQ(check.lines[0], "99-11.03.2014-07-2-3-4-5");
    EXPECT_EQ(check.lines[1], "2-12.03.2014-1-2-3-4-5");
}

// The panel stores what an import of the same draws would store: oldest first, one draw a date, none after
// today.
TEST(drawGridCheck, panelLinesFollowTheImportDateRules) {
    using PanelProblem = PanelLinesCheck::Problem;
    using namespace std::chrono;
    // The generated dates end on 24.03.2014, so they all lie before this day, while 31.03.2014 is
    // one day too late.
    const year_month_day today{2014y / March / 30d};
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> edit;
        PanelProblem problem;
        int badLine;
        std::optional<LocalizedText> message;
    };
    const Case cases[] = {
        {"oldest first", [](auto&) {}, PanelProblem::None, -1, std::nullopt},
        {"newest first", [](auto& l) { std::ranges::reverse(l); }, PanelProblem::None, -1, std::nullopt},
        {"date of an earlier line", [](auto& l) { l[9] = "10-13.03.2014-6-7-8-9-10"; },
         PanelProblem::RepeatedDate, 9, texts::panelSameDate(10, 3)},
        {"date after today", [](auto& l) { l[4] = "5-31.03.2014-1-2-3-4-5"; }, PanelProblem::FutureDate, 4,
         texts::panelFutureDate(5)},
        {"first bad line in line order",
         [](auto& l) {
             l[11] = "12-01.04.2014-1-2-3-4-5";
             l[6] = "7-11.03.2014-1-2-3-4-5";
         },
         PanelProblem::RepeatedDate, 6, texts::panelSameDate(7, 1)},
    };
    for (const Case& c : cases) {
        auto lines = panelLines(14);
        c.edit(lines);
        const auto check = checkPanelLines(lines, 5, highestNumber, defaultFormat, today);
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.badLine, c.badLine) << c.name;
        EXPECT_EQ(check.message, c.message) << c.name;
        if (c.problem == PanelProblem::None) {
            // The reversed input must come out the same as the ordered one, oldest draw first.
            EXPECT_EQ(check.lines, panelLines(14)) << c.name;
        }
    }
    auto newestFirst = panelLines(14);
    std::ranges::reverse(newestFirst);
    // The flag tells the caller that the prepared lines are in a different order from the ones
    // passed in.
    EXPECT_TRUE(checkPanelLines(newestFirst, 5, highestNumber, defaultFormat, today).reordered);
    EXPECT_FALSE(checkPanelLines(panelLines(14), 5, highestNumber, defaultFormat, today).reordered);
}

TEST(drawGridCheck, panelMessagesFollowTheLottery) {
    auto lines = panelLines(14);
    lines[0] = "1-11.03.2014-1-2-3-4-5";
    // Each line holds five numbers, so a lottery of six refuses the first one for its format, and
    // the message lists as many N fields as the lottery has numbers.
    const auto six = checkPanelLines(lines, 6, highestNumber, defaultFormat);
    EXPECT_EQ(six.message, texts::panelLineFormat(6));
    EXPECT_EQ(six.message->ru, "Недопустимый формат записи\nдолжно быть: НОМЕР-ДАТА-N1-N2-N3-N4-N5-N6\n"
                               "Номер строки может быть ЛЮБОЙ");
    lines[6] = "7-17.03.2014-5-5-5-5-5";
    EXPECT_EQ(checkPanelLines(lines, 5, highestNumber, defaultFormat).message,
              texts::repeatedNumber(7, 5)); // the line counted from 1
    EXPECT_EQ(checkPanelLines(panelLines(13), 5, highestNumber, defaultFormat).message->en,
              "In statistics\n must be more then\n14 draws");
}

} // namespace
} // namespace quorvex
