/*
 * Cuts a text into lines and a line into trimmed CSV fields. Each line gets its own strict libcsv
 * parser, whose callbacks fill the CsvFields that split hands out. The lines are views into the
 * caller's text, so that text must outlive them.
 */
#include "draws/csv_lines.h"

#include "base/files.h"

#include <csv.h>

#include <algorithm>
#include <new>

namespace quorvex {
namespace {

// One libcsv parser for one line: a parser that met broken quotes is not used again.
class LineSplitter {
public:
    explicit LineSplitter(char separator) {
        csv_init(&m_parser,
                 CSV_STRICT); // fails only for a null parser; the buffer comes with the first field
        csv_set_delim(&m_parser, static_cast<unsigned char>(separator));
    }
    ~LineSplitter() { csv_free(&m_parser); }
    LineSplitter(const LineSplitter&) = delete;
    LineSplitter& operator=(const LineSplitter&) = delete;

    CsvFields split(std::string_view line) {
        // The added "\n" makes libcsv close the last field and the record. An open quote swallows
        // it as content: both feeds succeed, but onRecordEnd never runs, which m_recordEnded
        // reveals. An empty line ends no record either, so blank lines must be dropped beforehand.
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
        // csv_parse stops at an error and returns a count below the size given.
        return csv_parse(&m_parser, bytes.data(), bytes.size(), onField, onRecordEnd, this) == bytes.size();
    }
    // libcsv is C: nothing may unwind through it, so running out of memory here ends the program.
    static void onField(void* bytes, std::size_t size, void* splitter) noexcept {
        const std::string_view field(static_cast<const char*>(bytes), size);
        static_cast<LineSplitter*>(splitter)->m_line.fields.emplace_back(trimBlanks(field));
    }
    static void onRecordEnd(int /*terminator*/, void* splitter) noexcept {
        static_cast<LineSplitter*>(splitter)->m_recordEnded = true;
    }

    csv_parser m_parser{};
    CsvFields m_line;
    bool m_recordEnded = false;
};

} // namespace

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // Without a further line end, `end` is text.size() and this step ends the loop.
        // "a\r\n\r\nb" gives "a", "" and "b".
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
            ++start;
        }
    }
    return lines;
}

bool isBlankLine(std::string_view line) {
    return trimBlanks(line).empty();
}

char fieldSeparatorOf(std::string_view line) {
    char separator = ',';
    std::ptrdiff_t most = 0;
    for (const char candidate : {',', ';', '\t'}) {
        // On a tie the earlier candidate stays: "1,2;3" gives a comma.
        if (const auto count = std::ranges::count(line, candidate); count > most) {
            separator = candidate;
            most = count;
        }
    }
    return separator;
}

bool CsvFields::blank() const {
    // Broken quotes never count as blank; otherwise the line would be skipped instead of refused.
    return !quotesBroken && std::ranges::all_of(fields, [](const std::string& f) { return f.empty(); });
}

CsvFields splitCsvLine(std::string_view line, char separator) {
    return LineSplitter(separator).split(line);
}

} // namespace quorvex
