/*
 * Reads a lottery's draw history from CSV and writes draws back as CSV. HistoryReader decodes the
 * bytes, finds the layout and splits the data lines into rows; then it settles what needs all rows
 * together, the count of numbers and the order of day and month, before it checks each row, sorts
 * the draws and holds them against the lottery. The stages share the reader's members, so their
 * order matters. A refused line does not stop the reading: problems gather in DrawCsvReading, and
 * its refusal() picks the one that decides.
 */
#include "draws/draw_csv.h"

#include "base/files.h"
#include "draws/csv_lines.h"
#include "draws/draw_date_order.h"
#include "draws/lottery_check.h"
#include "draws/numbers_field.h"
#include "texts/csv_texts.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace quorvex {
namespace {

std::string expectedHeader(int numbersPerDraw) {
    return "date," + numberColumnsHeader(numbersPerDraw);
}

// Reduces lottery kinds to the two figures that the refusal texts name; none of the pointers may
// be null.
std::vector<texts::LotteryFigures> figuresOf(const std::vector<const LotteryKind*>& kinds) {
    std::vector<texts::LotteryFigures> figures;
    for (const LotteryKind* kind : kinds) {
        figures.push_back({kind->numbersPerDraw, kind->highestNumber});
    }
    return figures;
}

// A data line split into its date and numbers, not yet held against the lottery and the file's date order.
struct CsvRow {
    int line = 0;
    std::string dateText;
    // Stays open between day first and month first until settleDateOrder has seen the rows; dateOf
    // then asks it for the date in the settled order.
    HistoryDate date;
    std::vector<int> numbers;
    // Kept as long as `numbers`, because holdsLotteryNumbers walks both with one index.
    std::vector<std::size_t> numberFields; // the column each number came from
};

// A draw taken, with the date as the file writes it for a refusal that names it.
struct TakenDraw {
    CsvDraw draw;
    std::string dateText;
};

// Reads a whole history and refuses every line that cannot be taken, each for its first fault.
class HistoryReader {
public:
    HistoryReader(const std::string& fileName, const DrawCsvOptions& options)
        : m_fileName(fileName), m_options(options) {}

    DrawCsvReading read(std::string_view bytes) {
        const DecodedText text = decodeText(bytes);
        m_reading.encoding = text.encoding;
        // The lines are views into text.utf8, so `text` has to live until readDraws is done.
        const auto lines = textLines(text.utf8);
        LayoutSearch search = findLayout(lines, m_fileName, m_options.shape, m_options.today);
        // The layout is taken over before the problem is looked at, so a refused header still
        // reports its line and columns.
        if (search.layout) {
            m_layout = std::move(*search.layout);
            m_reading.headerLine = m_layout.headerLine;
            m_reading.columns = m_layout.columns;
        }
        if (search.problem) {
            m_reading.problems.push_back(std::move(*search.problem));
            return std::move(m_reading);
        }
        readDraws(lines);
        // The lines first: a line's fault is what to fix, a whole-file refusal (too few draws) often follows
        // from it.
        std::ranges::stable_sort(m_reading.problems, {}, [](const Error& problem) {
            return problem.line == 0 ? std::numeric_limits<int>::max() : problem.line;
        });
        return std::move(m_reading);
    }

private:
    void refuse(int line, LocalizedText reason) {
        m_reading.problems.push_back(Error{m_fileName, line, std::move(reason)});
    }

    const std::string& nameOf(std::size_t field) const {
        // Gives an absent column an empty name. It is static because the function returns a
        // reference.
        static const std::string none;
        return field < m_layout.columns.size() ? m_layout.columns[field].name : none;
    }

    // Gives columns.size() when no column has the role. nameOf accepts that value, but it must not
    // be used to index a row's fields.
    std::size_t fieldOf(ColumnRole role) const {
        const auto found = std::ranges::find(m_layout.columns, role, &CsvColumn::role);
        return static_cast<std::size_t>(found - m_layout.columns.begin());
    }

    void readDraws(const std::vector<std::string_view>& lines) {
        int dataLines = 0;
        std::vector<CsvRow> rows;
        // headerLine counts from 1, so taken as an index from 0 it is already the line after the
        // header. Without a header it is 0 and reading starts at the first line.
        for (std::size_t index = static_cast<std::size_t>(m_layout.headerLine); index < lines.size();
             ++index) {
            if (isBlankLine(lines[index])) {
                continue;
            }
            const CsvFields fields = splitCsvLine(lines[index], m_layout.separator);
            if (fields.blank()) {
                continue; // a row of empty cells, as spreadsheets write below the table
            }
            // Set once, by the first line that is not blank, even if that line is then refused.
            m_referenceLine = m_referenceLine == 0 ? static_cast<int>(index) + 1 : m_referenceLine;
            // Counts refused lines too, so the check for too few draws below measures how much the
            // file holds, not how much of it could be taken.
            ++dataLines;
            if (auto row = splitRow(fields, static_cast<int>(index) + 1)) {
                rows.push_back(std::move(*row));
            }
        }
        // The steps build on each other: the date order is chosen from the rows that kept the
        // right count, takeRow needs that order, and sorting needs all taken draws. When the whole
        // file has the wrong count they are skipped, which avoids a refusal for each line on top
        // of the one for the file.
        if (keepRowsOfLotteryCount(rows)) {
            settleDateOrder(rows);
            for (const CsvRow& row : rows) {
                takeRow(row);
            }
            orderTakenDraws();
        }
        if (dataLines < fewestDrawsForForecast) {
            refuse(0, texts::csvTooFewDraws(dataLines, fewestDrawsForForecast));
        }
        // Runs even when no draw was taken, so it may pass an empty list to checkLottery.
        checkLotteryFit();
    }

    // The date and numbers of a line; nothing, with the line refused, when its fields do not hold them.
    std::optional<CsvRow> splitRow(const CsvFields& fields, int line) {
        if (fields.quotesBroken) {
            // `fields` holds what came before the broken field, so its size is the index of the
            // broken one: with two fields read, the third column is named.
            refuse(line, texts::csvBadQuotes(nameOf(fields.fields.size())));
            return std::nullopt;
        }
        if (!holdsEveryColumn(fields)) {
            refuse(line,
                   texts::csvFieldCount(static_cast<int>(fields.fields.size()),
                                        static_cast<int>(m_layout.columns.size()),
                                        m_layout.headerLine == 0 ? m_referenceLine : m_layout.headerLine));
            return std::nullopt;
        }
        CsvRow row;
        row.line = line;
        row.dateText = fields.fields[fieldOf(ColumnRole::Date)];
        // An unreadable date is not refused here. That waits for dateOf, when the order is
        // settled; a line with a bad number as well is therefore refused for the number.
        row.date = readHistoryDate(row.dateText, m_options.today);
        for (std::size_t field = 0; field < m_layout.columns.size(); ++field) {
            if (!readNumbers(fields.fields[field], field, row)) {
                return std::nullopt;
            }
        }
        return row;
    }

    // Every column that is read is there; more fields than the header only when they are empty (a trailing
    // separator).
    bool holdsEveryColumn(const CsvFields& fields) const {
        std::size_t needed = 0;
        for (std::size_t field = 0; field < m_layout.columns.size(); ++field) {
            const ColumnRole role = m_layout.columns[field].role;
            if (role == ColumnRole::Date || role == ColumnRole::Number || role == ColumnRole::Numbers) {
                // Ends as one past the last column that is read: with the date in column 1 and
                // numbers in columns 2 to 7 it is 7, whatever ignored columns follow.
                needed = field + 1;
            }
        }
        // The minimum keeps the iterator inside a row that is shorter than the header; the range
        // checked for empty fields is then empty itself.
        const auto beyondHeader =
            fields.fields.begin() +
            static_cast<std::ptrdiff_t>(std::min(fields.fields.size(), m_layout.columns.size()));
        return fields.fields.size() >= needed &&
               std::all_of(beyondHeader, fields.fields.end(), [](const std::string& f) { return f.empty(); });
    }

    // Adds what one field holds to the row. Returns false once the line is refused; columns with
    // another role pass without a look at their text.
    bool readNumbers(const std::string& text, std::size_t field, CsvRow& row) {
        const CsvColumn& column = m_layout.columns[field];
        if (column.role == ColumnRole::Numbers) {
            const NumbersField numbers = splitNumbersField(text);
            if (!numbers.notANumber.empty()) {
                refuse(row.line, texts::csvNotANumber(column.name, numbers.notANumber));
                return false;
            }
            row.numbers = numbers.numbers;
            // One field gave all the numbers, so each of them points back to the same column.
            row.numberFields.assign(numbers.numbers.size(), field);
        } else if (column.role == ColumnRole::Number) {
            const auto number = wholeNumber(text);
            if (!number) {
                refuse(row.line, texts::csvNotANumber(column.name, text));
                return false;
            }
            const auto place = static_cast<std::size_t>(column.number - 1);
            // Numbered columns may stand in any order. If n3 comes before n1 and n2, the row grows
            // to three places at once, and the first two hold 0 until their columns are read. The
            // maximum keeps a lower number from cutting off places already filled.
            row.numbers.resize(std::max(row.numbers.size(), place + 1));
            row.numberFields.resize(row.numbers.size());
            row.numbers[place] = *number;
            row.numberFields[place] = field;
        }
        return true;
    }

    // Refuses the file when its draws have another count of numbers than the lottery. In one field the count
    // may differ line by line: then only the lines that differ from the lottery are refused.
    bool keepRowsOfLotteryCount(std::vector<CsvRow>& rows) {
        // Taken over all split rows before any is dropped, since the refusals here and in
        // holdsLotteryNumbers use it to look up lotteries that would fit the file.
        for (const CsvRow& row : rows) {
            for (const int number : row.numbers) {
                m_highestNumber = std::max(m_highestNumber, number);
            }
        }
        const int numbersPerDraw = m_options.shape.numbersPerDraw;
        // Numbered columns fix one count for the file. With a single field, only a count shared by
        // all rows speaks for the file. For a lottery of 6, rows that all hold 5 numbers refuse
        // the file once; if one row holds 5 and the rest 6, countAllShare gives 0 and just that
        // row is refused below.
        const int fileCount = m_layout.numberColumns() > 0 ? m_layout.numberColumns() : countAllShare(rows);
        if (fileCount != 0 && fileCount != numbersPerDraw) {
            refuse(m_layout.headerLine,
                   texts::csvNumbersPerDraw(fileCount, numbersPerDraw, m_highestNumber,
                                            figuresOf(kindsFitting(fileCount, m_highestNumber))));
            return false;
        }
        std::vector<CsvRow> kept;
        for (CsvRow& row : rows) {
            if (std::ssize(row.numbers) == numbersPerDraw) {
                kept.push_back(std::move(row));
            } else {
                refuse(row.line,
                       texts::csvNumbersInField(nameOf(fieldOf(ColumnRole::Numbers)),
                                                static_cast<int>(row.numbers.size()), numbersPerDraw));
            }
        }
        rows = std::move(kept);
        return true;
    }

    // The count of numbers every row has; 0 when they differ.
    static int countAllShare(const std::vector<CsvRow>& rows) {
        // front() needs at least one row. The 0 returned here lets the caller go on with nothing
        // to keep.
        if (rows.empty()) {
            return 0;
        }
        const std::size_t count = rows.front().numbers.size();
        const bool shared =
            std::ranges::all_of(rows, [&](const CsvRow& row) { return row.numbers.size() == count; });
        return shared ? static_cast<int>(count) : 0;
    }

    void settleDateOrder(const std::vector<CsvRow>& rows) {
        // An order given by the caller wins without a look at the dates, and dateOrderGuessed is
        // left as it was.
        if (m_options.dateOrder) {
            m_reading.dateOrder = *m_options.dateOrder;
            return;
        }
        std::vector<HistoryDate> dates;
        // Rows refused earlier are no longer in the list and have no say in the order.
        for (const CsvRow& row : rows) {
            dates.push_back(row.date);
        }
        const DateOrderChoice choice = chooseDateOrder(dates);
        m_reading.dateOrder = choice.order;
        m_reading.dateOrderGuessed = choice.guessed;
    }

    void takeRow(const CsvRow& row) {
        const auto date = dateOf(row);
        // The date is checked first and a missing one skips the numbers, so a row gets one refusal
        // at most here.
        if (date && holdsLotteryNumbers(row)) {
            m_taken.push_back({CsvDraw{*date, row.numbers, row.line}, row.dateText});
        }
    }

    std::optional<std::chrono::year_month_day> dateOf(const CsvRow& row) {
        const std::string& column = nameOf(fieldOf(ColumnRole::Date));
        const bool monthFirst = m_reading.dateOrder == DateOrder::MonthFirst;
        const auto date = row.date.in(m_reading.dateOrder);
        if (!date) {
            // Two different faults: a date that can be read but does not fit the settled order,
            // such as 25/03/2024 with the month first, and a text that is no date at all. The
            // first text also depends on whether the caller set the order or it was chosen from
            // the file.
            refuse(row.line, row.date.readable()
                                 ? texts::csvDateAgainstOrder(column, row.dateText, monthFirst,
                                                              m_options.dateOrder.has_value())
                                 : texts::csvBadDate(column, row.dateText, monthFirst));
            return std::nullopt;
        }
        return date;
    }

    bool holdsLotteryNumbers(const CsvRow& row) {
        const DrawShape shape = m_options.shape;
        for (std::size_t i = 0; i < row.numbers.size(); ++i) {
            const int number = row.numbers[i];
            const std::string& column = nameOf(row.numberFields[i]);
            // A 0 is refused here as well: splitting accepts whole numbers without regard to the
            // lottery's range.
            if (number < 1 || number > shape.highestNumber) {
                refuse(row.line, texts::csvNumberOutsideLottery(
                                     column, number, shape.highestNumber,
                                     figuresOf(kindsFitting(shape.numbersPerDraw, m_highestNumber))));
                return false;
            }
            // Searches just the places before i, so the later of two equal numbers is the one
            // named: for 3, 17, 17 the refusal points to the column of the third.
            const auto before = row.numbers.begin() + static_cast<std::ptrdiff_t>(i);
            if (std::find(row.numbers.begin(), before, number) != before) {
                refuse(row.line, texts::csvRepeatedNumber(column, number));
                return false;
            }
        }
        return true;
    }

    // Oldest first, as the draw table keeps them; a draw after today, or on the date of an earlier line, is
    // refused naming it.
    void orderTakenDraws() {
        // Has the same indexes as m_taken, which is what makes the indexes returned by
        // orderDrawDates usable on it below.
        std::vector<std::chrono::year_month_day> dates;
        for (const TakenDraw& taken : m_taken) {
            dates.push_back(taken.draw.date);
        }
        const DrawDateOrder order = orderDrawDates(dates, m_options.today);
        const std::string& column = nameOf(fieldOf(ColumnRole::Date));
        for (const DrawDateRefusal& refusal : order.refusals) {
            const TakenDraw& taken = m_taken[refusal.index];
            refuse(taken.draw.line,
                   refusal.reason == DrawDateRefusal::Reason::AfterToday
                       ? texts::csvFutureDate(column, taken.dateText, formatIsoDate(m_options.today))
                       : texts::csvSameDate(column, taken.dateText, m_taken[refusal.earlierIndex].draw.line));
        }
        // Fills the result in date order whatever the order of the lines; gridRowsFromCsv counts
        // on this when it keeps the newest draws.
        for (const std::size_t index : order.oldestFirst) {
            m_reading.draws.push_back(m_taken[index].draw);
        }
    }

    void checkLotteryFit() {
        const DrawShape shape = m_options.shape;
        const LotteryCheck check = checkLottery(m_reading.draws, shape);
        // Both figures are reported whether or not the lottery fits.
        m_reading.highestNumber = check.highestNumber;
        m_reading.chanceOfNoHigher = check.chanceOfNoHigher;
        if (!check.mismatch) {
            return;
        }
        std::optional<texts::LotteryFigures> lookalike;
        if (check.lookalike != nullptr) {
            lookalike =
                texts::LotteryFigures{check.lookalike->numbersPerDraw, check.lookalike->highestNumber};
        }
        // Kept apart from `problems`, because refusal() lets `force` set aside a mismatch but not
        // a problem.
        m_reading.lotteryMismatch =
            Error{m_fileName, 0,
                  texts::csvLotteryMismatch(check.draws, check.highestNumber,
                                            {shape.numbersPerDraw, shape.highestNumber},
                                            check.chanceOfNoHigher, lookalike)};
    }

    // Both references must outlive the reader. read() moves m_reading out, so a reader serves one
    // file.
    const std::string& m_fileName;
    const DrawCsvOptions& m_options;
    DrawCsvReading m_reading;
    CsvLayout m_layout;
    int m_referenceLine = 0; // the first data line: a file without a header counts its fields there
    // Highest number in any split row, including rows refused later; m_reading.highestNumber comes
    // from the accepted draws.
    int m_highestNumber = 0;
    std::vector<TakenDraw> m_taken;
};

} // namespace

// For 3 this gives "n1,n2,n3"; for 0 it is empty.
std::string numberColumnsHeader(int numbersPerDraw) {
    std::string header;
    for (int i = 1; i <= numbersPerDraw; ++i) {
        header += (i == 1 ? "n" : ",n") + std::to_string(i);
    }
    return header;
}

std::optional<Error> DrawCsvReading::refusal(bool force) const {
    // The problems are sorted by then, so the front is the one on the lowest line, and a
    // whole-file problem comes first just when no line has one.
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
    return HistoryReader(fileName, options).read(bytes);
}

DrawCsvReading readDrawHistoryFile(const std::filesystem::path& file, const DrawCsvOptions& options) {
    DrawCsvReading reading;
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        reading.problems.push_back(Error{file.string(), 0, texts::csvIsFolder()});
        return reading;
    }
    // If the size cannot be found out, reading goes on and readFileBytes reports the failure. A
    // file of exactly the largest size is still read.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > largestDrawCsvBytes) {
        reading.problems.push_back(Error{file.string(), 0, texts::csvTooLarge(size, largestDrawCsvBytes)});
        return reading;
    }
    auto bytes = readFileBytes(file);
    if (!bytes) {
        reading.problems.push_back(bytes.error());
        return reading;
    }
    return readDrawHistory(bytes.value(), file.string(), options);
}

Result<std::vector<CsvDraw>> parseDrawCsv(std::string_view text, const std::string& fileName, DrawShape shape,
                                          std::chrono::year_month_day today) {
    DrawCsvReading reading = readDrawHistory(
        text, fileName, {.shape = shape, .dateOrder = std::nullopt, .force = false, .today = today});
    // All or nothing: one refused line turns the whole result into an error, even though
    // reading.draws holds the other draws.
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

// Writes the draws in the order given. The header follows numbersPerDraw but each line follows its
// draw, so each draw must hold that many numbers for the columns to match.
std::string historyCsv(const std::vector<CsvDraw>& draws, int numbersPerDraw) {
    std::string csv = expectedHeader(numbersPerDraw) + "\n";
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
    // Keeps the newest draws, which are the last ones in a list sorted oldest first: with 5 draws
    // and room for 3, it starts at index 2. The comparison keeps the unsigned subtraction from
    // wrapping around when there are fewer draws than room.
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

std::string drawTableCsv(const DrawTable& table, int numbersPerDraw) {
    std::string csv = expectedHeader(numbersPerDraw) + "\n";
    // Table rows count from 1 to drawsStored inclusive; an empty table gives the header alone.
    for (int row = 1; row <= table.drawsStored; ++row) {
        const Draw& draw = table.draw(row);
        csv += formatIsoDate(draw.date);
        for (const int number : drawnNumbers(draw, numbersPerDraw)) {
            csv += "," + std::to_string(number);
        }
        csv += "\n";
    }
    return csv;
}

} // namespace quorvex
