#include "draws/draw_csv.h"

#include "base/files.h"
#include "texts/csv_texts.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <new>
#include <optional>

namespace quorvex {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string expectedHeader(int kolChisel) {
    return "date," + numberColumnsHeader(kolChisel);
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The fields of one line, blanks around them removed. When its quotes are broken, `fields` holds the
// fields before the broken one.
struct SplitLine {
    std::vector<std::string> fields;
    bool quotesBroken = false;

    bool blank() const {
        return !quotesBroken && std::ranges::all_of(fields, [](const std::string& f) { return f.empty(); });
    }
};

// A strict libcsv parser fed one line at a time. No draw value holds a line break, so a quote still open
// at a line's end is refused on that line instead of swallowing the rest of the file.
class CsvLineSplitter {
public:
    explicit CsvLineSplitter(char separator) {
        csv_init(&m_parser, CSV_STRICT); // fails only for a null parser; the buffer comes with the first line
        csv_set_delim(&m_parser, static_cast<unsigned char>(separator));
    }
    ~CsvLineSplitter() { csv_free(&m_parser); }
    CsvLineSplitter(const CsvLineSplitter&) = delete;
    CsvLineSplitter& operator=(const CsvLineSplitter&) = delete;

    // A line that is not blank; after a line with broken quotes the splitter is not used again.
    SplitLine split(std::string_view line) {
        m_line = {};
        m_recordEnded = false;
        if (!feed(line) || !feed("\n") || !m_recordEnded) {
            if (csv_error(&m_parser) == CSV_ENOMEM || csv_error(&m_parser) == CSV_ETOOBIG) {
                throw std::bad_alloc();
            }
            m_line.quotesBroken = true;
        }
        return std::move(m_line);
    }

private:
    bool feed(std::string_view bytes) {
        return csv_parse(&m_parser, bytes.data(), bytes.size(), onField, onRecordEnd, this) == bytes.size();
    }
    // libcsv is C: nothing may unwind through it, so running out of memory here ends the program.
    static void onField(void* bytes, std::size_t size, void* splitter) noexcept {
        const std::string_view field(static_cast<const char*>(bytes), size);
        static_cast<CsvLineSplitter*>(splitter)->m_line.fields.emplace_back(trimBlanks(field));
    }
    static void onRecordEnd(int /*terminator*/, void* splitter) noexcept {
        static_cast<CsvLineSplitter*>(splitter)->m_recordEnded = true;
    }

    csv_parser m_parser{};
    SplitLine m_line;
    bool m_recordEnded = false;
};

// ",", ";" or a tab, whichever the header line holds most; a comma when it holds none.
char separatorOf(std::string_view headerLine) {
    char separator = ',';
    std::ptrdiff_t most = 0;
    for (const char candidate : {',', ';', '\t'}) {
        if (const auto count = std::ranges::count(headerLine, candidate); count > most) {
            separator = candidate;
            most = count;
        }
    }
    return separator;
}

// k for a column named "nk".
std::optional<int> numberColumn(std::string_view name) {
    if (!name.starts_with('n')) {
        return std::nullopt;
    }
    const auto k = wholeNumber(name.substr(1));
    return k && *k >= 1 ? k : std::nullopt;
}

class DrawCsvReader {
public:
    DrawCsvReader(const std::string& fileName, DrawShape shape, std::chrono::year_month_day today)
        : m_fileName(fileName), m_shape(shape), m_today(today) {}

    Result<std::vector<CsvDraw>> read(std::string_view text) {
        if (text.starts_with(byteOrderMark)) {
            text.remove_prefix(byteOrderMark.size()); // left by spreadsheet programs
        }
        const auto lines = splitLines(text);
        const auto header = std::ranges::find_if_not(lines, isBlank);
        if (header == lines.end()) {
            return refusal(0, texts::csvEmpty());
        }
        CsvLineSplitter splitter(separatorOf(*header));
        const auto headerIndex = static_cast<std::size_t>(header - lines.begin());
        if (auto columns = readHeader(splitter.split(*header), static_cast<int>(headerIndex) + 1); !columns) {
            return columns.error();
        }
        auto draws = readDraws(lines, headerIndex + 1, splitter);
        if (!draws) {
            return draws;
        }
        if (auto ordered = sortByDate(draws.value()); !ordered) {
            return ordered.error();
        }
        if (std::ssize(draws.value()) < fewestDrawsForForecast) {
            return refusal(
                0, texts::csvTooFewDraws(static_cast<int>(draws.value().size()), fewestDrawsForForecast));
        }
        return draws;
    }

private:
    Error refusal(int line, LocalizedText reason) const { return Error{m_fileName, line, std::move(reason)}; }

    // The refusal naming the header's name of `field` as the column.
    Error refusalIn(int line, std::size_t field, const LocalizedText& reason) const {
        if (field >= m_names.size()) {
            return refusal(line, reason);
        }
        return refusal(line, texts::csvInColumn(reason, m_names[field]));
    }

    static bool isBlank(std::string_view line) { return trimBlanks(line).empty(); }

    Result<std::vector<CsvDraw>> readDraws(const std::vector<std::string>& lines, std::size_t first,
                                           CsvLineSplitter& splitter) const {
        std::vector<CsvDraw> draws;
        for (std::size_t index = first; index < lines.size(); ++index) {
            if (isBlank(lines[index])) {
                continue;
            }
            const SplitLine row = splitter.split(lines[index]);
            if (row.blank()) {
                continue; // a row of empty cells, as spreadsheets write below the table
            }
            auto draw = readRow(row, static_cast<int>(index) + 1);
            if (!draw) {
                return draw.error();
            }
            draws.push_back(std::move(draw.value()));
        }
        return draws;
    }

    Status readHeader(const SplitLine& header, int line) {
        if (header.quotesBroken) {
            return refusal(line, texts::csvBadQuotes());
        }
        std::optional<std::size_t> date;
        std::vector<std::optional<std::size_t>> numbers(m_shape.kolChisel);
        for (std::size_t field = 0; field < header.fields.size(); ++field) {
            std::string name = header.fields[field];
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (name == "date" && !date) {
                date = field;
            } else if (const auto k = numberColumn(name); k && *k > m_shape.kolChisel) {
                return refusal(line, texts::csvHeaderExtraNumber(name, m_shape.kolChisel));
            } else if (k && !numbers[*k - 1]) {
                numbers[*k - 1] = field;
            }
            m_names.push_back(std::move(name));
        }
        const std::string expected = expectedHeader(m_shape.kolChisel);
        if (!date) {
            return refusal(line, texts::csvHeader(expected, "date"));
        }
        m_dateField = *date;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (!numbers[i]) {
                return refusal(line, texts::csvHeader(expected, "n" + std::to_string(i + 1)));
            }
            m_numberFields.push_back(*numbers[i]);
        }
        return {};
    }

    Result<CsvDraw> readRow(const SplitLine& row, int line) const {
        if (row.quotesBroken) {
            return refusalIn(line, row.fields.size(), texts::csvBadQuotes());
        }
        if (row.fields.size() != m_names.size()) {
            return refusal(line, texts::csvFieldCount(static_cast<int>(row.fields.size()),
                                                      static_cast<int>(m_names.size())));
        }
        auto date = readDate(row.fields[m_dateField], line);
        if (!date) {
            return date.error();
        }
        auto numbers = readNumbers(row, line);
        if (!numbers) {
            return numbers.error();
        }
        return CsvDraw{date.value(), std::move(numbers.value()), line};
    }

    Result<std::chrono::year_month_day> readDate(std::string_view text, int line) const {
        const auto date = parseHistoryDate(text);
        if (!date) {
            // One such date shows the file's slash dates are month first, so its day-first reads are wrong
            // too.
            return refusalIn(line, m_dateField,
                             readsOnlyMonthFirst(text) ? texts::csvMonthFirstDate(text)
                                                       : texts::csvBadDate(text));
        }
        if (*date > m_today) {
            return refusalIn(line, m_dateField, texts::csvFutureDate(text, formatIsoDate(m_today)));
        }
        return *date;
    }

    Result<std::vector<int>> readNumbers(const SplitLine& row, int line) const {
        std::vector<int> numbers;
        for (const std::size_t field : m_numberFields) {
            const std::string& text = row.fields[field];
            const auto number = wholeNumber(text);
            if (!number) {
                return refusalIn(line, field, texts::csvNotANumber(text));
            }
            if (*number < 1 || *number > m_shape.maxChislo) {
                return refusalIn(line, field, texts::csvNumberOutsideLottery(*number, m_shape.maxChislo));
            }
            if (std::ranges::find(numbers, *number) != numbers.end()) {
                return refusalIn(line, field, texts::csvRepeatedNumber(*number));
            }
            numbers.push_back(*number);
        }
        return numbers;
    }

    // Oldest first; two draws on one date are refused on the later of their lines, naming the other.
    Status sortByDate(std::vector<CsvDraw>& draws) const {
        std::ranges::stable_sort(draws, {}, &CsvDraw::date);
        const auto same = std::ranges::adjacent_find(draws, {}, &CsvDraw::date);
        if (same == draws.end()) {
            return {};
        }
        const auto [first, second] = std::minmax(same->line, std::next(same)->line);
        return refusalIn(second, m_dateField, texts::csvSameDate(formatIsoDate(same->date), first));
    }

    const std::string& m_fileName;
    DrawShape m_shape;
    std::chrono::year_month_day m_today;
    std::vector<std::string> m_names; // the header's fields in lower case
    std::size_t m_dateField = 0;
    std::vector<std::size_t> m_numberFields; // the fields of n1..nk
};

} // namespace

std::string numberColumnsHeader(int kolChisel) {
    std::string header;
    for (int i = 1; i <= kolChisel; ++i) {
        header += (i == 1 ? "n" : ",n") + std::to_string(i);
    }
    return header;
}

std::optional<Error> DrawCsvReading::refusal(bool force) const {
    if (!problems.empty()) {
        return problems.front();
    }
    if (lotteryMismatch && !force) {
        return lotteryMismatch;
    }
    return std::nullopt;
}

DrawCsvReading readDrawHistory(std::string_view bytes, const std::string& fileName,
                               const DrawCsvOptions& options) {
    DrawCsvReading reading;
    reading.headerLine = 1;
    auto draws = DrawCsvReader(fileName, options.shape, options.today).read(bytes);
    if (draws) {
        reading.draws = std::move(draws.value());
    } else {
        reading.problems.push_back(draws.error());
    }
    return reading;
}

DrawCsvReading readDrawHistoryFile(const std::filesystem::path& file, const DrawCsvOptions& options) {
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > largestDrawCsvBytes) {
        DrawCsvReading reading;
        reading.problems.push_back(Error{file.string(), 0, texts::csvTooLarge(size, largestDrawCsvBytes)});
        return reading;
    }
    auto bytes = readFileBytes(file);
    if (!bytes) {
        DrawCsvReading reading;
        reading.problems.push_back(bytes.error());
        return reading;
    }
    return readDrawHistory(bytes.value(), file.string(), options);
}

Result<std::vector<CsvDraw>> parseDrawCsv(std::string_view text, const std::string& fileName, DrawShape shape,
                                          std::chrono::year_month_day today) {
    DrawCsvReading reading = readDrawHistory(
        text, fileName, {.shape = shape, .dateOrder = std::nullopt, .force = false, .today = today});
    if (auto refused = reading.refusal(false)) {
        return *refused;
    }
    return std::move(reading.draws);
}

Result<std::vector<CsvDraw>> readDrawCsv(const std::filesystem::path& file, DrawShape shape,
                                         std::chrono::year_month_day today) {
    DrawCsvReading reading = readDrawHistoryFile(
        file, {.shape = shape, .dateOrder = std::nullopt, .force = false, .today = today});
    if (auto refused = reading.refusal(false)) {
        return *refused;
    }
    return std::move(reading.draws);
}

std::string historyCsv(const std::vector<CsvDraw>& draws, int kolChisel) {
    std::string csv = expectedHeader(kolChisel) + "\n";
    for (const CsvDraw& draw : draws) {
        csv += formatIsoDate(draw.date);
        for (const int number : draw.numbers) {
            csv += "," + std::to_string(number);
        }
        csv += "\n";
    }
    return csv;
}

std::vector<GridRow> gridRowsFromCsv(const std::vector<CsvDraw>& draws, const DateFormat& format) {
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
        csv += date ? formatIsoDate(*date) : table.cell(row, 2);
        for (int column = 3; column <= kolChisel + 2; ++column) {
            csv += "," + table.cell(row, column);
        }
        csv += "\n";
    }
    return csv;
}

} // namespace quorvex
