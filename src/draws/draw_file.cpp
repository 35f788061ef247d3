/*
 * Moves draws between the scrambled draw file and memory. Loading splits the bytes into lines,
 * unscrambles each one, converts it to UTF-8, checks its fields and ranks the finished table.
 * Saving runs the other way: grid rows or pasted lines become plain lines of ";" fields, which are
 * converted, scrambled one by one and written atomically. Both ways of saving go through
 * scrambledFile and writeBuilt, so they share one key, code page and line end. Nothing is kept
 * between calls.
 */
#include "draws/draw_file.h"

#include "base/files.h"
#include "draws/code_page.h"
#include "draws/scrambler.h"
#include "texts/messages.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quorvex {
namespace {

// 50 draws of at most ten short fields take a few KB; a file two hundred times that is no draw file, and is
// refused before it is read whole.
constexpr std::uintmax_t maxDrawFileBytes = 1024 * 1024;
// The first field, the date and at most six numbers.
constexpr int fieldsRead = 8;

// The whole text has to be digits: an empty text, a sign, a space or "12a" gives nothing. A value
// such as 300 is returned as it is, so callers must still test for more than 255.
std::optional<unsigned> parseByte(std::string_view text) {
    unsigned value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        return 256u; // reported as over 255
    }
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The draw of one unscrambled line; fields past the eighth are not looked at.
Result<Draw> drawFromFields(const std::vector<std::string>& fields, DrawShape shape) {
    const int expected = shape.numbersPerDraw + 2;
    if (static_cast<int>(fields.size()) < expected) {
        return Error{"", 0, texts::drawTooFewFields(static_cast<int>(fields.size()), expected)};
    }
    // With 5 numbers, 7 fields are expected and the closing "8" of an import line is the eighth,
    // so it is looked at. With 6 numbers it is the ninth and is not.
    const int used = std::min<int>(static_cast<int>(fields.size()), fieldsRead);
    Draw draw{};
    // The grid hides this field and refuses to save it empty, so an empty one would block every save on a
    // cell the user cannot see; the import writer stores "8" there.
    draw.firstField = fields[0].empty() ? "8" : fields[0];
    const auto date = parseSavedDate(fields[1]);
    if (!date) {
        return Error{"", 0, texts::drawBadDate(fields[1])};
    }
    draw.date = *date;
    // One flag for each byte value; larger values are refused below before they can serve as an
    // index.
    std::array<bool, 256> drawn{};
    for (int field = 3; field <= used; ++field) {
        const auto value = parseByte(fields[field - 1]);
        if (!value) {
            return Error{"", 0, texts::drawNotANumber(field, fields[field - 1])};
        }
        if (*value > 255) {
            return Error{"", 0, texts::drawNumberOver255(field, fields[field - 1])};
        }
        // A drawn number outside the lottery, or drawn twice, would corrupt every statistic built on it (and
        // the grid would refuse to save the table until it is mended). A field after the numbers (the "8"
        // the import writer closes a line with) is only checked to be a number.
        if (field > expected) {
            continue;
        }
        if (*value < 1 || static_cast<int>(*value) > shape.highestNumber) {
            return Error{
                "", 0, texts::drawNumberOutsideLottery(field, static_cast<int>(*value), shape.highestNumber)};
        }
        if (drawn[*value]) {
            return Error{"", 0, texts::drawNumberRepeated(field, static_cast<int>(*value))};
        }
        drawn[*value] = true;
        draw.numbers[static_cast<std::size_t>(field - 3)] = static_cast<int>(*value);
    }
    return draw;
}

// Keeps the newest lines, which come last: of 53 lines with room for 50, the first three are
// dropped. Each line is converted before it is scrambled, the reverse of what parseDrawFile does,
// and CR LF is added unscrambled so that the lines can be split before the key is applied.
std::string scrambledFile(const std::vector<std::string>& plainLines) {
    const std::size_t first = plainLines.size() > maxStoredDraws ? plainLines.size() - maxStoredDraws : 0;
    std::string bytes;
    for (std::size_t i = first; i < plainLines.size(); ++i) {
        bytes += Unit_Cript(codepage::utf8ToCp1251(plainLines[i]), drawFileKey, ScrambleDirection::Add);
        bytes += "\r\n";
    }
    return bytes;
}

// The bytes are built in full before the file is touched, so a refused row leaves the stored draws
// as they were. The builders do not know the path, so it is put into their error here.
template <class Build> Status writeBuilt(const std::filesystem::path& path, Build&& build) {
    auto bytes = build();
    if (!bytes) {
        Error error = bytes.error();
        error.file = path.string();
        return error;
    }
    return writeFileAtomically(path, bytes.value());
}

} // namespace

std::filesystem::path drawFilePath(const std::filesystem::path& dataFolder, std::string_view lotteryName) {
    return dataFolder / "bd" / std::string(lotteryName) / "bd_statist" / "bd_statist.txt";
}

Result<DrawTable> parseDrawFile(std::string_view bytes, const std::string& fileName, DrawShape shape) {
    auto lines = splitLines(bytes);
    // Empty lines at the end are not counted as draws; one between draws stays and is parsed like
    // any other line.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    DrawTable table;
    table.drawsStored = std::min<int>(static_cast<int>(lines.size()), maxStoredDraws);
    for (int row = 1; row <= table.drawsStored; ++row) {
        const std::string plain = Unit_Cript(lines[row - 1], drawFileKey, ScrambleDirection::Subtract);
        auto draw = drawFromFields(splitFields(codepage::cp1251ToUtf8(plain)), shape);
        if (!draw) {
            // drawFromFields knows neither file nor line, so only its reason is taken over.
            return Error{fileName, row, draw.error().reason};
        }
        table.draw(row) = std::move(draw.value());
    }
    rankDraws(table, shape.numbersPerDraw);
    return table;
}

Result<DrawTable> loadDrawTable(const std::filesystem::path& path, DrawShape shape) {
    auto bytes = readFileBytes(path, maxDrawFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    return parseDrawFile(bytes.value(), path.string(), shape);
}

GridRow gridRowOf(const Draw& draw, int numbersPerDraw, const DateFormat& format) {
    GridRow row{draw.firstField, format.format(draw.date)};
    for (const int number : drawnNumbers(draw, numbersPerDraw)) {
        row.push_back(std::to_string(number));
    }
    return row;
}

// Checks only the field count, the date and that each number fits a byte. The lottery's range and
// repeated numbers must be checked before the call, because parseDrawFile refuses a file that
// breaks those rules.
Result<std::string> drawFileFromGridRows(const std::vector<GridRow>& rows, int numbersPerDraw,
                                         const DateFormat& format) {
    // Rows that will not be stored are skipped before any check. Line numbers still count from the
    // top of the grid: of 53 rows, the first one checked is reported as 4.
    const std::size_t first = rows.size() > maxStoredDraws ? rows.size() - maxStoredDraws : 0;
    std::vector<std::string> plainLines;
    for (std::size_t index = first; index < rows.size(); ++index) {
        const GridRow& row = rows[index];
        const int lineNumber = static_cast<int>(index) + 1;
        if (static_cast<int>(row.size()) < numbersPerDraw + 2) {
            return Error{"", lineNumber,
                         texts::drawTooFewFields(static_cast<int>(row.size()), numbersPerDraw + 2)};
        }
        std::string line = row[0] + ";";
        const auto savedDate = shownDateToSaved(row[1], format);
        if (!savedDate) {
            return Error{"", lineNumber, texts::drawBadDate(row[1])};
        }
        line += *savedDate + ";";
        for (int column = 3; column <= numbersPerDraw + 2; ++column) {
            const auto value = parseByte(row[column - 1]);
            if (!value || *value > 255) {
                return Error{"", lineNumber, texts::drawNotANumber(column, row[column - 1])};
            }
            // Writing the parsed value drops leading zeros, so "07" is stored as "7".
            line += std::to_string(*value) + ";";
        }
        plainLines.push_back(std::move(line));
    }
    return scrambledFile(plainLines);
}

Status writeDrawTableFromGrid(const std::filesystem::path& path, const std::vector<GridRow>& rows,
                              int numbersPerDraw, const DateFormat& format) {
    return writeBuilt(path, [&] { return drawFileFromGridRows(rows, numbersPerDraw, format); });
}

// Every line is checked, even one that scrambledFile then drops as too old. The numbers are copied
// as text without being parsed, so the caller has to make sure they are valid.
Result<std::string> drawFileFromImportLines(const std::vector<std::string>& lines, int numbersPerDraw,
                                            const DateFormat& format) {
    std::vector<std::string> plainLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        const std::string& line = lines[index];
        const auto firstDash = line.find('-');
        const auto secondDash = firstDash == std::string::npos ? firstDash : line.find('-', firstDash + 1);
        // Six numbers need seven dashes: one after the line's number, one after the date and five
        // between the numbers. A date written with dashes adds more and is refused.
        if (secondDash == std::string::npos || std::ranges::count(line, '-') != numbersPerDraw + 1) {
            return Error{"", lineNumber, texts::importLineFormat(numbersPerDraw)};
        }
        // In "12-03.05.2024-1-2-3-4-5-6" the dashes are at 2 and 13, so ten characters are taken
        // from position 3.
        const std::string typedDate = line.substr(firstDash + 1, secondDash - firstDash - 1);
        const auto savedDate = shownDateToSaved(typedDate, format);
        if (!savedDate) {
            return Error{"", lineNumber, texts::importLineBadDate(typedDate)};
        }
        std::string numbers = line.substr(secondDash + 1);
        std::ranges::replace(numbers, '-', ';');
        plainLines.push_back("8;" + *savedDate + ";" + numbers + ";8;");
    }
    return scrambledFile(plainLines);
}

Status writeDrawTableFromImportLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                                     int numbersPerDraw, const DateFormat& format) {
    return writeBuilt(path, [&] { return drawFileFromImportLines(lines, numbersPerDraw, format); });
}

} // namespace quorvex
