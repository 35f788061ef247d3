#include "draws/draw_csv.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace quorvex {
namespace {

using std::chrono::year_month_day;

const DrawShape fiveOf36{5, 36};
const year_month_day today{std::chrono::year{2024}, std::chrono::June, std::chrono::day{1}};

// Four days apart from 3 January 2024: slash dates both ambiguous (03/01) and day-first only (15/01).
std::vector<CsvDraw> fifteenDraws() {
    std::vector<CsvDraw> draws;
    const std::chrono::sys_days first{std::chrono::year{2024} / 1 / 3};
    for (int i = 0; i < 15; ++i) {
        draws.push_back({first + std::chrono::days{4 * i}, {36 - i, i + 1, 20, i + 3, i + 2}, 0});
    }
    return draws;
}

std::vector<std::string> described(const std::vector<CsvDraw>& draws) {
    std::vector<std::string> lines;
    for (const CsvDraw& draw : draws) {
        std::string line = formatIsoDate(draw.date);
        for (const int number : draw.numbers) {
            line += " " + std::to_string(number);
        }
        lines.push_back(line);
    }
    return lines;
}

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
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "date") {
        return DateFormat(datePattern).format(draw.date);
    }
    if (name.size() == 2 && name[0] == 'n') {
        return std::to_string(draw.numbers[name[1] - '1']);
    }
    return "7";
}

std::string written(const Variant& variant, std::vector<CsvDraw> draws) {
    if (variant.newestFirst) {
        std::ranges::reverse(draws);
    }
    const auto line = [&](const auto& text) {
        std::string out;
        for (std::size_t i = 0; i < variant.columns.size(); ++i) {
            const std::string field = text(variant.columns[i]);
            out +=
                (i ? std::string(1, variant.separator) : "") + (variant.quoted ? "\"" + field + "\"" : field);
        }
        return out + variant.lineEnd;
    };
    std::string csv = variant.start + line([](const std::string& column) { return column; });
    for (const CsvDraw& draw : draws) {
        csv += line([&](const std::string& column) { return cell(column, draw, variant.datePattern); });
    }
    return csv + variant.end;
}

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
        {"no header", csvWith({{1, "2024-01-01,1,2,3,4,5"}}), 1, "header such as \"date,n1,n2,n3,n4,n5\""},
        {"no n3 in the header", csvWith({{1, "date,n1,n2,x,n4,n5"}}), 1, "no column \"n3\""},
        {"a sixth number", csvWith({{1, "date,n1,n2,n3,n4,n5,n6"}}), 1, "\"n6\" does not fit"},
        {"fields missing", csvWith({{7, "2024-01-23,1,2,3,4"}}), 7, "5 fields, 6 expected"},
        {"a quote left open", csvWith({{7, "2024-01-23,\"1,2,3,4,5"}}), 7,
         "stands inside a field (column n1)"},
        {"a number outside", csvWith({{7, "2024-01-23,1,2,37,4,5"}}), 7, "37 is outside 1..36 (column n3)"},
        {"a repeated number", csvWith({{7, "2024-01-23,1,2,3,3,5"}}), 7, "3 is repeated (column n4)"},
        {"not a number", csvWith({{7, "2024-01-23,1,2,x,4,5"}}), 7,
         "\"x\" is not a whole number (column n3)"},
        {"no such day", csvWith({{7, "2024-02-30,1,2,3,4,5"}}), 7,
         "YYYY-MM-DD, DD.MM.YYYY, DD/MM/YYYY (column date)"},
        {"month first", csvWith({{5, "01/15/2024,1,2,3,4,5"}}), 5,
         "day/month/year order (DD/MM/YYYY) is expected"},
        // Day-first reads of the file's ambiguous dates do not save it: its slash dates are month first.
        {"month first after ambiguous dates",
         csvWith({{2, "03/01/2024,36,1,20,3,2"}, {16, "02/28/2024,22,15,20,17,16"}}), 16, "month/day/year"},
        {"in the future", csvWith({{16, "2024-06-02,1,2,3,4,5"}}), 16,
         "after today (2024-06-01) (column date)"},
        {"one date twice", csvWith({{9, "2024-01-11,1,2,3,4,5"}}), 9,
         "\"2024-01-11\" is also on line 4 (column date)"},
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

TEST(drawCsv, aFileFarLargerThanAnyHistoryIsRefusedByItsSize) {
    const testing::TemporaryFolder folder;
    const auto file = folder / "huge.csv";
    testing::writeText(file, csvWith({}));
    std::filesystem::resize_file(file, largestDrawCsvBytes + 1); // sparse: nothing is written
    const auto draws = readDrawCsv(file, fiveOf36, today);
    ASSERT_FALSE(draws);
    EXPECT_EQ(draws.error().file, file.string());
    EXPECT_NE(draws.error().reason.en.find("21 MB, a draw history is at most 20 MB"), std::string::npos)
        << draws.error().reason.en;
}

TEST(drawCsv, everyShippedHistoryReads) {
    const auto histories = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/history";
    for (const auto& entry : std::filesystem::directory_iterator(histories)) {
        if (entry.path().extension() != ".csv") {
            continue;
        }
        const std::string name = entry.path().filename().string(); // "6_45-..." : 6 of 45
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
    const auto rows = gridRowsFromCsv(draws, DateFormat());
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front(), (GridRow{"8", "11.01.2019", "1", "2", "3", "15", "36"}));
    EXPECT_EQ(rows.back(), (GridRow{"8", "01.03.2019", "1", "2", "3", "4", "36"}));
}

TEST(drawCsv, theExportedTableIsTheFormTheImportReads) {
    DrawTable table;
    table.kolTirazzey = 15;
    for (int row = 1; row <= table.kolTirazzey; ++row) {
        const std::vector<std::string> cells{
            "8", std::to_string(row) + "/1/2013", std::to_string(row), "41", "42", "43", "44", "45"};
        for (int column = 1; column <= drawColumns; ++column) {
            table.cell(row, column) = cells[column - 1];
        }
    }
    const std::string csv = drawTableCsv(table, 6, DateFormat("d/M/yyyy"));
    EXPECT_TRUE(csv.starts_with("date,n1,n2,n3,n4,n5,n6\n2013-01-01,1,41,42,43,44,45\n2013-01-02,")) << csv;
    const auto draws = parseDrawCsv(csv, "e.csv", {6, 45});
    ASSERT_TRUE(draws) << draws.error().describe(Language::English);
    EXPECT_EQ(described(draws.value()).back(), "2013-01-15 15 41 42 43 44 45");
}

} // namespace
} // namespace quorvex
