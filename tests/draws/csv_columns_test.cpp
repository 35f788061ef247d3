/*
 * Checks how the columns of a draw CSV are recognised, first one header name at a time through
 * classifyColumn, then whole files through findLayout. The three findLayout tests share one draw
 * shape and one fixed day, and divide its outcomes between them: a header is found, the first line
 * is itself a draw, or a problem says why no header can be read. Each test walks a table of cases,
 * so a new spelling or file form is one more row.
 */
#include "draws/csv_columns.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using namespace std::chrono_literals;

// Handed to findLayout as the current day, so the cases give the same result whenever they run.
// The dates in the cases fall in January 2024, before it.
constexpr std::chrono::year_month_day today{2026y, std::chrono::June, 1d};
// Five numbers, each from 1 to 36: below, a draw with 36 is accepted and one with 37 is not.
constexpr DrawShape fiveOf36{5, 36};

// Case does not matter, nor does a space, an underscore or nothing between the words: "Draw Date",
// "draw_date" and "DrawDate" all give Date. Close names must stay apart: "n3" is number 3 but a
// bare "3" is Unknown, and "Number 4" is a drawn number but "Draw number" is Ignored.
TEST(csvColumns, aHeaderNameIsReadByItsMeaning) {
    struct Case {
        const char* name;
        ColumnRole role;
        // Rows that leave this out expect 0, so the loop also checks that a column without a place
        // among the numbers reports none.
        int number = 0;
    };
    const Case cases[] = {
        {"date", ColumnRole::Date},
        {"Draw Date", ColumnRole::Date},
        {"DrawDate", ColumnRole::Date},
        {"draw_date", ColumnRole::Date},
        {"DRAW DATE", ColumnRole::Date},
        {"Datum", ColumnRole::Date},
        {"Дата", ColumnRole::Date},
        {"Дата тиража", ColumnRole::Date},
        {"Fecha", ColumnRole::Date},
        {"Data", ColumnRole::Date},
        {"n1", ColumnRole::Number, 1},
        {"N3", ColumnRole::Number, 3},
        {"Ball 1", ColumnRole::Number, 1},
        {"Ball2", ColumnRole::Number, 2},
        {"Number 4", ColumnRole::Number, 4},
        {"Numbers drawn 5", ColumnRole::Number, 5},
        // "drawn" is no draw number, "Supplementary Number 1" below no main number.
        {"NUMBER DRAWN 1", ColumnRole::Number, 1},
        {"Winning Number 6", ColumnRole::Number, 6},
        {"Zahl1", ColumnRole::Number, 1},
        {"Шар 5", ColumnRole::Number, 5},
        {"num1", ColumnRole::Number, 1},
        {"B1", ColumnRole::Number, 1},
        {"3", ColumnRole::Unknown},
        {"Winning Numbers", ColumnRole::Numbers},
        {"Numbers", ColumnRole::Numbers},
        {"Шары", ColumnRole::Numbers},
        {"Выигрышная комбинация", ColumnRole::Numbers},
        {"Combination", ColumnRole::Numbers},
        {"Supplementary Number 1", ColumnRole::Ignored},
        {"Bonus Ball", ColumnRole::Ignored},
        {"BONUS NUMBER", ColumnRole::Ignored},
        {"Superzahl", ColumnRole::Ignored},
        {"Powerball", ColumnRole::Ignored},
        {"Power Play", ColumnRole::Ignored},
        {"Mega Ball", ColumnRole::Ignored},
        {"Life Ball", ColumnRole::Ignored},
        {"Extra", ColumnRole::Ignored},
        {"Joker", ColumnRole::Ignored},
        {"Multiplier", ColumnRole::Ignored},
        {"DrawNumber", ColumnRole::Ignored},
        {"Draw number", ColumnRole::Ignored},
        {"Draw", ColumnRole::Ignored},
        {"Тираж", ColumnRole::Ignored},
        {"№", ColumnRole::Ignored},
        {"Ball Set", ColumnRole::Ignored},
        {"Machine", ColumnRole::Ignored},
        {"Spieleinsätze", ColumnRole::Unknown},
        {"Comment", ColumnRole::Unknown},
        {"", ColumnRole::Unknown},
    };
    for (const Case& c : cases) {
        const CsvColumn column = classifyColumn(c.name);
        EXPECT_EQ(column.role, c.role) << c.name;
        EXPECT_EQ(column.number, c.number) << c.name;
        // The name is kept as the file spells it, since refusals quote it, as in: the column "Ball
        // 1" holds "49".
        EXPECT_EQ(column.name, c.name);
    }
}

// One role per column in file order, so comparing the result also catches a missing or an extra
// column.
std::vector<ColumnRole> rolesOf(const CsvLayout& layout) {
    std::vector<ColumnRole> roles;
    for (const CsvColumn& column : layout.columns) {
        roles.push_back(column.role);
    }
    return roles;
}

using R = ColumnRole;

TEST(csvColumns, theHeaderIsFoundBelowATitleWithTheSeparatorItUses) {
    struct Case {
        const char* what;
        std::vector<std::string_view> lines;
        // Counted from 1, blank lines included.
        int headerLine;
        char separator;
        std::vector<ColumnRole> roles;
    };
    const Case cases[] = {
        {"plain",
         {"date,n1,n2,n3,n4,n5"},
         1,
         ',',
         {R::Date, R::Number, R::Number, R::Number, R::Number, R::Number}},
        {"title and blank line above",
         {"Lotto results, all draws", "", "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Superzahl"},
         3,
         ';',
         {R::Date, R::Number, R::Number, R::Number, R::Number, R::Number, R::Ignored}},
        {"tabs, numbers in one field", {"Тираж\tДата\tШары"}, 1, '\t', {R::Ignored, R::Date, R::Numbers}},
        {"a second date and the one-field numbers beside numbered ones are left out",
         {"Draw Date,Numbers,n1,n2,n3,n4,n5,Claim Date"},
         1,
         ',',
         {R::Date, R::Ignored, R::Number, R::Number, R::Number, R::Number, R::Number, R::Ignored}},
        {"the tenth non-blank line",
         {"t", "t", "t", "", "t", "t", "t", "t", "t", "t", "date;numbers"},
         11,
         ';',
         {R::Date, R::Numbers}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutSearch search = findLayout(c.lines, "f.csv", fiveOf36, today);
        ASSERT_TRUE(search.layout);
        // The text after << is evaluated only when the expectation fails, so an absent problem is
        // not dereferenced here.
        EXPECT_FALSE(search.problem) << search.problem->describe(Language::English);
        EXPECT_EQ(search.layout->headerLine, c.headerLine);
        EXPECT_EQ(search.layout->separator, c.separator);
        EXPECT_EQ(rolesOf(*search.layout), c.roles);
    }
}

// The line must fit exactly: one date and five numbers in range, in fields of their own or
// together in one. A leading 123, a second date or a missing number each rule it out. The empty
// field behind a closing separator does no harm and becomes Unknown.
TEST(csvColumns, withoutAHeaderAFirstLineOfADateAndTheLotterysNumbersIsADraw) {
    struct Case {
        const char* line;
        std::vector<ColumnRole> roles; // empty: no draw
    };
    const Case cases[] = {
        {"2024-01-05,1,2,3,4,5", {R::Date, R::Number, R::Number, R::Number, R::Number, R::Number}},
        {"1;2;3;4;5;05.01.2024;",
         {R::Number, R::Number, R::Number, R::Number, R::Number, R::Date, R::Unknown}},
        {"05.01.2024\t1 2 3 4 36", {R::Date, R::Numbers}},
        {"2024-01-05,1,2,3,4", {}},
        {"2024-01-05,1,2,3,4,37", {}},
        {"123,2024-01-05,1,2,3,4,5", {}},
        {"2024-01-05,2024-01-06,1,2,3,4,5", {}},
        {"2024-01-05,1 2 3 4", {}},
    };
    for (const Case& c : cases) {
        // A good draw follows in each case, which shows that the first line alone decides: the
        // second does not make up for a bad first.
        const LayoutSearch search = findLayout({c.line, "2024-01-06,1,2,3,4,5"}, "f.csv", fiveOf36, today);
        if (c.roles.empty()) {
            EXPECT_FALSE(search.layout) << c.line;
            continue;
        }
        ASSERT_TRUE(search.layout) << c.line;
        EXPECT_EQ(search.layout->headerLine, 0);
        EXPECT_EQ(rolesOf(*search.layout), c.roles) << c.line;
        // With no header to take a name from, the first column is called by its place, counted
        // from 1.
        EXPECT_EQ(search.layout->columns.front().name, "1");
    }
}

// A line number is given when a line resembles a header but lacks something, and 0 when no line
// does. Counting columns is not enough: n1, n2, n4, n5, n6 are five, yet number 3 has none.
TEST(csvColumns, whyNoHeaderCanBeReadNamesTheLine) {
    struct Case {
        const char* what;
        std::vector<std::string_view> lines;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"numbers without a date", {"title", "Draw,n1,n2,n3,n4,n5"}, 2, "no date column"},
        {"a date without numbers", {"Date,Bonus"}, 1, "no number columns"},
        {"a number left out", {"date,n1,n2,n4,n5,n6"}, 1, "no column for number 3"},
        {"nothing like a header", {"some words", "more words"}, 0, "none of the first 10"},
        {"the header past the tenth line",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "date,n1,n2,n3,n4,n5"},
         0,
         "none of the first 10"},
        {"blank lines only", {"", " \t"}, 0, "the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutSearch search = findLayout(c.lines, "f.csv", fiveOf36, today);
        ASSERT_TRUE(search.problem);
        EXPECT_EQ(search.problem->file, "f.csv");
        EXPECT_EQ(search.problem->line, c.line);
        EXPECT_NE(search.problem->reason.en.find(c.reason), std::string::npos) << search.problem->reason.en;
        // The wording is matched in en alone; ru must merely hold some text.
        EXPECT_FALSE(search.problem->reason.ru.empty());
    }
}

} // namespace
} // namespace quorvex
