// The draw history import: any bytes are a history a forecast can use or clear errors naming their lines. A
// history read keeps its promises (oldest first, no date twice, none after today, k different numbers of the
// lottery), our own CSV of it reads back as the same draws, and stored through the grid writer and exported
// again it reads back as the same last fifty draws.
#include "fuzz_support.h"

#include "draws/draw_csv.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

using namespace quorvex;

namespace {

// A fixed day keeps every run of an input the same.
constexpr std::chrono::year_month_day today{std::chrono::year{2026}, std::chrono::June, std::chrono::day{1}};

void requireSoundDraws(const std::vector<CsvDraw>& draws, DrawShape shape) {
    fuzz::require(std::ssize(draws) >= fewestDrawsForForecast, "a history has enough draws for a forecast");
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const CsvDraw& draw = draws[i];
        fuzz::require(draw.date.ok() && draw.date <= today, "every date is a real day up to today");
        fuzz::require(i == 0 || draws[i - 1].date < draw.date, "draws are oldest first, one a day");
        fuzz::require(std::ssize(draw.numbers) == shape.numbersPerDraw, "a draw has k numbers");
        for (std::size_t n = 0; n < draw.numbers.size(); ++n) {
            fuzz::require(draw.numbers[n] >= 1 && draw.numbers[n] <= shape.highestNumber,
                          "numbers are drawn ones");
            fuzz::require(std::ranges::count(draw.numbers, draw.numbers[n]) == 1, "no number twice");
        }
    }
}

void requireSameDraws(const std::vector<CsvDraw>& expected, const std::vector<CsvDraw>& actual) {
    fuzz::require(expected.size() == actual.size(), "the stored draws come back");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        fuzz::require(actual[i].date == expected[i].date, "dates survive storing and exporting");
        fuzz::require(actual[i].numbers == expected[i].numbers, "numbers survive storing and exporting");
    }
}

// The grid shows dates in the system's format; one with a two-digit year keeps only 1950..2049.
bool gridKeepsEveryDate(const std::vector<CsvDraw>& draws, const DateFormat& format) {
    return format.pattern().find("yyyy") != std::string::npos ||
           std::ranges::all_of(draws, [](const CsvDraw& draw) {
               return draw.date.year() >= std::chrono::year{1950} &&
                      draw.date.year() <= std::chrono::year{2049};
           });
}

void requireStoredHistoryExportsTheSame(const std::vector<CsvDraw>& draws, DrawShape shape,
                                        const DateFormat& format) {
    if (!gridKeepsEveryDate(draws, format)) {
        return;
    }
    const std::string fileName(fuzz::fileName);
    auto bytes = drawFileFromGridRows(gridRowsFromCsv(draws, format), shape.numbersPerDraw, format);
    fuzz::require(bytes.ok(), "an imported history can be stored");
    auto table = parseDrawFile(bytes.value(), fileName, shape);
    fuzz::require(table.ok(), "a stored history loads");
    // The last fifty alone may look like another lottery's where the whole did not.
    const DrawCsvReading exported =
        readDrawHistory(drawTableCsv(table.value(), shape.numbersPerDraw), fileName,
                        {.shape = shape, .force = true, .today = today});
    fuzz::require(!exported.refusal(true), "an exported table imports again");
    const auto kept = std::min<std::size_t>(draws.size(), maxStoredDraws);
    requireSameDraws(std::vector<CsvDraw>(draws.end() - static_cast<std::ptrdiff_t>(kept), draws.end()),
                     exported.draws);
}

void requireOwnCsvReadsBack(const std::vector<CsvDraw>& draws, const DrawCsvOptions& options) {
    const DrawCsvReading again =
        readDrawHistory(historyCsv(draws, options.shape.numbersPerDraw), std::string(fuzz::fileName),
                        {.shape = options.shape, .force = options.force, .today = today});
    fuzz::require(!again.refusal(options.force), "our own CSV of a history is taken again");
    requireSameDraws(draws, again.draws);
}

// The first input byte also says how the reader is told to read: without a date order, day first or month
// first (by its sixth), and whether a history that looks like another lottery's is taken (odd 45ths). Every
// 45 bytes in a row still reach all eighteen lotteries.
DrawCsvOptions optionsFor(std::uint8_t first, DrawShape shape) {
    constexpr std::array<std::optional<DateOrder>, 3> orders{std::nullopt, DateOrder::DayFirst,
                                                             DateOrder::MonthFirst};
    return {.shape = shape, .dateOrder = orders[first / 90], .force = (first / 45) % 2 == 1, .today = today};
}

// Lines end in LF, CR LF or CR, also as UTF-16 characters: every such byte may end one.
int mostLines(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return c == '\n' || c == '\r'; })) + 1;
}

void requireClearProblems(const DrawCsvReading& reading, std::string_view text) {
    for (const Error& problem : reading.problems) {
        fuzz::requireClearError(problem, mostLines(text));
    }
    if (reading.lotteryMismatch) {
        fuzz::requireClearError(*reading.lotteryMismatch, mostLines(text));
    }
    fuzz::require(std::ranges::is_sorted(reading.problems, {},
                                         [](const Error& problem) {
                                             return problem.line == 0 ? std::numeric_limits<int>::max()
                                                                      : problem.line;
                                         }),
                  "problems come in line order, the whole file's after");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [setting, text] = *input;
    const DrawCsvOptions options = optionsFor(data[0], setting.shape);
    const DrawCsvReading reading = readDrawHistory(text, std::string(fuzz::fileName), options);
    requireClearProblems(reading, text);
    if (reading.refusal(options.force)) {
        return 0;
    }
    requireSoundDraws(reading.draws, setting.shape);
    requireOwnCsvReadsBack(reading.draws, options);
    requireStoredHistoryExportsTheSame(reading.draws, setting.shape, setting.format);
    return 0;
}
