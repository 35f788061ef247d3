/*
 * Builds the printable HTML pages for the draw table, the remaining combinations and the chosen
 * combinations, each as one string of CP1251 bytes. A page function gathers UTF-8 text in a Page
 * and converts it once, at the end, through bytes(). Dates, grid cells and the lottery name pass
 * through htmlEscaped() before markup is put round them. The two combination pages share the row
 * helpers and differ in how they mark a forecast number. The remaining-combinations page and its
 * notice share one head and one foot, so a change there shows in both.
 */
#include "setups/html_reports.h"

#include "draws/code_page.h"
#include "forecast/forecast_results.h"
#include "texts/report_texts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace quorvex {
namespace {

constexpr std::string_view lineBreak = "\r\n";
constexpr std::string_view doctype = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
// The pages' fonts first, then ones every Linux desktop has, so a page reads alike everywhere.
constexpr std::string_view systemFonts = "MS Sans Serif, DejaVu Sans, Liberation Sans, sans-serif";
constexpr std::string_view arialFonts = "Arial, Liberation Sans, DejaVu Sans, sans-serif";

constexpr std::string_view htmlHead = "<html> <head>";
// Has to agree with Page::bytes(), which encodes the page in this code page; changing one alone
// would garble Cyrillic text in a browser.
constexpr std::string_view charsetMeta =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">";
constexpr std::string_view headEnd = "</head><body>";

// The page text in UTF-8, one line at a time.
class Page {
public:
    Page& line(std::string_view text = {}) {
        m_text.append(text).append(lineBreak);
        return *this;
    }
    Page& lines(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            line(text);
        }
        return *this;
    }
    // Adds no line break, so cells or a whole table can run on in one line until line() ends it.
    Page& append(std::string_view text) {
        m_text.append(text);
        return *this;
    }
    std::string bytes() const { return codepage::utf8ToCp1251(m_text); }

private:
    std::string m_text;
};

std::string concat(std::initializer_list<std::string_view> parts) {
    // The parts are views, often into temporary strings that last just until the calling statement
    // ends, so they are copied into an owned string here.
    std::string text;
    for (const std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

// An opening tag styled with a font list and a size in pixels.
std::string fontStyled(std::string_view tag, std::string_view fonts, int pixels) {
    // Tag "p" with size 13 gives an opening p tag whose style holds the font list and 13px.
    return concat(
        {"<", tag, " style=\"font-family: ", fonts, "; font-size: ", std::to_string(pixels), "px\">"});
}

bool isForecastNumber(std::span<const std::string> forecastDrawNumbers, const std::string& text) {
    // Compares text, not values, so "7" and "07" count as different numbers.
    return std::find(forecastDrawNumbers.begin(), forecastDrawNumbers.end(), text) !=
           forecastDrawNumbers.end();
}

// One grid row: the opening line, the cells without line breaks, "</tr>" closing the line.
template <class CellText>
void gridRow(Page& page, std::string_view rowOpening, std::string_view cellOpening,
             const std::vector<std::string>& row, CellText&& cellText) {
    page.line(rowOpening);
    for (std::size_t column = 0; column < row.size(); ++column) {
        // cellText gets the column index besides the text, because combinationRows() treats column
        // 0 differently.
        page.append(cellOpening).append(cellText(column, row[column])).append("</td>");
    }
    page.line("</tr>");
}

// Combination grids mark the numbers of the forecast draw in their data cells only.
template <class Wrap>
void combinationRows(Page& page, const ReportGrid& grid, std::span<const std::string> forecastDrawNumbers,
                     std::string_view rowOpening, std::string_view cellOpening, Wrap&& wrap) {
    for (std::size_t row = 0; row < grid.size(); ++row) {
        gridRow(page, rowOpening, cellOpening, grid[row], [&](std::size_t column, const std::string& text) {
            // Row 0 and column 0 are left out, so a 7 in the first column stays plain even when 7
            // is a forecast number. The comparison uses the raw cell text, ahead of escaping.
            const bool marked = row > 0 && column > 0 && isForecastNumber(forecastDrawNumbers, text);
            const std::string shown = htmlEscaped(text);
            // wrap is given text that is already escaped, so it may add tags but must not escape
            // again.
            return marked ? wrap(shown) : shown;
        });
    }
}

std::string stampLine(const PrintStamp& stamp, std::string_view yearMark) {
    return concat({htmlEscaped(stamp.date), yearMark, htmlEscaped(stamp.time)});
}

} // namespace

// Works in one pass over the input, so the ampersands it writes are not escaped again. Calling it
// twice on the same text would show the entities on the page. The five characters are ASCII and
// cannot occur inside a multi-byte UTF-8 character, so going byte by byte leaves Cyrillic letters
// whole.
std::string htmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

PrintStamp printStampNow(const DateFormat& format) {
    // Date and time both come from this one reading of the clock, so they cannot fall on different
    // sides of midnight.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 give January 2024.
    const std::chrono::year_month_day today{std::chrono::year{local.tm_year + 1900},
                                            std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                            std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return {format.format(today), time};
}

// Looks at row 1, the first below the heading, and calls the grid empty when columns 1 and 2 there
// are both missing or blank. A grid of one row is therefore empty, while text in column 2 alone
// makes it count as filled.
bool reportGridEmpty(const ReportGrid& grid) {
    const auto cellIsEmpty = [&](std::size_t column) {
        // The tests run from left to right, so the size checks guard the index accesses after
        // them.
        return grid.size() < 2 || grid[1].size() <= column || grid[1][column].empty();
    };
    return cellIsEmpty(1) && cellIsEmpty(2);
}

// The limit itself still passes without a question: were it 100, then 100 rows would give false
// and 101 true.
bool chosenCombinationsQuestionNeeded(int gridRowCount) {
    return gridRowCount > printQuestionRows;
}

std::string drawTablePage(const ReportGrid& drawGrid, std::string_view lotteryName, Language language,
                          const PrintStamp& stamp) {
    // Escaped once here, since the product and title texts are built from it and go into the page
    // without further escaping.
    const std::string lottery = htmlEscaped(lotteryName);
    const std::string product = texts::drawTablePageProduct(lottery).in(language);
    const std::string title = texts::drawTablePageTitle(lottery).in(language);
    Page page;
    page.lines({doctype, htmlHead, charsetMeta})
        .line(concat({"<title>", title, "</title>"}))
        .lines({headEnd, fontStyled("p", systemFonts, 13)})
        .line(concat({"<strong>", title, "</strong><br>"}))
        .line(concat(
            {"<center><strong>", texts::drawTablePageHeading().in(language), "</strong></center><br>"}))
        .lines({"<div align=\"center\">", "<TABLE cellspacing=0 cellpadding=0 width=40% border=0>"});
    // The whole grid is one line; column 1 holds each draw's hidden first field and is left out.
    page.append("<tr><td bgcolor=\"silver\"><table cellspacing=1 cellpadding=4 width=100% border=0>");
    for (const auto& row : drawGrid) {
        page.append(fontStyled("tr", systemFonts, 12));
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column != 1) {
                page.append("<td align=\"center\" bgcolor=\"white\">")
                    .append(htmlEscaped(row[column]))
                    .append("</td>");
            }
        }
        page.append("</tr>");
    }
    // Closes the inner table, then the outer silver cell and table, whose colour shows through the
    // one-pixel cell spacing as grid lines.
    page.append("</table>").line("</td></tr></table>");
    page.lines({"</div>", "<p>", "<small>"})
        .line(product + "<br />")
        .line(stampLine(stamp, texts::reportYearMark().in(language)))
        .lines({"</small>", "", ""});
    return page.bytes();
}

namespace {

// The remaining-combinations page down to the line naming the forecast.
void remainingPageHead(Page& page, std::string_view forecastDate, Language language) {
    const std::string heading = texts::remainingPageHeading().in(language);
    page.lines({doctype, htmlHead, charsetMeta})
        .line(concat({"<title>", texts::remainingPageTitle().in(language), "</title>"}))
        .lines({headEnd, fontStyled("font", arialFonts, 15)})
        .line(concat({"<strong>", heading, "</strong></font>"}))
        .line(concat({"<div align=\"center\"><strong>", texts::remainingPageSubject().in(language),
                      "</strong></div>"}))
        .line(concat({"<h4 align=center>", texts::forecastForCaption().in(language),
                      htmlEscaped(forecastDate), "</h4>"}));
}

void remainingPageFoot(Page& page, Language language, const PrintStamp& stamp) {
    page.line("<p>")
        .line(concat({"<small>", texts::remainingPageHeading().in(language), "</small><br>"}))
        // The year mark stays "г., " in English too, as the page has always printed it.
        .line(concat({"<small>", stampLine(stamp, texts::reportYearMark().ru), "</small>"}))
        .lines({"", ""});
}

} // namespace

// Row 0 of the grid is treated as the heading. Numbers of the forecast draw are set bold and one
// size larger; an empty forecastDrawNumbers marks nothing.
std::string remainingCombinationsPage(const ReportGrid& resultGrid, std::string_view forecastDate,
                                      std::span<const std::string> forecastDrawNumbers, Language language,
                                      const PrintStamp& stamp) {
    Page page;
    remainingPageHead(page, forecastDate, language);
    page.lines({"<div align=\"center\">", "<table width=\"500px\" border=1 cellpadding=0 cellspacing=\"0\">",
                "<tr><td bgcolor=\"#C0C0C0\">",
                "<table width=\"500px\" border=0 cellpadding=2 cellspacing=\"2\">"});
    combinationRows(
        page, resultGrid, forecastDrawNumbers, fontStyled("tr", arialFonts, 14),
        "<td align=\"center\" bgcolor=\"white\" style=\"border-left: 1px solid rgb(0,0,0); "
        "border-right: medium none; border-top: medium none; border-bottom: 1px solid rgb(0,0,0)\">",
        [](const std::string& text) { return "<strong><font size=+1>" + text + "</font></strong>"; });
    page.lines({"</table>", "</td></tr></table>", "</div>"});
    remainingPageFoot(page, language, stamp);
    return page.bytes();
}

// Gives the same page with a message in place of the grid. The notice is escaped here, so it has
// to come in as plain text.
std::string remainingCombinationsNotice(std::string_view forecastDate, std::string_view notice,
                                        Language language, const PrintStamp& stamp) {
    Page page;
    remainingPageHead(page, forecastDate, language);
    page.line(concat({"<div align=\"center\"><strong>", htmlEscaped(notice), "</strong></div>"}));
    remainingPageFoot(page, language, stamp);
    return page.bytes();
}

// Takes no language: its texts are used without a choice, and the year mark is the Russian one. It
// also starts straight with the html tag, where the other pages put a doctype line first.
std::string chosenCombinationsPage(const ReportGrid& panelGrid, std::string_view forecastDate,
                                   std::span<const std::string> forecastDrawNumbers,
                                   const PrintStamp& stamp) {
    using texts::chosenPageProduct;
    using texts::chosenPageSubject;
    Page page;
    page.lines({htmlHead, charsetMeta})
        .line(concat({"<title>", chosenPageProduct, " ", chosenPageSubject, "</title>"}))
        .lines({headEnd, fontStyled("p", systemFonts, 13)})
        .line(concat({"<strong>", chosenPageProduct, "</strong><br>"}))
        .line(concat({"<strong>", chosenPageSubject, "</strong><br>"}))
        .line(concat({"<h4 align=center>", texts::chosenPageHeading, htmlEscaped(forecastDate), "</h4></p>"}))
        .lines({"<div align=\"center\">", "<table width=\"60%\" border=0 cellpadding=0 cellspacing=\"0\">",
                "<tr><td bgcolor=\"#C0C0C0\">",
                "<table width=\"100%\" border=0 cellpadding=3 cellspacing=\"1\">"});
    // A marked number is bold here but keeps its size, unlike on the remaining-combinations page.
    combinationRows(page, panelGrid, forecastDrawNumbers, fontStyled("tr", systemFonts, 11),
                    "<td align=\"center\" bgcolor=\"white\">",
                    [](const std::string& text) { return "<strong>" + text + "</strong>"; });
    page.lines({"</table>", "</td></tr></table>", "</div>", "<p>"})
        .line(concat({"<small>", chosenPageProduct, "</small><br>"}))
        .line(concat({"<small>", stampLine(stamp, texts::reportYearMark().ru), "</small>"}))
        .lines({"", ""});
    return page.bytes();
}

} // namespace quorvex
