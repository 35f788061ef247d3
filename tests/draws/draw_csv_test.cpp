/*
 * Checks how CSV text or a file becomes dated draws, and how refusals name the line, the column
 * and the reason. Most input grows from one set of fifteen draws: written lays them out in the
 * forms a player's file may take, csvWith changes single lines of one plain file, and
 * sixOf45History makes longer files for another lottery. Results are compared as text through
 * described, or by the line numbers of the problems. parseDrawCsv gives either draws or one error,
 * while readDrawHistory lists problems beside the draws it could read.
 */
#include "draws/draw_csv.h"

#include "draws/described_draws.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace quorvex {
namespace {

using std::chrono::year_month_day;

const DrawShape fiveOf36{5, 36};
// Used as the current day. The fifteen draws end on 28 February 2024 and so lie in the past, while
// a draw of 2 June is refused as being in the future.
const year_month_day today{std::chrono::year{2024}, std::chrono::June, std::chrono::day{1}};

// Four days apart from 3 January 2024: slash dates both ambiguous (03/01) and day-first only (15/01).
std::vector<CsvDraw> fifteenDraws() {
    std::vector<CsvDraw> draws;
    const std::chrono::sys_days first{std::chrono::year{2024} / 1 / 3};
    // Fifteen is the fewest draws a file may hold, so leaving out a single line is enough to bring
    // up that refusal.
    for (int i = 0; i < 15; ++i) {
        // The numbers are unsorted on purpose of the comparison: a reader that sorted them or
        // swapped n1 and n2 would be noticed. They stay distinct and within 1..36, from 36 1 20 3
        // 2 at i = 0 to 22 15 20 17 16 at i = 14; at i = 16 the first would become 20 and repeat
        // the third.
        draws.push_back({first + std::chrono::days{4 * i}, {36 - i, i + 1, 20, i + 3, i + 2}, 0});
    }
    return draws;
}

using testing::described;

// A player's file: the columns as its header names them (any case; columns other than the date and
// n1..n5 hold "7"), the date written by `datePattern`.
struct Variant {
    const char* what;
    std::vector<std::string> columns{"date", "n1", "n2", "n3", "n4", "n5"};
    const char* datePattern = "yyyy-MM-dd";
    char separator = ',';
    bool quoted = false;
    bool newestFirst = false;
    const char* start = "";
    const char* lineEnd = "\n";
    const char* end = ""; // after the last draw
};

std::string cell(const std::string& column, const CsvDraw& draw, const char* datePattern) {
    std::string name = column;
    // std::tolower is defined only for values of unsigned char and EOF, hence the parameter type:
    // a plain char may be negative.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "date") {
        return DateFormat(datePattern).format(draw.date);
    }
    if (name.size() == 2 && name[0] == 'n') {
        // The digit becomes an index without a check: "n3" gives '3' - '1' = 2, the third number.
        // A variant may therefore name only n1 to n5 among such two-character columns.
        return std::to_string(draw.numbers[name[1] - '1']);
    }
    return "7";
}

// The draws are taken by value, so reversing them for a newest-first file leaves the caller's list
// alone.
std::string written(const Variant& variant, std::vector<CsvDraw> draws) {
    if (variant.newestFirst) {
        std::ranges::reverse(draws);
    }
    // Builds one line by asking text for the field of each column. The header passes a function
    // that returns the name itself, a draw one that returns its cell, so both get the same
    // separators, quotes and line end.
    const auto line = [&](const auto& text) {
        std::string out;
        for (std::size_t i = 0; i < variant.columns.size(); ++i) {
            const std::string field = text(variant.columns[i]);
            // The separator goes before each field but the first, so no line closes with one.
            out +=
                (i ? std::string(1, variant.separator) : "") + (variant.quoted ? "\"" + field + "\"" : field);
        }
        return out + variant.lineEnd;
    };
    // The start text is written once, ahead of the header, because a byte-order mark counts as one
    // only at the very beginning.
    std::string csv = variant.start + line([](const std::string& column) { return column; });
    for (const CsvDraw& draw : draws) {
        csv += line([&](const std::string& column) { return cell(column, draw, variant.datePattern); });
    }
    return csv + variant.end;
}

// The newest-first variant is held to the same expected list as the others, so the result must be
// in date order and not in file order.
TEST(drawCsv, everyFormOfAPlayersFileReadsAsTheSameDrawsOldestFirst) {
    const Variant variants[] = {
        {.what = "comma, YYYY-MM-DD"},
        {.what = "semicolon, D.M.YYYY", .datePattern = "d.M.yyyy", .separator = ';'},
        {.what = "tab, DD.MM.YYYY", .datePattern = "dd.MM.yyyy", .separator = '\t'},
        {.what = "quoted fields", .quoted = true},
        {.what = "extra and reordered columns",
         .columns = {"Draw", "N3", "DATE", "n1", "Bonus", "n2", "n5", "n4"}},
        {.what = "DD/MM/YYYY, the ambiguous ones day first", .datePattern = "dd/MM/yyyy"},
        {.what = "D/M/YYYY", .datePattern = "d/M/yyyy", .separator = ';'},
        // One date past the 12th, 01/15/2024, shows the file writes the month first; the ambiguous ones
        // follow it.
        {.what = "MM/DD/YYYY", .datePattern = "MM/dd/yyyy"},
        {.what = "newest first", .newestFirst = true},
        {.what = "byte-order mark, CRLF, empty cells and lines below",
         .start = "\xEF\xBB\xBF",
         .lineEnd = "\r\n",
         .end = ",,,,,\r\n\r\n"},
    };
    const auto expected = described(fifteenDraws());
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.what);
        const auto draws = parseDrawCsv(written(variant, fifteenDraws()), "d.csv", fiveOf36, today);
        ASSERT_TRUE(draws) << draws.error().describe(Language::English);
        EXPECT_EQ(described(draws.value()), expected);
    }
}

// Line 1 the header, lines 2..16 the fifteen draws. Each change replaces a line, or adds one just past the
// end; an empty text leaves the line out.
std::string csvWith(const std::vector<std::pair<std::size_t, std::string>>& changes) {
    std::vector<std::string> lines{"date,n1,n2,n3,n4,n5"};
    // A copy of each row is taken because it is changed: "2024-01-03 36 1 20 3 2" becomes a CSV
    // row once its spaces are commas.
    for (std::string row : described(fifteenDraws())) {
        std::ranges::replace(row, ' ', ',');
        lines.push_back(row);
    }
    for (const auto& [line, text] : changes) {
        lines.resize(std::max(lines.size(), line));
        lines[line - 1] = text;
    }
    std::string csv;
    for (const std::string& row : lines) {
        csv += row.empty() ? "" : row + "\n";
    }
    return csv;
}

TEST(drawCsv, aRefusalNamesTheLineTheColumnAndTheReason) {
    struct Refusal {
        const char* what;
        std::string csv;
        int line;
        const char* reason;
    };
    const Refusal refusals[] = {
        {"no header and no draw on the first line", csvWith({{1, "2024-01-01,1,2,3,4"}}), 0,
         "header such as \"date,n1,n2,n3,n4,n5\""},
        {"no n3 in the header", csvWith({{1, "date,n1,n2,x,n4,n5"}}), 1, "no column for number 3"},
        {"a sixth number", csvWith({{1, "date,n1,n2,n3,n4,n5,n6"}}), 1,
         "the file's draws have 6 numbers, this lottery draws 5"},
        {"fields missing", csvWith({{7, "2024-01-23,1,2,3,4"}}), 7, "5 fields, 6 expected as on line 1"},
        {"a field past the header", csvWith({{7, "2024-01-23,1,2,3,4,5,6"}}), 7, "7 fields, 6 expected"},
        {"a quote left open", csvWith({{7, "2024-01-23,\"1,2,3,4,5"}}), 7,
         "stands inside a field (column \"n1\")"},
        {"a number outside", csvWith({{7, "2024-01-23,1,2,37,4,5"}}), 7,
         "the column \"n3\" holds \"37\", outside 1..36 of this lottery: choose a lottery the file fits: 5 "
         "of "
         "37, 5 of 38"},
        {"a number 0", csvWith({{7, "2024-01-23,1,2,0,4,5"}}), 7, "outside 1..36 of this lottery: balls are"},
        {"a repeated number", csvWith({{7, "2024-01-23,1,2,3,3,5"}}), 7,
         "the column \"n4\" holds \"3\" a second time"},
        {"not a number", csvWith({{7, "2024-01-23,1,2,x,4,5"}}), 7,
         "the column \"n3\" holds \"x\", which is not a whole number"},
        {"no such day", csvWith({{7, "2024-02-30,1,2,3,4,5"}}), 7,
         "the column \"date\" holds \"2024-02-30\", which is no date: write dates as 2024-02-14, 14.02.2024 "
         "or "
         "14/02/2024"},
        {"a time that is not one", csvWith({{7, "2024-01-27T20:00x,1,2,3,4,5"}}), 7,
         "holds \"2024-01-27T20:00x\", which is no date"},
        {"month first against a day-first file",
         csvWith({{2, "03/01/2024,36,1,20,3,2"},
                  {5, "15/01/2024,33,4,20,6,5"},
                  {6, "19/01/2024,32,5,20,7,6"},
                  {16, "02/28/2024,22,15,20,17,16"}}),
         16,
         "reads only as month/day/year while most of the file's dates read only as day/month/year: correct "
         "the date, or set the file's order with --date-order mdy"},
        {"in the future", csvWith({{16, "2024-06-02,1,2,3,4,5"}}), 16,
         "\"2024-06-02\", after today (2024-06-01)"},
        {"one date twice", csvWith({{9, "2024-01-11,1,2,3,4,5"}}), 9,
         "the column \"date\" holds \"2024-01-11\", the date of line 4 too"},
        {"fourteen draws", csvWith({{16, ""}}), 0, "14 draws, a forecast needs at least 15"},
        {"nothing", "\r\n", 0, "the file is empty"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const auto draws = parseDrawCsv(refusal.csv, "d.csv", fiveOf36, today);
        ASSERT_FALSE(draws);
        EXPECT_EQ(draws.error().file, "d.csv");
        EXPECT_EQ(draws.error().line, refusal.line);
        EXPECT_NE(draws.error().reason.en.find(refusal.reason), std::string::npos) << draws.error().reason.en;
        EXPECT_FALSE(draws.error().reason.ru.empty());
    }
}

// Without an order the file's own dates settle how slash dates are read, with day first as the
// fallback.
DrawCsvReading reading(const std::string& csv, std::optional<DateOrder> order = std::nullopt,
                       DrawShape shape = fiveOf36) {
    return readDrawHistory(csv, "d.csv",
                           {.shape = shape, .dateOrder = order, .force = false, .today = today});
}

std::vector<int> linesOf(const std::vector<Error>& problems) {
    std::vector<int> lines;
    for (const Error& problem : problems) {
        lines.push_back(problem.line);
    }
    return lines;
}

TEST(drawCsv, everyRefusedLineIsListedInLineOrderNamingItsColumn) {
    const DrawCsvReading read = reading(csvWith({{12, "2024-02-12,1,2,99,4,5"},
                                                 {4, "2024-01-11,1,2,3,4,x"},
                                                 {9, "2024-13-01,1,2,3,4,5"},
                                                 {14, "2024-01-11,1,2,3,4,5"}}));
    ASSERT_EQ(linesOf(read.problems), (std::vector<int>{4, 9, 12}));
    EXPECT_NE(read.problems[0].reason.en.find("column \"n5\" holds \"x\""), std::string::npos);
    EXPECT_NE(read.problems[1].reason.en.find("column \"date\" holds \"2024-13-01\""), std::string::npos);
    EXPECT_NE(read.problems[2].reason.en.find("column \"n3\" holds \"99\""), std::string::npos);
    // Line 14 took the date line 4 would have had: with line 4 refused it is no second draw of a date.
    EXPECT_EQ(read.draws.size(), 12u);
    // The earliest problem is the one handed out. Passing true does not lift the refusal of a
    // line, while it does lift a lottery mismatch, as a later test shows.
    EXPECT_EQ(read.refusal(true)->line, 4);

    // A refusal of the whole file comes after the lines, whose faults are what to fix first.
    EXPECT_EQ(linesOf(reading(csvWith({{16, ""}, {7, "2024-01-23,1,2,3,4,x"}})).problems),
              (std::vector<int>{7, 0}));
}

TEST(drawCsv, slashDatesFollowTheFilesOrderOrTheOneGiven) {
    struct Case {
        const char* what;
        std::string csv;
        std::optional<DateOrder> given;
        DateOrder order;
        // True when neither a date of the file nor the caller settles the order.
        bool guessed;
        std::vector<int> refused;
        const char* line2; // the draw of line 2 as read
    };
    // 03/01 is 3 January or 1 March, and 05/01 is 5 January or 1 May. Both readings lie before the
    // fixed current day, so neither order is refused for a date in the future. The remaining lines
    // keep year-first dates, which say nothing about the order.
    const std::string ambiguousOnly = csvWith({{2, "03/01/2024,36,1,20,3,2"}, {3, "05/01/2024,35,2,20,4,3"}});
    const std::string monthFirst =
        csvWith({{2, "03/01/2024,36,1,20,3,2"}, {16, "02/28/2024,22,15,20,17,16"}});
    const Case cases[] = {
        {"every date reads both ways: day first, guessed",
         ambiguousOnly,
         std::nullopt,
         DateOrder::DayFirst,
         true,
         {},
         "2024-01-03 36 1 20 3 2"},
        {"one month-first date makes the file month first",
         monthFirst,
         std::nullopt,
         DateOrder::MonthFirst,
         false,
         {},
         "2024-03-01 36 1 20 3 2"},
        {"month first given",
         ambiguousOnly,
         DateOrder::MonthFirst,
         DateOrder::MonthFirst,
         false,
         {},
         "2024-03-01 36 1 20 3 2"},
        {"day first given against a month-first date",
         monthFirst,
         DateOrder::DayFirst,
         DateOrder::DayFirst,
         false,
         {16},
         "2024-01-03 36 1 20 3 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawCsvReading read = reading(c.csv, c.given);
        EXPECT_EQ(read.dateOrder, c.order);
        EXPECT_EQ(read.dateOrderGuessed, c.guessed);
        EXPECT_EQ(linesOf(read.problems), c.refused);
        const auto line2 = std::ranges::find(read.draws, 2, &CsvDraw::line);
        ASSERT_NE(line2, read.draws.end());
        EXPECT_EQ(described({*line2}).front(), c.line2);
    }
    // An order given by the caller holds even against the file. 02/28/2024 would need a 28th
    // month, so the line is refused, and the message names the setting that would read it.
    const DrawCsvReading against = reading(monthFirst, DateOrder::DayFirst);
    ASSERT_EQ(against.problems.size(), 1u);
    EXPECT_NE(
        against.problems[0].reason.en.find("which is no date in the order day/month/year that --date-order "
                                           "dmy sets: correct the date, or use --date-order mdy"),
        std::string::npos)
        << against.problems[0].reason.en;
}

// 60 weekly draws of 6 of 45 that never go above `highest`.
std::string sixOf45History(int highest, int draws) {
    std::string csv = "Draw Date;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;Ball 6\n";
    const std::chrono::sys_days first{std::chrono::year{2023} / 1 / 7};
    for (int i = 0; i < draws; ++i) {
        // Sixty weeks from 7 January 2023 end on 24 February 2024, still before the fixed current
        // day.
        csv += formatIsoDate(first + std::chrono::weeks{i});
        // The second number runs from 1 to 30 and so never meets 32 to 35. For the draw to be free
        // of repeats, highest must be above 35; the tests pass 36, 42, 45 and 49.
        for (const int number : {highest, 1 + i % 30, 32, 33, 34, 35}) {
            csv += ";" + std::to_string(number);
        }
        csv += "\n";
    }
    return csv;
}

TEST(drawCsv, aHistoryOfAnotherLotteryIsRefusedNamingTheLotteriesItFits) {
    const DrawShape sixOf45{6, 45};
    // One fair draw of 6 of 45 stays at or below 42 with a chance of (39 * 38 * 37) / (45 * 44 *
    // 43), about 0.644, and sixty in a row with 0.644^60, about 3.4e-12. Each line is valid by
    // itself, so the doubt concerns the file as a whole and is kept apart from the line problems.
    const DrawCsvReading lower = reading(sixOf45History(42, 60), std::nullopt, sixOf45);
    EXPECT_TRUE(lower.problems.empty());
    ASSERT_TRUE(lower.lotteryMismatch);
    EXPECT_EQ(lower.lotteryMismatch->line, 0);
    EXPECT_NE(
        lower.lotteryMismatch->reason.en.find("no number of the file's 60 draws is above 42, while 60 fair "
                                              "draws of 6 of 45 stay at or below it with a chance of only "
                                              "3.4e-12"),
        std::string::npos)
        << lower.lotteryMismatch->reason.en;
    EXPECT_NE(lower.lotteryMismatch->reason.en.find("looks like a 6 of 42 history"), std::string::npos);
    EXPECT_NE(lower.lotteryMismatch->reason.ru.find("3,4e-12"), std::string::npos);
    // The mismatch refuses the file unless true is passed. The draws are read in full either way,
    // so a caller who accepts the mismatch has them at hand.
    EXPECT_EQ(lower.refusal(false)->reason, lower.lotteryMismatch->reason);
    EXPECT_FALSE(lower.refusal(true));
    EXPECT_EQ(lower.draws.size(), 60u);

    // Fifteen draws without a number above 42 still have a chance of about 0.0014, not rare enough
    // for a mismatch. In the next file 45 itself occurs, so nothing speaks against 6 of 45.
    EXPECT_FALSE(reading(sixOf45History(42, 15), std::nullopt, sixOf45).lotteryMismatch);
    EXPECT_FALSE(reading(sixOf45History(45, 60), std::nullopt, sixOf45).lotteryMismatch);

    // Here 49 stands in the first column of each row and is impossible in 6 of 45, so the rows are
    // refused one by one and no chance needs to be weighed.
    const DrawCsvReading higher = reading(sixOf45History(49, 60), std::nullopt, sixOf45);
    ASSERT_EQ(higher.problems.size(), 60u);
    EXPECT_NE(higher.problems[0].reason.en.find("the column \"Ball 1\" holds \"49\", outside 1..45 of this "
                                                "lottery: choose a lottery the file fits: 6 of 49"),
              std::string::npos)
        << higher.problems[0].reason.en;

    const DrawCsvReading sixForFive = reading(sixOf45History(36, 60));
    ASSERT_EQ(linesOf(sixForFive.problems), (std::vector<int>{1}));
    EXPECT_NE(sixForFive.problems[0].reason.en.find(
                  "the file's draws have 6 numbers, this lottery draws 5: choose a "
                  "lottery the file fits: 6 of 40, 6 of 42, 6 of 45, 6 of 49"),
              std::string::npos)
        << sixForFive.problems[0].reason.en;
}

TEST(drawCsv, aDrawInOneFieldWithAnotherCountIsRefusedOnItsLine) {
    std::string csv = "Date;Numbers\n";
    for (const std::string& draw : described(fifteenDraws())) {
        // A described draw is a date of ten characters, a space and the numbers: the first ten go
        // into one field, and everything from index 11 into the other, still separated by spaces.
        csv += draw.substr(0, 10) + ";" + draw.substr(11) + "\n";
    }
    csv += "2024-03-05;1 2 3 4\n2024-03-06;1 2 3 4 5 6\n";
    const DrawCsvReading read = reading(csv);
    ASSERT_EQ(linesOf(read.problems), (std::vector<int>{17, 18}));
    EXPECT_NE(read.problems[0].reason.en.find("the column \"Numbers\" holds 4 numbers, this lottery draws 5"),
              std::string::npos)
        << read.problems[0].reason.en;
    EXPECT_EQ(read.draws.size(), 15u);
}

TEST(drawCsv, aFolderAMissingFileAndAFileFarLargerThanAnyHistoryAreRefusedUnread) {
    const testing::TemporaryFolder folder;
    const auto huge = folder / "huge.csv";
    testing::writeText(huge, csvWith({}));
    // One byte over the limit is the smallest size refused. The file begins with a valid history,
    // so its size is the only ground for refusal, and it is reported as 21 MB, not as the
    // permitted 20.
    std::filesystem::resize_file(huge, largestDrawCsvBytes + 1); // sparse: nothing is written
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {huge, "21 MB, a draw history is at most 20 MB"},
        {folder.path(), "this is a folder, not a file"},
        {folder / "missing.csv", ""},
    };
    for (const auto& [file, reason] : cases) {
        const DrawCsvReading read = readDrawHistoryFile(file, {.shape = fiveOf36, .today = today});
        ASSERT_EQ(read.problems.size(), 1u) << file;
        EXPECT_EQ(read.problems[0].file, file.string());
        EXPECT_EQ(read.problems[0].line, 0);
        EXPECT_NE(read.problems[0].reason.en.find(reason), std::string::npos) << read.problems[0].reason.en;
    }
}

TEST(drawCsv, everyShippedHistoryReads) {
    const auto histories = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/history";
    for (const auto& entry : std::filesystem::directory_iterator(histories)) {
        if (entry.path().extension() != ".csv") {
            continue;
        }
        const std::string name = entry.path().filename().string(); // "6_45-..." : 6 of 45
        // The name must begin with a one-digit count, one separator and a two-digit highest
        // number: "6_45" gives 6 from its first character and 45 from the two at index 2. A count
        // of two digits would be misread.
        const auto draws = readDrawCsv(entry.path(), {name[0] - '0', std::stoi(name.substr(2, 2))});
        EXPECT_TRUE(draws) << draws.error().describe(Language::English);
    }
}

TEST(drawCsv, theLastFiftyDrawsBecomeGridRowsInTheSystemsDateFormat) {
    std::vector<CsvDraw> draws;
    const std::chrono::sys_days first{std::chrono::year{2019} / 1 / 1};
    for (int i = 1; i <= 60; ++i) {
        draws.push_back({first + std::chrono::days{i - 1}, {1, 2, 3, 4 + i % 30, 36}, 0});
    }
    // Of sixty days from 1 January 2019 the last fifty remain, so the first row is i = 11: 11
    // January with 4 + 11 = 15 as its fourth number. The last is i = 60: 1 March with 4 + 0 = 4.
    // The leading "8" is added here, as a CsvDraw has no such field.
    const auto rows = gridRowsFromCsv(draws, DateFormat());
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front(), (GridRow{"8", "11.01.2019", "1", "2", "3", "15", "36"}));
    EXPECT_EQ(rows.back(), (GridRow{"8", "01.03.2019", "1", "2", "3", "4", "36"}));
}

TEST(drawCsv, theExportedTableIsTheFormTheImportReads) {
    DrawTable table;
    // Fifteen again, because the exported text is read back below and a shorter history would be
    // refused.
    table.drawsStored = 15;
    for (int row = 1; row <= table.drawsStored; ++row) {
        // Rows count from 1 and double as the day and the first number. Up to 15 they stay clear
        // of 41 to 45, so no draw repeats a number.
        table.draw(row) = {"8", std::chrono::year{2013} / 1 / row, {row, 41, 42, 43, 44, 45}};
    }
    const std::string csv = drawTableCsv(table, 6);
    EXPECT_TRUE(csv.starts_with("date,n1,n2,n3,n4,n5,n6\n2013-01-01,1,41,42,43,44,45\n2013-01-02,")) << csv;
    const auto draws = parseDrawCsv(csv, "e.csv", {6, 45});
    ASSERT_TRUE(draws) << draws.error().describe(Language::English);
    EXPECT_EQ(described(draws.value()).back(), "2013-01-15 15 41 42 43 44 45");
}

} // namespace
} // namespace quorvex
