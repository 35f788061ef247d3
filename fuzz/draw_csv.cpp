// The draw CSV import: any text is a history a forecast can use or an error naming the line. A history read
// keeps its promises (oldest first, no date twice, none after today, k different numbers of the lottery), and
// stored through the grid writer and exported again it reads back as the same last fifty draws.
#include "fuzz_support.h"

#include "draws/draw_csv.h"

#include <algorithm>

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
        fuzz::require(std::ssize(draw.numbers) == shape.kolChisel, "a draw has k numbers");
        for (std::size_t n = 0; n < draw.numbers.size(); ++n) {
            fuzz::require(draw.numbers[n] >= 1 && draw.numbers[n] <= shape.maxChislo,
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
    auto bytes = drawFileFromGridRows(gridRowsFromCsv(draws, format), shape.kolChisel, format);
    fuzz::require(bytes.ok(), "an imported history can be stored");
    auto table = parseDrawFile(bytes.value(), fileName, shape, format);
    fuzz::require(table.ok(), "a stored history loads");
    auto exported =
        parseDrawCsv(drawTableCsv(table.value(), shape.kolChisel, format), fileName, shape, today);
    fuzz::require(exported.ok(), "an exported table imports again");
    const auto kept = std::min<std::size_t>(draws.size(), maxStoredDraws);
    requireSameDraws(std::vector<CsvDraw>(draws.end() - static_cast<std::ptrdiff_t>(kept), draws.end()),
                     exported.value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [setting, text] = *input;
    auto draws = parseDrawCsv(text, std::string(fuzz::fileName), setting.shape, today);
    if (!draws) {
        fuzz::requireClearError(draws.error(), fuzz::lineCount(text));
        return 0;
    }
    requireSoundDraws(draws.value(), setting.shape);
    requireStoredHistoryExportsTheSame(draws.value(), setting.shape, setting.format);
    return 0;
}
