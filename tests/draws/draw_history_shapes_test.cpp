// The last draws of real histories rewritten the way operators, aggregators and spreadsheets write them: each
// shape must read back as the same draws.
#include "draws/code_page.h"
#include "draws/draw_csv.h"

#include "draws/described_draws.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace quorvex {
namespace {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

// A fixed day passed to the reader keeps the results independent of the date on which the tests
// run.
constexpr year_month_day today{2027y, std::chrono::January, 1d};

// The last `count` draws of a shipped history ("date,n1..nk", ISO dates), read apart from the reader.
std::vector<CsvDraw> lastDraws(const std::string& file, std::size_t count) {
    const std::string text =
        testing::readText(std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/history" / file);
    std::vector<CsvDraw> draws;
    // Skips the heading line. Without any line feed, find returns npos, adding 1 wraps to 0, and
    // the loop below then ends at once with no draws.
    std::size_t start = text.find('\n') + 1;
    // Only lines closed by a line feed are taken, so text after the last one is not read as a
    // draw.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        // The optional is dereferenced without a check, so the first ten characters of each line
        // must be a valid ISO date.
        CsvDraw draw{*parseIsoDate(line.substr(0, 10)), {}, 0};
        for (std::size_t comma = line.find(','); comma != std::string::npos;
             comma = line.find(',', comma + 1)) {
            // stoi stops at the first character that is not a digit, so the rest of the line can
            // be passed whole: "9,17,25" yields 9.
            draw.numbers.push_back(std::stoi(line.substr(comma + 1)));
        }
        draws.push_back(draw);
    }
    // Taking the smaller of the two counts keeps the iterator from moving before the beginning
    // when more draws are asked for than the file has.
    return {draws.end() - static_cast<std::ptrdiff_t>(std::min(count, draws.size())), draws.end()};
}

using testing::described;

// --- How sites write a date ---

using DateWriter = std::function<std::string(year_month_day)>;

// The month tables run from January at index 0, which is what monthIndex returns.
constexpr std::array<const char*, 12> shortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> fullMonths{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
// Russian puts the month in the genitive after a day, as in "5 марта". The nominative table below
// covers the "5 Март" form.
constexpr std::array<const char*, 12> russianGenitive{"января",   "февраля", "марта",  "апреля",
                                                      "мая",      "июня",    "июля",   "августа",
                                                      "сентября", "октября", "ноября", "декабря"};
constexpr std::array<const char*, 12> russianNominative{"Январь",   "Февраль", "Март",   "Апрель",
                                                        "Май",      "Июнь",    "Июль",   "Август",
                                                        "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
// Sunday comes first because c_encoding numbers the weekdays from Sunday as 0.
constexpr std::array<const char*, 7> shortWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 7> fullWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

unsigned monthIndex(year_month_day date) {
    return static_cast<unsigned>(date.month()) - 1;
}
unsigned weekdayIndex(year_month_day date) {
    return std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding();
}

DateWriter pattern(const char* text) {
    // The format is built once and kept by value in the closure, so the writer stays usable after
    // this function returns.
    return [format = DateFormat(text)](year_month_day date) { return format.format(date); };
}
DateWriter withTime(const char* text, const char* time) {
    // The closure keeps the pointer to the time, not a copy of its text, so the argument must
    // outlive the writer. String literals do.
    return [format = DateFormat(text), time](year_month_day date) { return format.format(date) + time; };
}
std::string dayOf(year_month_day date) {
    return DateFormat("dd").format(date);
}
std::string yearOf(year_month_day date) {
    return DateFormat("yyyy").format(date);
}
// 05-Mar-2026, 05 Mar 2026 and the like: the day, the month by `names`, the year.
DateWriter dayMonthNameYear(const std::array<const char*, 12>& names, const char* separator) {
    // The month table is captured by reference, which is sound only for a table that outlives the
    // writer, such as the constants above. A temporary array would dangle.
    return [&names, separator](year_month_day date) {
        return dayOf(date) + separator + names[monthIndex(date)] + separator + yearOf(date);
    };
}
// Gives "Mar 05, 2026". The comma inside makes fieldText put the field in quotes when commas also
// separate the fields.
std::string monthDayYear(year_month_day date) {
    return std::string(shortMonths[monthIndex(date)]) + " " + dayOf(date) + ", " + yearOf(date);
}
std::string shortWeekdayFirst(year_month_day date) {
    return std::string(shortWeekdays[weekdayIndex(date)]) + " " + dayOf(date) + " " +
           shortMonths[monthIndex(date)] + " " + yearOf(date);
}
// Unlike the other named forms, this one writes the day without padding: "Thursday, March 5,
// 2026".
std::string fullWeekdayFirst(year_month_day date) {
    return std::string(fullWeekdays[weekdayIndex(date)]) + ", " + fullMonths[monthIndex(date)] + " " +
           std::to_string(static_cast<unsigned>(date.day())) + ", " + yearOf(date);
}

// --- How sites lay out a draw ---

using Cell = std::function<std::string(const CsvDraw&)>;

// One field of a line: the name goes into the header, and the function yields the text for a given
// draw. A shape is a list of these, so a layout is changed by listing other columns.
struct Column {
    std::string name;
    Cell cell;
};

Column dateColumn(std::string name, DateWriter write) {
    return {std::move(name), [write = std::move(write)](const CsvDraw& draw) { return write(draw.date); }};
}
// "Ball 1".."Ball k": `prefix` and the number.
std::vector<Column> numberColumns(const std::string& prefix, std::size_t count) {
    std::vector<Column> columns;
    for (std::size_t i = 0; i < count; ++i) {
        // The index is captured by value, since the loop variable is gone by the time the cell is
        // asked for. A draw must have at least `count` numbers, because the access is unchecked.
        columns.push_back({prefix + std::to_string(i + 1),
                           [i](const CsvDraw& draw) { return std::to_string(draw.numbers[i]); }});
    }
    return columns;
}
// Puts the whole combination into one field, as "1 9 17" for a blank as separator. If the
// separator is also the one between fields, fieldText quotes the result.
Column numbersColumn(std::string name, std::string separator) {
    return {std::move(name), [separator = std::move(separator)](const CsvDraw& draw) {
                std::string field;
                for (const int number : draw.numbers) {
                    field += (field.empty() ? "" : separator) + std::to_string(number);
                }
                return field;
            }};
}
// Writes the same value on each line whatever the draw is. These columns stand for bonus balls,
// machines and draw numbers, which must not end up in the draws that are read.
Column fixedColumn(std::string name, std::string value) {
    return {std::move(name), [value = std::move(value)](const CsvDraw&) { return value; }};
}

// Flattens the groups in the order given, so single columns and generated runs of number columns
// can be mixed in one list.
std::vector<Column> joined(std::vector<std::vector<Column>> parts) {
    std::vector<Column> columns;
    for (auto& part : parts) {
        columns.insert(columns.end(), part.begin(), part.end());
    }
    return columns;
}

// --- How the text becomes bytes ---

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3; // the texts here stay in the BMP
        // The shift makes the mask for the lead byte: 0x1F for two bytes, 0x0F for three. For "ä",
        // bytes C3 A4, the lead leaves 3, and 3 shifted by six bits with 0x24 added gives 0xE4.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
        }
        out += code;
        pos += length;
    }
    return out;
}

// Writes the byte order mark first and then two bytes for each code point. There are no surrogate
// pairs, which is enough because codePoints handles nothing beyond three-byte sequences. "Т",
// U+0422, becomes 22 04 in little endian and 04 22 in big endian.
std::string utf16(std::string_view utf8, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char32_t code : codePoints(utf8)) {
        const char high = static_cast<char>(code >> 8);
        const char low = static_cast<char>(code & 0xFF);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

std::string windows1252(std::string_view utf8) {
    std::string bytes;
    for (const char32_t code : codePoints(utf8)) {
        // The euro sign is the one character here whose byte differs from its code point. Anything
        // else is cut to its low byte, so text passed in must stay within ASCII and Latin-1.
        bytes += code == U'€' ? '\x80' : static_cast<char>(code); // Latin-1 and ASCII are themselves
    }
    return bytes;
}

// Says how the test writes the file. What the reader is expected to report is kept apart in
// Shape::encoding, so a new shape in another encoding has to set both.
enum class Bytes { Utf8, Utf8Mark, Utf16Little, Utf16Big, Windows1251, Windows1252 };

std::string encoded(const std::string& text, Bytes bytes) {
    switch (bytes) {
    case Bytes::Utf8:
        return text;
    case Bytes::Utf8Mark:
        return "\xEF\xBB\xBF" + text;
    case Bytes::Utf16Little:
        return utf16(text, true);
    case Bytes::Utf16Big:
        return utf16(text, false);
    case Bytes::Windows1251:
        return codepage::utf8ToCp1251(text);
    case Bytes::Windows1252:
        return windows1252(text);
    }
    // Reached only for a value outside the enumerators. It gives the function a result on each
    // path.
    return text;
}

// --- A file in one shape ---

struct Shape {
    const char* what;
    const char* source; // in data/history
    // The shape lists name these fields with designated initializers, which C++ accepts only in
    // declaration order, so moving a field here means reordering the lists too.
    std::vector<Column> columns;
    char separator = ',';
    std::string title = ""; // lines above the header, each with its line end
    // Without a header, the reader has to tell the columns apart by their content, and it is
    // expected to report 0 as the header line.
    bool header = true;
    bool newestFirst = false;
    std::string lineEnd = "\n";
    bool lastLineEnded = true;
    std::string trailing = "";   // after every line's fields, as ",," or a separator
    std::string blankLines = ""; // between the header and the draws
    Bytes bytes = Bytes::Utf8;
    // This and the next field do not affect the written bytes. They are the encoding and date
    // order that the reader must report for the file.
    TextEncoding encoding = TextEncoding::Utf8;
    DateOrder order = DateOrder::DayFirst;
};

std::string fieldText(const std::string& text, char separator) {
    // Quotes are added only where the text would otherwise be split: "1.234.567,50 €" stays bare
    // between semicolons, while "1,9,17" between commas is quoted.
    const bool quote = text.find(separator) != std::string::npos || text.find('"') != std::string::npos;
    return quote ? "\"" + text + "\"" : text;
}

// Takes the draws by value because a newest-first shape reverses them, while the caller still
// needs the original order for the comparison.
std::string written(const Shape& shape, std::vector<CsvDraw> draws) {
    if (shape.newestFirst) {
        std::ranges::reverse(draws);
    }
    std::vector<std::string> lines;
    // Builds the header and the draw lines through the same steps, so both get the same
    // separators, quoting and trailing text. The callback alone decides between a column's name
    // and its cell.
    const auto line = [&](const std::function<std::string(const Column&)>& text) {
        std::string out;
        for (const Column& column : shape.columns) {
            // The separator is left out only before the first column. Comparing addresses as well
            // as testing for an empty line means that an empty first field is still followed by
            // its separator.
            out += (out.empty() && &column == &shape.columns.front() ? "" : std::string(1, shape.separator)) +
                   fieldText(text(column), shape.separator);
        }
        // The trailing text goes after the header too, which keeps the number of fields equal in
        // all lines.
        lines.push_back(out + shape.trailing);
    };
    if (shape.header) {
        line([](const Column& column) { return column.name; });
    }
    for (const CsvDraw& draw : draws) {
        line([&](const Column& column) { return column.cell(draw); });
    }
    std::string text = shape.title;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        text += lines[i] + (last && !shape.lastLineEnded ? "" : shape.lineEnd);
        text += shape.header && i == 0 ? shape.blankLines : "";
    }
    // Encoding comes last, over the whole text, so the byte order mark stands at the very start,
    // before any title.
    return encoded(text, shape.bytes);
}

int linesIn(const std::string& title) {
    // Counts line feeds, so title lines have to end in LF or CR LF. A title ended by CR alone
    // would count as no lines and shift the expected header line.
    return static_cast<int>(std::ranges::count(title, '\n'));
}

// Each shape combines several habits of one kind of site. Many of the extra values could be balls
// themselves: a Life Ball of 9 is a possible number in a lottery of 47, so its size alone does not
// tell the reader to leave it out.
std::vector<Shape> shapesOfRealSites() {
    return {
        {.what = "UK operator: DD-Mon-YYYY, extra balls, machine, draw number, a separator after each line",
         .source = "5_47-uk-set-for-life.csv",
         .columns = joined({{dateColumn("DrawDate", dayMonthNameYear(shortMonths, "-"))},
                            numberColumns("Ball ", 5),
                            {fixedColumn("Life Ball", "9"), fixedColumn("Ball Set", "3"),
                             fixedColumn("Machine", "Excalibur"), fixedColumn("DrawNumber", "1234")}}),
         .newestFirst = true,
         .lineEnd = "\r\n",
         .trailing = ","},
        {.what = "US state lottery: MM/DD/YYYY, the numbers in one field, multiplier",
         .source = "5_39-new-york-take5-evening.csv",
         .columns = {dateColumn("Draw Date", pattern("MM/dd/yyyy")), numbersColumn("Winning Numbers", " "),
                     fixedColumn("Multiplier", "2")},
         .newestFirst = true,
         .order = DateOrder::MonthFirst},
        {.what = "US open data: a time after the month-first date",
         .source = "6_49-canada-lotto-649.csv",
         .columns = {dateColumn("Draw Date", withTime("MM/dd/yyyy", " 12:00:00 AM")),
                     numbersColumn("Winning Numbers", " ")},
         .order = DateOrder::MonthFirst},
        {.what = "German, Windows-1252: a title, ä in the header, € in a field, Superzahl",
         .source = "6_49-canada-lotto-649.csv",
         .columns = joined({{dateColumn("Datum", pattern("dd.MM.yyyy"))},
                            numberColumns("Zahl", 6),
                            {fixedColumn("Superzahl", "5"), fixedColumn("Spieleinsätze", "1.234.567,50 €")}}),
         .separator = ';',
         .title = "Lottozahlen für Samstag\r\n",
         .lineEnd = "\r\n",
         .bytes = Bytes::Windows1252,
         .encoding = TextEncoding::Windows1252},
        {.what = "Russian, UTF-8: draw number, dates with month names, the numbers in one field",
         .source = "6_45-australia-saturday-lotto.csv",
         .columns = {fixedColumn("Тираж", "4529"), dateColumn("Дата", dayMonthNameYear(russianGenitive, " ")),
                     numbersColumn("Шары", " ")},
         .separator = ';',
         .newestFirst = true},
        {.what = "Russian, Windows-1251",
         .source = "6_45-south-korea-lotto-645.csv",
         .columns = {fixedColumn("Тираж", "1238"), dateColumn("Дата", pattern("dd.MM.yyyy")),
                     numbersColumn("Шары", " ")},
         .separator = ';',
         .newestFirst = true,
         .lineEnd = "\r\n",
         .bytes = Bytes::Windows1251,
         .encoding = TextEncoding::Windows1251},
        {.what = "aggregator: upper case, \"NUMBER DRAWN\", weekday and month names in quotes",
         .source = "6_49-canada-lotto-649.csv",
         .columns = joined({{dateColumn("DRAW DATE", fullWeekdayFirst)},
                            numberColumns("NUMBER DRAWN ", 6),
                            {fixedColumn("BONUS NUMBER", "50")}})},
        {.what = "Australian: draw number first, YYYYMMDD, supplementaries",
         .source = "6_45-australia-saturday-lotto.csv",
         .columns = joined(
             {{fixedColumn("Draw number", "4529"), dateColumn("Draw date", pattern("yyyyMMdd"))},
              numberColumns("Winning Number ", 6),
              {fixedColumn("Supplementary Number 1", "44"), fixedColumn("Supplementary Number 2", "45")}})},
    };
}

std::vector<Shape> shapesOfTheSameFile() {
    // The layout for shapes that vary only the date, the encoding or the lines: a date and five
    // number columns, matching the five numbers a draw of the source below has.
    const auto plain = [](DateWriter date) {
        return joined({{dateColumn("date", std::move(date))}, numberColumns("n", 5)});
    };
    const char* uk = "5_47-uk-set-for-life.csv";
    // One source serves the whole list, so a failure points at the way the file was written and
    // not at the draws in it.
    return {
        {.what = "comma inside one quoted field",
         .source = uk,
         .columns = {dateColumn("date", pattern("yyyy-MM-dd")), numbersColumn("numbers", ",")}},
        {.what = "dashes in one field",
         .source = uk,
         .columns = {dateColumn("date", pattern("yyyy-MM-dd")), numbersColumn("Combination", "-")},
         .separator = ';'},
        {.what = "semicolons in one field, tabs between fields",
         .source = uk,
         .columns = {dateColumn("date", pattern("yyyy-MM-dd")), numbersColumn("Выигрышная комбинация", "; ")},
         .separator = '\t'},
        {.what = "YYYY/MM/DD", .source = uk, .columns = plain(pattern("yyyy/MM/dd"))},
        {.what = "D.M.YYYY", .source = uk, .columns = plain(pattern("d.M.yyyy"))},
        {.what = "DD.MM.YY", .source = uk, .columns = plain(pattern("dd.MM.yy"))},
        {.what = "D/M/YYYY", .source = uk, .columns = plain(pattern("d/M/yyyy"))},
        {.what = "MM-DD-YYYY",
         .source = uk,
         .columns = plain(pattern("MM-dd-yyyy")),
         .order = DateOrder::MonthFirst},
        {.what = "DD Mon YYYY", .source = uk, .columns = plain(dayMonthNameYear(fullMonths, " "))},
        {.what = "Mon DD, YYYY", .source = uk, .columns = plain(monthDayYear)},
        {.what = "weekday first", .source = uk, .columns = plain(shortWeekdayFirst)},
        {.what = "Russian month in the nominative",
         .source = uk,
         .columns = plain(dayMonthNameYear(russianNominative, " "))},
        {.what = "ISO with a time", .source = uk, .columns = plain(withTime("yyyy-MM-dd", "T20:00"))},
        {.what = "dotted with a time", .source = uk, .columns = plain(withTime("dd.MM.yyyy", " 20:00"))},
        {.what = "UTF-8 with its mark",
         .source = uk,
         .columns = plain(pattern("yyyy-MM-dd")),
         .bytes = Bytes::Utf8Mark,
         .encoding = TextEncoding::Utf8WithByteOrderMark},
        {.what = "UTF-16 little endian",
         .source = uk,
         .columns = plain(pattern("dd.MM.yyyy")),
         .separator = '\t',
         .lineEnd = "\r\n",
         .bytes = Bytes::Utf16Little,
         .encoding = TextEncoding::Utf16LittleEndian},
        {.what = "UTF-16 big endian",
         .source = uk,
         .columns = plain(pattern("dd.MM.yyyy")),
         .bytes = Bytes::Utf16Big,
         .encoding = TextEncoding::Utf16BigEndian},
        {.what = "CR line ends, the last line without one",
         .source = uk,
         .columns = plain(pattern("yyyy-MM-dd")),
         .lineEnd = "\r",
         .lastLineEnded = false},
        {.what = "CR LF, title lines, blank lines and empty trailing fields",
         .source = uk,
         .columns = plain(pattern("yyyy-MM-dd")),
         .title = "Set For Life\r\nall draws, newest first\r\n\r\n",
         .newestFirst = true,
         .lineEnd = "\r\n",
         .trailing = ",,,",
         .blankLines = "\r\n\r\n"},
        {.what = "no header, numbers apart",
         .source = uk,
         .columns = plain(pattern("dd.MM.yyyy")),
         .separator = ';',
         .header = false},
        {.what = "no header, numbers in one field",
         .source = uk,
         .columns = {dateColumn("date", pattern("yyyy-MM-dd")), numbersColumn("numbers", " ")},
         .header = false},
    };
}

// Writes the last draws of the source in the given shape, reads them back and compares draws,
// encoding, header position and date order. The trace adds the shape's description to each failure
// inside.
void expectReadAsTheSource(const Shape& shape) {
    SCOPED_TRACE(shape.what);
    const std::string file = shape.source;
    // The lottery is taken from the file name: "5_47-uk-set-for-life.csv" gives 5 numbers out of
    // 47. This needs a single digit, one character between, and then two digits.
    const DrawShape lottery{file[0] - '0', std::stoi(file.substr(2, 2))};
    const auto source = lastDraws(file, 60);
    // No date order is handed over, so the reader has to work it out from the dates. With
    // 03/25/2026, for example, only month first is possible.
    const DrawCsvReading reading =
        readDrawHistory(written(shape, source), "site.csv",
                        {.shape = lottery, .dateOrder = std::nullopt, .force = false, .today = today});
    // Each problem is printed as a failure of its own, so a broken shape shows why the reader
    // objected and not just that the draws differ.
    for (const Error& problem : reading.problems) {
        ADD_FAILURE() << problem.describe(Language::English);
    }
    EXPECT_FALSE(reading.refusal(false));
    // Holds for newest-first files as well: the source is in the order of the history file, so the
    // reader must return the draws in that order whichever way the lines ran.
    EXPECT_EQ(described(reading.draws), described(source));
    EXPECT_EQ(reading.encoding, shape.encoding);
    EXPECT_EQ(reading.headerLine, shape.header ? linesIn(shape.title) + 1 : 0);
    EXPECT_EQ(reading.dateOrder, shape.order);
    // The order must be reported as settled, not as a guess, including for the forms where a month
    // name or a leading year leaves no doubt.
    EXPECT_FALSE(reading.dateOrderGuessed);
}

TEST(drawHistoryShapes, realHistoriesReadAsSitesWriteThem) {
    for (const Shape& shape : shapesOfRealSites()) {
        expectReadAsTheSource(shape);
    }
}

TEST(drawHistoryShapes, realHistoriesReadInEveryFormOfDateFieldEncodingAndLine) {
    for (const Shape& shape : shapesOfTheSameFile()) {
        expectReadAsTheSource(shape);
    }
}

TEST(drawHistoryShapes, ourOwnHistoryCsvReadsBackAsTheSameDraws) {
    // One history with five numbers and one with six, so both header forms checked below are
    // covered.
    for (const char* file : {"5_39-new-york-take5-evening.csv", "6_49-canada-lotto-649.csv"}) {
        const std::string name = file;
        const DrawShape lottery{name[0] - '0', std::stoi(name.substr(2, 2))};
        // Asks for far more than the 60 draws of the shape tests. If the file has fewer, lastDraws
        // returns them all.
        const auto draws = lastDraws(name, 5000);
        const std::string csv = historyCsv(draws, lottery.numbersPerDraw);
        // The header is checked on its own because it must name exactly as many number columns as
        // the lottery draws.
        EXPECT_TRUE(csv.starts_with(lottery.numbersPerDraw == 5 ? "date,n1,n2,n3,n4,n5\n"
                                                                : "date,n1,n2,n3,n4,n5,n6\n"));
        const DrawCsvReading reading = readDrawHistory(csv, "own.csv", {.shape = lottery, .today = today});
        EXPECT_FALSE(reading.refusal(false)) << file;
        EXPECT_EQ(described(reading.draws), described(draws)) << file;
    }
}

} // namespace
} // namespace quorvex
