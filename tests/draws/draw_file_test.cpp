/*
 * Checks the stored draw table in both directions: parseDrawFile turns scrambled lines into a
 * DrawTable, and the writers make such lines from grid rows or import lines. scrambledFile and
 * plainLinesOf apply one key in opposite directions, so the cases can be written as plain text
 * with semicolons. Saved dates are DD.MM.YYYY whatever format the grid shows. At most fifty draws
 * are loaded, the first fifty lines, while the grid writer keeps the last fifty rows.
 */
#include "base/files.h"
#include "draws/draw_file.h"
#include "draws/draw_grid_check.h"
#include "draws/scrambler.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

const DateFormat defaultFormat;

std::string scrambledFile(const std::vector<std::string>& plainLines) {
    std::string bytes;
    for (const auto& line : plainLines) {
        // Each line is scrambled by itself and its line end added unscrambled, which lets
        // plainLinesOf split the bytes before undoing the scrambling.
        bytes += Unit_Cript(line, drawFileKey, ScrambleDirection::Add) + "\r\n";
    }
    return bytes;
}

std::vector<std::string> plainLinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    for (const auto& line : splitLines(bytes)) {
        lines.push_back(Unit_Cript(line, drawFileKey, ScrambleDirection::Subtract));
    }
    return lines;
}

TEST(drawFile, loadsFieldsIntoTheTableAndRanksTheNumbers) {
    using namespace std::chrono;
    const auto loaded = parseDrawFile(
        scrambledFile({"1234;05.01.2013;3;17;22;31;40;", "8;12.01.2013;40;07;3;22;1;"}), "f", {5, 45});
    ASSERT_TRUE(loaded) << loaded.error().describe(Language::English);
    const DrawTable& table = loaded.value();
    EXPECT_EQ(table.drawsStored, 2);
    // The table has six places for numbers, so a draw of five leaves the last at 0.
    EXPECT_EQ(table.draw(1), (Draw{"1234", 2013y / January / 5, {3, 17, 22, 31, 40, 0}}));
    EXPECT_EQ(table.draw(2), (Draw{"8", 2013y / January / 12, {40, 7, 3, 22, 1, 0}}));
    // The grid shows the date in the system's format and "07" without its zero.
    EXPECT_EQ(gridRowOf(table.draw(1), 5, DateFormat("d/M/yyyy")),
              (GridRow{"1234", "5/1/2013", "3", "17", "22", "31", "40"}));
    EXPECT_EQ(gridRowOf(table.draw(2), 5, defaultFormat)[3], "7");
    ASSERT_EQ(table.rankedDraws.size(), 2u);
    // rankedDraws counts from 0 while draw counts from 1, so index 1 is the second draw: 40 7 3 22
    // 1 becomes 1 3 7 22 40, and the table itself keeps the drawn order. Only five places are
    // compared, as the lottery draws five.
    EXPECT_EQ((std::vector<int>(table.rankedDraws[1].begin(), table.rankedDraws[1].begin() + 5)),
              (std::vector<int>{1, 3, 7, 22, 40}));
}

// With six numbers a line needs at least 8 fields: the first field, the date and the numbers.
// Fields count from 1, so the second 17 is field 7.
TEST(drawFile, aDamagedLineStopsTheLoadNamingFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"8;05.01.2013;3;17;300;31;40;45;", "over 255"},
        {"8;05.01.2013;3;17;2x;31;40;45;", "not a whole number"},
        {"8;31.02.2013;3;17;22;31;40;45;", "DD.MM.YYYY"},
        {"8;05.01.2013;3;17;22;31;40;", "at least 8"},
        {"8;05.01.2013;3;17;22;31;40;46;", "outside 1..45"},
        {"8;05.01.2013;0;17;22;31;40;45;", "outside 1..45"},
        {"8;05.01.2013;3;17;22;31;17;45;", "field 7: the number 17 is already in this draw"},
        {"", "at least 8"},
    };
    for (const auto& [line, reason] : cases) {
        const auto loaded =
            parseDrawFile(scrambledFile({"8;04.01.2013;1;2;3;4;5;6;", line, "8;06.01.2013;1;2;3;4;5;6;"}),
                          "bd_statist.txt", {6, 45});
        ASSERT_FALSE(loaded) << line;
        EXPECT_EQ(loaded.error().file, "bd_statist.txt");
        EXPECT_EQ(loaded.error().line, 2) << line;
        EXPECT_NE(loaded.error().reason.en.find(reason), std::string::npos) << loaded.error().reason.en;
    }
}

// The grid hides the first field and refuses to save it empty: loaded empty, it would block every save of
// the table on a cell the user cannot see.
TEST(drawFile, anEmptyHiddenFieldLoadsAsTheEightTheImportWriterStores) {
    std::vector<std::string> lines;
    // Days 10 to 24 give fifteen draws, and the day doubles as the fifth number, which keeps it
    // distinct from 1 to 4 and below 45.
    for (int day = 10; day < 25; ++day) {
        lines.push_back(";" + std::to_string(day) + ".01.2013;1;2;3;4;" + std::to_string(day) + ";");
    }
    const auto loaded = parseDrawFile(scrambledFile(lines), "f", {5, 45});
    ASSERT_TRUE(loaded) << loaded.error().describe(Language::English);
    // The grid carries a heading row and a column of row numbers, so row 1 of the grid is draw 1
    // and the draw's own cells start at column 1.
    DrawGridCells grid{{"#"}};
    for (int row = 1; row <= loaded.value().drawsStored; ++row) {
        EXPECT_EQ(loaded.value().draw(row).firstField, "8");
        grid.push_back({std::to_string(row)});
        for (const std::string& cell : gridRowOf(loaded.value().draw(row), 5, defaultFormat)) {
            grid.back().push_back(cell);
        }
    }
    const DrawGridCheck check = checkDrawGrid(grid, 5, 45, defaultFormat);
    EXPECT_EQ(check.problem, DrawGridCheck::Problem::None) << check.row << ":" << check.column;
}

TEST(drawFile, onlyTheFirstFiftyLinesAreLoadedAndAnEmptyFileHasNoDraws) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 55; ++i) {
        lines.push_back(std::to_string(i) + ";05.01.2013;1;2;3;4;5;");
    }
    const auto loaded = parseDrawFile(scrambledFile(lines), "f", {5, 36});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.value().drawsStored, 50);
    EXPECT_EQ(loaded.value().draw(50).firstField, "50");
    // No bytes at all is a valid table without draws and not an error.
    const auto empty = parseDrawFile("", "f", {5, 36});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value().drawsStored, 0);
    EXPECT_TRUE(empty.value().rankedDraws.empty());
}

TEST(drawFile, theGridWriterKeepsTheLastFiftyRowsWithSavedDates) {
    std::vector<GridRow> rows;
    for (int i = 1; i <= 60; ++i) {
        rows.push_back(
            {std::to_string(i), std::to_string(i % 28 + 1) + "/2/2013", "07", "2", "3", "4", "5", "6"});
    }
    // Rows 11 to 60 remain. Row 11 has day 11 % 28 + 1 = 12 and row 60 has day 60 % 28 + 1 = 5,
    // both saved with two digits, and "07" is stored as 7. The remainder keeps the day within
    // 1..28, so each date exists in February.
    const auto bytes = drawFileFromGridRows(rows, 6, DateFormat("d/M/yyyy"));
    ASSERT_TRUE(bytes);
    const auto lines = plainLinesOf(bytes.value());
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front(), "11;12.02.2013;7;2;3;4;5;6;");
    EXPECT_EQ(lines.back(), "60;05.02.2013;7;2;3;4;5;6;");
    EXPECT_TRUE(bytes.value().ends_with("\r\n"));
}

TEST(drawFile, theImportWriterStoresEightsAroundTheDrawWithASavedDate) {
    // The 99 typed in front is not kept: the writer puts an 8 there and another behind the last
    // number.
    const auto six = drawFileFromImportLines({"99-05.01.2013-1-2-3-4-5-6"}, 6, defaultFormat);
    ASSERT_TRUE(six);
    EXPECT_EQ(plainLinesOf(six.value()), std::vector<std::string>{"8;05.01.2013;1;2;3;4;5;6;8;"});
    const auto typedWithSlashes =
        drawFileFromImportLines({"1-5/1/2013-1-2-3-4-5"}, 5, DateFormat("d/M/yyyy"));
    ASSERT_TRUE(typedWithSlashes);
    EXPECT_EQ(plainLinesOf(typedWithSlashes.value()), std::vector<std::string>{"8;05.01.2013;1;2;3;4;5;8;"});
    // The eight after a 5-number draw is read back as no drawn number.
    const auto loaded = parseDrawFile(typedWithSlashes.value(), "f", {5, 36});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.value().draw(1).numbers, (std::array<int, 6>{1, 2, 3, 4, 5, 0}));
    // The same line fails under the default format, which does not read 5/1/2013. The next one has
    // a good date but only four numbers for a lottery of five.
    EXPECT_FALSE(drawFileFromImportLines({"1-5/1/2013-1-2-3-4-5"}, 5, defaultFormat));
    EXPECT_FALSE(drawFileFromImportLines({"1-05.01.2013-1-2-3-4"}, 5, defaultFormat));
}

TEST(drawFile, aRefusedWriteLeavesTheStoredFileAsItWas) {
    testing::TemporaryFolder folder;
    const auto path = folder / "bd_statist.txt";
    const std::string stored = scrambledFile({"8;05.01.2013;1;2;3;4;5;"});
    testing::writeText(path, stored);
    const auto refused =
        writeDrawTableFromGrid(path, {{"8", "05.01.2013", "1", "2", "x", "4", "5"}}, 5, defaultFormat);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().file, path.string());
    EXPECT_EQ(refused.error().line, 1);
    EXPECT_EQ(testing::readText(path), stored);
    // Six numbers for a lottery of five are refused, again before the stored file changes.
    EXPECT_FALSE(writeDrawTableFromImportLines(path, {"1-05.01.2013-1-2-3-4-5-6"}, 5, defaultFormat));
    EXPECT_EQ(testing::readText(path), stored);
    // A valid write to the same path succeeds and replaces the whole content, which shows that the
    // refusals came from the rows and not from the path.
    ASSERT_TRUE(
        writeDrawTableFromGrid(path, {{"8", "06.01.2013", "1", "2", "3", "4", "5"}}, 5, defaultFormat));
    EXPECT_EQ(plainLinesOf(testing::readText(path)), std::vector<std::string>{"8;06.01.2013;1;2;3;4;5;"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1); // no temporary left
}

} // namespace
} // namespace quorvex
