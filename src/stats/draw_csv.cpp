/*
 * Turns draw CSV text into draws and grid rows, and a stored draw table back into CSV. Reading is
 * strict: parseDrawCsv goes line by line and returns the first problem as an Error, so a caller
 * gets either the whole file or nothing. Its draws then go to gridRowsFromCsv, which keeps the
 * newest end of the list. Reader and writer share expectedHeader, so a header written by
 * drawTableCsv is one that parseDrawCsv accepts.
 */
#include "stats/draw_csv.h"

#include "app/files.h"
#include "texts/messages.h"

#include <algorithm>
#include <charconv>

namespace quorvex {
namespace {

// Returns at least one field, and a trailing comma adds an empty one, so the field count in
// parseDrawCsv notices it. Quotes have no special meaning.
std::vector<std::string> splitCommas(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(',', start);
        // On the last field `end` is npos; the oversized length is cut by substr to the rest of
        // the line.
        fields.emplace_back(trimBlanks(line.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::string expectedHeader(int kolChisel) {
    std::string header = "date";
    for (int i = 1; i <= kolChisel; ++i) {
        header += ",n" + std::to_string(i);
    }
    return header;
}

// ISO is tried first, then a fixed dd.MM.yyyy, so the result does not depend on the system's date
// format.
std::optional<std::chrono::year_month_day> parseCsvDate(std::string_view text) {
    if (auto iso = parseIsoDate(text)) {
        return iso;
    }
    return DateFormat("dd.MM.yyyy").parse(text);
}

// The numbers of one row, or the reason it is refused.
Result<std::vector<int>> parseNumbers(const std::vector<std::string>& fields, DrawShape shape) {
    std::vector<int> numbers;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string& text = fields[i];
        int value = 0;
        // from_chars stops at the first character it cannot use: "12x" leaves ptr before the end
        // and is refused, as is a value too big for int. "-3" does parse and falls to the range
        // check below.
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
            // File name and line are left blank here; parseDrawCsv takes only the reason and adds
            // both.
            return Error{"", 0, texts::csvNotANumber(text)};
        }
        if (value < 1 || value > shape.maxChislo) {
            return Error{"", 0, texts::csvNumberOutsideLottery(value, shape.maxChislo)};
        }
        if (std::ranges::find(numbers, value) != numbers.end()) {
            return Error{"", 0, texts::csvRepeatedNumber(value)};
        }
        numbers.push_back(value);
    }
    return numbers;
}

} // namespace

Result<std::vector<CsvDraw>> parseDrawCsv(std::string_view text, const std::string& fileName,
                                          DrawShape shape) {
    const auto lines = splitLines(text);
    if (lines.empty()) {
        return Error{fileName, 0, texts::csvEmpty()};
    }
    const std::string header = expectedHeader(shape.kolChisel);
    std::string firstLine(trimBlanks(lines[0]));
    if (firstLine.starts_with("\xEF\xBB\xBF")) {
        firstLine.erase(0, 3); // a byte-order mark left by spreadsheet programs
    }
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 can be in a plain char.
    std::ranges::transform(firstLine, firstLine.begin(), [](unsigned char c) { return std::tolower(c); });
    // "Date, N1, N2" thus compares equal to "date,n1,n2".
    std::erase(firstLine, ' ');
    if (firstLine != header) {
        return Error{fileName, 1, texts::csvHeader(header)};
    }
    std::vector<CsvDraw> draws;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        if (trimBlanks(lines[index]).empty()) {
            continue;
        }
        const auto fields = splitCommas(lines[index]);
        if (static_cast<int>(fields.size()) != shape.kolChisel + 1) {
            return Error{fileName, lineNumber,
                         texts::csvFieldCount(static_cast<int>(fields.size()), shape.kolChisel + 1)};
        }
        const auto date = parseCsvDate(fields[0]);
        if (!date) {
            return Error{fileName, lineNumber, texts::csvBadDate(fields[0])};
        }
        auto numbers = parseNumbers(fields, shape);
        if (!numbers) {
            return Error{fileName, lineNumber, numbers.error().reason};
        }
        draws.push_back({*date, std::move(numbers.value())});
    }
    if (draws.empty()) {
        return Error{fileName, 0, texts::csvNoDraws()};
    }
    return draws;
}

std::vector<GridRow> gridRowsFromCsv(const std::vector<CsvDraw>& draws, const DateFormat& format) {
    // With 60 draws and a limit of 50, first is 10. The comparison comes first because an unsigned
    // subtraction would wrap on a shorter list.
    const std::size_t first = draws.size() > maxStoredDraws ? draws.size() - maxStoredDraws : 0;
    std::vector<GridRow> rows;
    for (std::size_t i = first; i < draws.size(); ++i) {
        GridRow row{"8", format.format(draws[i].date)};
        for (const int number : draws[i].numbers) {
            row.push_back(std::to_string(number));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string drawTableCsv(const DrawTable& table, int kolChisel, const DateFormat& format) {
    std::string csv = expectedHeader(kolChisel) + "\n";
    for (int row = 1; row <= table.kolTirazzey; ++row) {
        const auto date = format.parse(table.cell(row, 2));
        // A date that `format` cannot read is copied as it stands, so the row is kept.
        csv += date ? formatIsoDate(*date) : table.cell(row, 2);
        for (int column = 3; column <= kolChisel + 2; ++column) {
            csv += "," + table.cell(row, column);
        }
        csv += "\n";
    }
    return csv;
}

} // namespace quorvex
