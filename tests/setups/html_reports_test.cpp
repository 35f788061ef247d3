/*
 * Compares the three printed pages (table of draws, remaining combinations, chosen combinations)
 * with complete expected texts, so a change of a single tag or line end shows. Each page is built
 * from a ReportGrid whose first row is the header, together with a fixed PrintStamp, and comes
 * back as windows-1251 bytes that utf8 converts for comparison with the literals here. A second
 * group of tests puts markup characters into each text a page takes in and counts the escaped
 * copies. The last tests cover empty grids, the question asked before a long page, and the form of
 * a real time stamp.
 */
#include "setups/html_reports.h"

#include "draws/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

// A fixed date and time keeps the pages the same on each run; printStampNow has its own test at
// the end.
const PrintStamp stamp{"05.01.2013", "14:05:09"};

// Pages come as 8-bit text, while the literals in this source are UTF-8.
std::string utf8(const std::string& bytes) {
    return codepage::cp1251ToUtf8(bytes);
}

TEST(htmlReports, drawTablePageLeavesOutTheHiddenField) {
    // The second column, with the empty heading and the value 8, is the hidden field. Neither its
    // heading nor its value may leave a cell behind: the five columns give four cells in each row.
    const ReportGrid grid{{"N п/п", "", " Дата ", "1-е", "2-е"}, {"1", "8", "05.01.2013", "3", "17"}};
    const std::string expected =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
        "<html> <head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
        "<title>Quorvex - Лото 5_36. Таблица тиражей</title>\r\n"
        "</head><body>\r\n"
        "<p style=\"font-family: MS Sans Serif, DejaVu Sans, Liberation Sans, sans-serif; font-size: "
        "13px\">\r\n"
        "<strong>Quorvex - Лото 5_36. Таблица тиражей</strong><br>\r\n"
        "<center><strong>Таблица тиражей.</strong></center><br>\r\n"
        "<div align=\"center\">\r\n"
        "<TABLE cellspacing=0 cellpadding=0 width=40% border=0>\r\n"
        "<tr><td bgcolor=\"silver\"><table cellspacing=1 cellpadding=4 width=100% border=0>"
        "<tr style=\"font-family: MS Sans Serif, DejaVu Sans, Liberation Sans, sans-serif; font-size: 12px\">"
        "<td align=\"center\" bgcolor=\"white\">N п/п</td><td align=\"center\" bgcolor=\"white\"> Дата </td>"
        "<td align=\"center\" bgcolor=\"white\">1-е</td><td align=\"center\" bgcolor=\"white\">2-е</td></tr>"
        "<tr style=\"font-family: MS Sans Serif, DejaVu Sans, Liberation Sans, sans-serif; font-size: 12px\">"
        "<td align=\"center\" bgcolor=\"white\">1</td><td align=\"center\" bgcolor=\"white\">05.01.2013</td>"
        "<td align=\"center\" bgcolor=\"white\">3</td><td align=\"center\" bgcolor=\"white\">17</td></tr>"
        "</table></td></tr></table>\r\n"
        "</div>\r\n"
        "<p>\r\n"
        "<small>\r\n"
        "Quorvex - Лото 5_36<br />\r\n"
        "05.01.2013г., 14:05:09\r\n"
        "</small>\r\n"
        "\r\n"
        "\r\n";
    const std::string bytes = drawTablePage(grid, "5_36", Language::Russian, stamp);
    EXPECT_EQ(utf8(bytes), expected);
    // Comparing the converted text alone would not show which encoding the page is in; this
    // compares the raw bytes, which must match the charset named in the page's meta tag.
    EXPECT_EQ(bytes, codepage::utf8ToCp1251(expected)); // 8-bit on disk

    // The English page is checked only in the lines where the language changes the text; the date
    // is followed by "y." there and by "г." in the Russian page.
    const std::string english = utf8(drawTablePage(grid, "5_36", Language::English, stamp));
    for (const std::string line : {"<title>Quorvex - Lotto 5_36. Table of draws</title>\r\n",
                                   "<center><strong>Table of the draws.</strong></center><br>\r\n",
                                   "Quorvex - Lotto 5_36<br />\r\n", "05.01.2013y., 14:05:09\r\n"}) {
        EXPECT_NE(english.find(line), std::string::npos) << line;
    }
}

TEST(htmlReports, remainingCombinationsPageMarksTheForecastDrawInDataCellsOnly) {
    // "3" also stands in the header and in column 0: only data cells are marked.
    const ReportGrid grid{{"", "3", ""}, {"1", "3", "9"}, {"3", "4", "3"}};
    // The number 17 is in no cell, so a forecast number without a match leaves no trace in the
    // page.
    const std::vector<std::string> forecastDraw{"3", "17"};
    const std::string cell =
        "<td align=\"center\" bgcolor=\"white\" style=\"border-left: 1px solid rgb(0,0,0); "
        "border-right: medium none; border-top: medium none; border-bottom: 1px solid "
        "rgb(0,0,0)\">";
    const std::string row =
        "<tr style=\"font-family: Arial, Liberation Sans, DejaVu Sans, sans-serif; font-size: 14px\">\r\n";
    // Cells are compared as text with the forecast numbers. In the grid above this marks the
    // middle cell of the first data row and the last cell of the second one.
    const std::string marked = "<strong><font size=+1>3</font></strong>";
    // Empty cells of the grid still get their td, so the columns stay aligned. The foot keeps "г."
    // after the date even though the rest of the page is English.
    const std::string expected =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
        "<html> <head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
        "<title>Quorvex-Lotto 5.6.2. The result of the filters.</title>\r\n"
        "</head><body>\r\n"
        "<font style=\"font-family: Arial, Liberation Sans, DejaVu Sans, sans-serif; font-size: 15px\">\r\n"
        "<strong>Quorvex-Lotto 5.6.2.</strong></font>\r\n"
        "<div align=\"center\"><strong>The result of the all selected filters.</strong></div>\r\n"
        "<h4 align=center>Forecast for 12.01.2013</h4>\r\n"
        "<div align=\"center\">\r\n"
        "<table width=\"500px\" border=1 cellpadding=0 cellspacing=\"0\">\r\n"
        "<tr><td bgcolor=\"#C0C0C0\">\r\n"
        "<table width=\"500px\" border=0 cellpadding=2 cellspacing=\"2\">\r\n" +
        row + cell + "</td>" + cell + "3</td>" + cell + "</td></tr>\r\n" + row + cell + "1</td>" + cell +
        marked + "</td>" + cell + "9</td></tr>\r\n" + row + cell + "3</td>" + cell + "4</td>" + cell +
        marked +
        "</td></tr>\r\n"
        "</table>\r\n"
        "</td></tr></table>\r\n"
        "</div>\r\n"
        "<p>\r\n"
        "<small>Quorvex-Lotto 5.6.2.</small><br>\r\n"
        "<small>05.01.2013г., 14:05:09</small>\r\n"
        "\r\n"
        "\r\n";
    EXPECT_EQ(utf8(remainingCombinationsPage(grid, "12.01.2013", forecastDraw, Language::English, stamp)),
              expected);

    // An empty list stands for a draw whose numbers are not known yet.
    const std::string russian =
        utf8(remainingCombinationsPage(grid, "12.01.2013", {}, Language::Russian, stamp));
    EXPECT_EQ(russian.find("<strong><font"), std::string::npos); // a forecast of the next draw marks nothing
    for (const std::string line : {"<title>Quorvex-лото 5.6.2. Результат работы фильтров.</title>\r\n",
                                   "<h4 align=center>Прогноз на 12.01.2013</h4>\r\n",
                                   "<div align=\"center\"><strong>Результат работы всех включенных "
                                   "фильтров.</strong></div>\r\n"}) {
        EXPECT_NE(russian.find(line), std::string::npos) << line;
    }
}

TEST(htmlReports, chosenCombinationsPageIsRussianWithACyrillicKha) {
    const ReportGrid grid{{"N п/п", "1-е", "2-е"}, {"1", "7", "12"}};
    // Only 12 is marked, and with a plain strong tag: this page does not enlarge the number as the
    // page of remaining combinations does.
    const std::vector<std::string> forecastDraw{"12"};
    const std::string row = "<tr style=\"font-family: MS Sans Serif, DejaVu Sans, Liberation Sans, "
                            "sans-serif; font-size: 11px\">\r\n";
    const std::string cell = "<td align=\"center\" bgcolor=\"white\">";
    const std::string expected =
        "<html> <head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
        "<title>Quorvex-лото 6\u044545.2.1 Перестановки из выбранных чисел.</title>\r\n"
        "</head><body>\r\n"
        "<p style=\"font-family: MS Sans Serif, DejaVu Sans, Liberation Sans, sans-serif; font-size: "
        "13px\">\r\n"
        "<strong>Quorvex-лото 6\u044545.2.1</strong><br>\r\n"
        "<strong>Перестановки из выбранных чисел.</strong><br>\r\n"
        "<h4 align=center>Перестановки из ВЫБРАННЫХ чисел для прогноза на 12.01.2013</h4></p>\r\n"
        "<div align=\"center\">\r\n"
        "<table width=\"60%\" border=0 cellpadding=0 cellspacing=\"0\">\r\n"
        "<tr><td bgcolor=\"#C0C0C0\">\r\n"
        "<table width=\"100%\" border=0 cellpadding=3 cellspacing=\"1\">\r\n" +
        row + cell + "N п/п</td>" + cell + "1-е</td>" + cell + "2-е</td></tr>\r\n" + row + cell + "1</td>" +
        cell + "7</td>" + cell + "<strong>12</strong></td></tr>\r\n" +
        "</table>\r\n"
        "</td></tr></table>\r\n"
        "</div>\r\n"
        "<p>\r\n"
        "<small>Quorvex-лото 6\u044545.2.1</small><br>\r\n"
        "<small>05.01.2013г., 14:05:09</small>\r\n"
        "\r\n"
        "\r\n";
    const std::string bytes = chosenCombinationsPage(grid, "12.01.2013", forecastDraw, stamp);
    EXPECT_EQ(utf8(bytes), expected);
    // The literal is split after \xF5 because a hex escape takes in every hex digit that follows,
    // and 4 and 5 would become part of it. F5 is the windows-1251 code of the Cyrillic letter.
    EXPECT_NE(bytes.find("6\xF5"
                         "45"),
              std::string::npos); // Cyrillic in the page, Latin in the file name
    EXPECT_EQ(chosenCombinationsPageFileName, "var_q-v_6x45.html");
}

// Text typed into a grid cell or read from a file, and how it must stand in a page.
const std::string typed = "<i>x&amp;\"'";
// The ampersand of a text that already looks like an entity is escaped too, so &amp; becomes
// &amp;amp; and the reader of the page sees exactly what was typed.
const std::string escaped = "&lt;i&gt;x&amp;amp;&quot;&#39;";
// Date and time both carry the typed text, so the stamp accounts for two places in each page.
const PrintStamp typedStamp{typed, typed};

// Nothing typed reaches the page as markup: every place it enters shows it escaped.
void expectOnlyEscaped(const std::string& page, int places) {
    EXPECT_EQ(page.find("<i>"), std::string::npos) << page;
    int found = 0;
    for (std::size_t at = page.find(escaped); at != std::string::npos; at = page.find(escaped, at + 1)) {
        ++found;
    }
    EXPECT_EQ(found, places) << page;
}

TEST(htmlReports, drawTablePageEscapesCellsNameAndStamp) {
    // The typed text stands in three cells, but one of them is in the hidden second column and
    // must not be counted.
    const ReportGrid grid{{"N", "", typed}, {"1", typed, typed}};
    const std::string page = utf8(drawTablePage(grid, typed, Language::English, typedStamp));
    EXPECT_NE(page.find("<td align=\"center\" bgcolor=\"white\">" + escaped + "</td>"), std::string::npos);
    // two visible cells, the name in title, heading and foot, the stamp's date and time
    expectOnlyEscaped(page, 2 + 3 + 2);
}

TEST(htmlReports, remainingCombinationsPageEscapesCellsDateAndStampAndStillMarks) {
    // The forecast number is given as typed. A cell has to be matched with it before escaping, or
    // with both sides escaped; escaping only the cell would lose the mark.
    const std::vector<std::string> forecastDraw{typed};
    const ReportGrid grid{{"", typed}, {"1", typed}};
    const std::string page =
        utf8(remainingCombinationsPage(grid, typed, forecastDraw, Language::Russian, typedStamp));
    EXPECT_NE(page.find("<strong><font size=+1>" + escaped + "</font></strong>"), std::string::npos);
    // Two cells, the date in the heading, and the date and time of the stamp.
    expectOnlyEscaped(page, 2 + 1 + 2);
}

TEST(htmlReports, chosenCombinationsPageEscapesCellsDateAndStampAndStillMarks) {
    const std::vector<std::string> forecastDraw{typed};
    // The typed text is both a heading and a data cell, and only the data cell can be marked.
    const ReportGrid grid{{typed, "1-е"}, {"1", typed}};
    const std::string page = utf8(chosenCombinationsPage(grid, typed, forecastDraw, typedStamp));
    EXPECT_NE(page.find("<strong>" + escaped + "</strong>"), std::string::npos);
    expectOnlyEscaped(page, 2 + 1 + 2);
}

TEST(htmlReports, emptyGridsAndTheQuestion) {
    // A grid without rows and one with nothing but blank cells are both empty; a single filled
    // cell, even the last in its row, makes it a grid to print.
    EXPECT_TRUE(reportGridEmpty({}));
    EXPECT_TRUE(reportGridEmpty({{"", "", ""}}));
    EXPECT_TRUE(reportGridEmpty({{"", "", ""}, {"", "", ""}}));
    EXPECT_FALSE(reportGridEmpty({{"", "", ""}, {"1", "3", "9"}}));
    EXPECT_FALSE(reportGridEmpty({{"", "", ""}, {"", "", "9"}}));
    // The limit itself passes without a question: 500 does not ask, 501 does.
    EXPECT_FALSE(chosenCombinationsQuestionNeeded(500));
    EXPECT_TRUE(chosenCombinationsQuestionNeeded(501));
}

TEST(htmlReports, printStampUsesTheShortDateFormat) {
    // The stamp is taken from the clock, so only its form can be checked: a date that parses in
    // the format given, and a time of eight characters with a colon after the hour, such as
    // 14:05:09.
    const PrintStamp now = printStampNow(DateFormat("yyyy-MM-dd"));
    EXPECT_TRUE(DateFormat("yyyy-MM-dd").parse(now.date).has_value()) << now.date;
    EXPECT_EQ(now.time.size(), 8u);
    EXPECT_EQ(now.time[2], ':');
}

} // namespace
} // namespace quorvex
