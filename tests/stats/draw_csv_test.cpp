/*
 * Reads draws from CSV text, turns them into grid rows and writes a draw table back as CSV. The
 * tests build their input in memory and name the lottery as a pair of numbers per draw and highest
 * number, such as {5, 36}. They cover the accepted date forms, the wording and line of each
 * refusal, the demands on the header, and the way from an exported table back through the import.
 */
#include "stats/draw_csv.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(drawCsv, readsBothDateFormsAndKeepsTheLastFiftyAsGridRows) {
    // Draw i falls on day i of 2019; odd rows in ISO form, even rows as DD.MM.YYYY.
    std::string csv = "date,n1,n2,n3,n4,n5\r\n";
    const auto firstOfJanuary = std::chrono::sys_days{std::chrono::year{2019} / 1 / 1};
    for (int i = 1; i <= 60; ++i) {
        const std::chrono::year_month_day date{firstOfJanuary + std::chrono::days{i - 1}};
        // The fourth number runs from 4 to 33, so it never repeats 3 or 36 and stays in rising
        // order.
        csv += (i % 2 ? formatIsoDate(date) : formatSavedDate(date)) + ",1,2,3," +
               std::to_string(4 + i % 30) + ",36\r\n";
    }
    // A blank line at the end is not counted as a draw.
    csv += "\r\n";
    const auto draws = parseDrawCsv(csv, "d.csv", {5, 36});
    ASSERT_TRUE(draws) << draws.error().describe(Language::English);
    ASSERT_EQ(draws.value().size(), 60u);
    const auto rows = gridRowsFromCsv(draws.value(), DateFormat());
    ASSERT_EQ(rows.size(), 50u);
    // Of 60 draws the first ten are dropped. Draw 11 is 11 January with 4 + 11 = 15; draw 60 is 1
    // March, since January and February of 2019 have 59 days, with 4 + 60 % 30 = 4.
    EXPECT_EQ(rows.front(), (GridRow{"8", "11.01.2019", "1", "2", "3", "15", "36"}));
    EXPECT_EQ(rows.back(), (GridRow{"8", "01.03.2019", "1", "2", "3", "4", "36"}));
}

TEST(drawCsv, aWrongRowIsRefusedNamingItsLine) {
    const std::pair<const char*, const char*> rows[] = {
        {"2019-03-10,1,2,3,4", "5 fields, 6 expected"}, {"2019-03-10,1,2,3,4,5,6", "7 fields, 6 expected"},
        {"2019-03-10,1,2,3,4,37", "outside 1..36"},     {"2019-03-10,0,2,3,4,5", "outside 1..36"},
        {"2019-03-10,1,2,3,3,5", "repeated"},           {"2019-02-30,1,2,3,4,5", "YYYY-MM-DD"},
        {"10/03/2019,1,2,3,4,5", "YYYY-MM-DD"},         {"2019-03-10,1,2,x,4,5", "not a whole number"},
    };
    for (const auto& [row, reason] : rows) {
        const auto draws =
            parseDrawCsv(std::string("date,n1,n2,n3,n4,n5\n2019-03-09,1,2,3,4,5\n") + row, "d.csv", {5, 36});
        ASSERT_FALSE(draws) << row;
        EXPECT_EQ(draws.error().file, "d.csv");
        EXPECT_EQ(draws.error().line, 3) << row;
        EXPECT_NE(draws.error().reason.en.find(reason), std::string::npos) << draws.error().reason.en;
    }
}

TEST(drawCsv, theHeaderMustNameTheDateAndEveryNumber) {
    EXPECT_EQ(parseDrawCsv("2019-03-10,1,2,3,4,5\n", "d.csv", {5, 36}).error().line, 1);
    // The header itself is well formed, but it names five numbers where a 6 of 45 needs six.
    EXPECT_EQ(parseDrawCsv("date,n1,n2,n3,n4,n5\n", "d.csv", {6, 45}).error().line, 1);
    EXPECT_FALSE(parseDrawCsv("", "d.csv", {5, 36}));
    EXPECT_FALSE(parseDrawCsv("date,n1,n2,n3,n4,n5\n", "d.csv", {5, 36})); // no draws
    // A byte order mark, capital letters and a space after a comma are accepted in the header. The
    // literal is split because D and a are hex digits and would be taken into the escape before
    // them.
    EXPECT_TRUE(parseDrawCsv("\xEF\xBB\xBF"
                             "Date, N1,N2,N3,N4,N5\n2019-03-10,1,2,3,4,5\n",
                             "d.csv", {5, 36}));
}

TEST(drawCsv, theExportedTableIsTheFormTheImportReads) {
    DrawTable table;
    table.kolTirazzey = 1;
    // The leading 8 has no column in the CSV, the date changes to ISO form, and the numbers keep
    // the order they were drawn in: 40 stays in front of 3.
    const std::vector<std::string> row{"8", "5/1/2013", "40", "3", "17", "22", "31", "45"};
    // Table cells count from 1 and the vector from 0.
    for (int column = 1; column <= drawColumns; ++column) {
        table.cell(1, column) = row[column - 1];
    }
    const std::string csv = drawTableCsv(table, 6, DateFormat("d/M/yyyy"));
    EXPECT_EQ(csv, "date,n1,n2,n3,n4,n5,n6\n2013-01-05,40,3,17,22,31,45\n");
    EXPECT_TRUE(parseDrawCsv(csv, "e.csv", {6, 45}));
}

} // namespace
} // namespace quorvex
