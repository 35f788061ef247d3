#include "forecast/forecast_results.h"

#include "forecast/combinations.h"
#include "texts/results_texts.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace quorvex {
namespace {

constexpr int fewestCountedMatches = 2;
constexpr int mostNumbersInDraw = 6;
constexpr int distributionNumbers = 50;
// Rows of the start array walked between two looks at the stop token and the progress.
constexpr std::int64_t rowsBetweenChecks = 1 << 16;

bool forecastDrawIsStored(const ForecastInput& input) {
    return input.nomStrokiPrognoza >= 1 && input.nomStrokiPrognoza <= input.draws.kolTirazzey;
}

BackTestPoint bestOf(const std::array<std::int64_t, 7>& tally) {
    for (int matches = mostNumbersInDraw; matches >= fewestCountedMatches; --matches) {
        if (tally[matches] > 0) {
            return {matches, tally[matches]};
        }
    }
    return {};
}

} // namespace

std::span<const WinnersLabel> winnersLabels() {
    static const std::array<WinnersLabel, 5> labels{{
        {6, texts::withWinnersCaption(6)},
        {5, texts::withWinnersCaption(5)},
        {4, texts::withWinnersCaption(4)},
        {3, texts::withWinnersCaption(3)},
        {2, texts::withWinnersCaption(2)},
    }};
    return labels;
}

int porogOshibokForWinners(int winners, int kolChisel) {
    return std::max(0, kolChisel - winners);
}

namespace {

// False when `control.stop` ended the walk before the last row.
bool forEachListedCombination(const ForecastInput& input, const ForecastResult& result, int porogOshibok,
                              const ListedCombinationVisitor& visit, const ListingControl& control = {}) {
    const auto& errors = result.errors;
    const int kolChisel = input.kolChisel;
    if (errors.empty() || kolChisel < 1 || kolChisel > mostNumbersInDraw || input.maxChislo < kolChisel) {
        return true;
    }
    const std::int64_t rows =
        std::min(static_cast<std::int64_t>(errors.size()), binomial(input.maxChislo, kolChisel));
    ListedCombination entry{0, {}};
    for (int i = 0; i < kolChisel; ++i) {
        entry.numbers[i] = static_cast<std::uint8_t>(i + 1);
    }
    for (; entry.row < rows; ++entry.row) {
        if (entry.row % rowsBetweenChecks == 0 && entry.row > 0) {
            if (control.stop.stop_requested()) {
                return false;
            }
            if (control.progress) {
                control.progress(static_cast<double>(entry.row) / static_cast<double>(rows));
            }
        }
        if (errors[static_cast<std::size_t>(entry.row)] == porogOshibok) {
            visit(entry);
        }
        nextCombination(std::span(entry.numbers).first(static_cast<std::size_t>(kolChisel)), input.maxChislo);
    }
    return !control.stop.stop_requested();
}

std::uint64_t maskOf(const Combination& numbers, int kolChisel) {
    std::uint64_t mask = 0;
    for (int position = 0; position < kolChisel; ++position) {
        mask |= std::uint64_t{1} << (numbers[position] & 63);
    }
    return mask;
}

std::vector<DistributionPoint> distributionOf(std::span<const std::int64_t> counts, int maxChislo) {
    std::vector<DistributionPoint> points;
    for (int number = 1; number <= std::min(maxChislo, distributionNumbers); ++number) {
        points.push_back({number, counts[number]});
    }
    return points;
}

ListingTally tallyOf(const ForecastInput& input, std::span<const ListedCombination> listed) {
    ListingTally tally(input);
    for (const ListedCombination& combination : listed) {
        tally.add(combination);
    }
    return tally;
}

} // namespace

std::vector<ListedCombination> listedCombinations(const ForecastInput& input, const ForecastResult& result,
                                                  int porogOshibok) {
    std::vector<ListedCombination> listed;
    forEachListedCombination(input, result, porogOshibok,
                             [&](const ListedCombination& entry) { listed.push_back(entry); });
    return listed;
}

ListingTally::ListingTally(const ForecastInput& input)
    : m_kolChisel(input.kolChisel), m_forecastDraw(forecastDrawNumbers(input)) {
    for (int draw = 1; draw <= input.draws.kolTirazzey; ++draw) {
        m_storedDraws.push_back(drawNumberSet(input.draws, draw, input.kolChisel).to_ullong());
    }
    m_storedTallies.resize(m_storedDraws.size());
}

void ListingTally::add(const ListedCombination& combination) {
    ++m_count;
    const std::uint64_t numbers = maskOf(combination.numbers, m_kolChisel);
    for (std::size_t draw = 0; draw < m_storedDraws.size(); ++draw) {
        ++m_storedTallies[draw][std::popcount(numbers & m_storedDraws[draw])];
    }
    for (int position = 0; position < m_kolChisel; ++position) {
        ++m_numberCounts[combination.numbers[position] & 63];
    }
    if (m_forecastDraw) {
        ++m_forecastTally[matchCount(combination.numbers, m_kolChisel, *m_forecastDraw)];
    }
}

std::optional<bool> ListingTally::forecastDrawFound() const {
    if (!m_forecastDraw) {
        return std::nullopt;
    }
    return m_forecastTally[m_kolChisel] > 0;
}

std::vector<BackTestPoint> ListingTally::backTest() const {
    std::vector<BackTestPoint> points;
    for (const Tally& tally : m_storedTallies) {
        points.push_back(bestOf(tally));
    }
    return points;
}

std::vector<DistributionPoint> ListingTally::distribution(int maxChislo) const {
    return distributionOf(m_numberCounts, maxChislo);
}

std::optional<WinnersCounters> ListingTally::winners(const ForecastResult& result) const {
    // The test looks at the count without error whichever error count is listed.
    if (!m_forecastDraw || !result.afterPass2 || *result.afterPass2 >= listLimit) {
        return std::nullopt;
    }
    WinnersCounters counters;
    std::copy(m_forecastTally.begin() + fewestCountedMatches, m_forecastTally.end(),
              counters.withMatches.begin() + fewestCountedMatches);
    return counters;
}

NumberSet drawNumberSet(const DrawTable& draws, int row, int kolChisel) {
    NumberSet numbers;
    if (row < 1 || row > maxStoredDraws) {
        return numbers;
    }
    for (int column = 3; column < 3 + kolChisel; ++column) {
        const std::string& text = draws.cell(row, column);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool wholeText = error == std::errc{} && end == text.data() + text.size();
        // "07" is not the text of 7: the grid compares texts, so such a cell marks nothing.
        if (wholeText && value >= 1 && value < static_cast<int>(numbers.size()) &&
            std::to_string(value) == text) {
            numbers.set(value);
        }
    }
    return numbers;
}

std::optional<NumberSet> forecastDrawNumbers(const ForecastInput& input) {
    if (!forecastDrawIsStored(input)) {
        return std::nullopt;
    }
    return drawNumberSet(input.draws, input.nomStrokiPrognoza, input.kolChisel);
}

std::vector<std::string> forecastDrawCells(const ForecastInput& input) {
    std::vector<std::string> cells;
    if (forecastDrawIsStored(input)) {
        for (int column = 3; column < 3 + input.kolChisel; ++column) {
            cells.push_back(input.draws.cell(input.nomStrokiPrognoza, column));
        }
    }
    return cells;
}

int matchCount(const Combination& numbers, int kolChisel, const NumberSet& draw) {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.begin() + kolChisel,
                                          [&](std::uint8_t number) { return draw.test(number); }));
}

std::array<bool, 6> markedCells(const Combination& numbers, int kolChisel, const NumberSet& forecastDraw) {
    std::array<bool, 6> marked{};
    for (int position = 0; position < kolChisel; ++position) {
        marked[position] = forecastDraw.test(numbers[position]);
    }
    return marked;
}

std::vector<BackTestPoint> backTest(const ForecastInput& input, std::span<const ListedCombination> listed) {
    return tallyOf(input, listed).backTest();
}

std::optional<WinnersCounters> winnersCounters(const ForecastInput& input, const ForecastResult& result,
                                               std::span<const ListedCombination> listed) {
    return tallyOf(input, listed).winners(result);
}

std::string winnersCounterText(const std::optional<WinnersCounters>& counters, int matches) {
    return counters ? std::to_string(counters->withMatches[matches]) : "-";
}

ForecastListing listRemainingCombinations(const ForecastInput& input, const ForecastResult& result,
                                          int porogOshibok) {
    std::vector<ListedCombination> combinations;
    ForecastListing listing = listRemainingCombinations(
        input, result, porogOshibok, [&](const ListedCombination& entry) { combinations.push_back(entry); });
    listing.combinations = std::move(combinations);
    return listing;
}

ForecastListing listRemainingCombinations(const ForecastInput& input, const ForecastResult& result,
                                          int porogOshibok, const ListedCombinationVisitor& visit) {
    return *listRemainingCombinations(input, result, porogOshibok, visit, ListingControl{});
}

std::optional<ForecastListing> listRemainingCombinations(const ForecastInput& input,
                                                         const ForecastResult& result, int porogOshibok,
                                                         const ListedCombinationVisitor& visit,
                                                         const ListingControl& control) {
    ListingTally tally(input);
    const bool walked = forEachListedCombination(
        input, result, porogOshibok,
        [&](const ListedCombination& entry) {
            tally.add(entry);
            visit(entry);
        },
        control);
    if (!walked) {
        return std::nullopt;
    }
    ForecastListing listing;
    listing.porogOshibok = porogOshibok;
    listing.inGame = porogOshibok == 0 ? result.afterPass2.value_or(tally.count()) : tally.count();
    listing.forecastDraw = forecastDrawNumbers(input);
    listing.forecastDrawFound = tally.forecastDrawFound();
    listing.backTest = tally.backTest();
    listing.winners = tally.winners(result);
    listing.distribution = tally.distribution(input.maxChislo);
    return listing;
}

std::vector<std::vector<std::string>> resultGridRows(const ForecastListing& listing, int kolChisel) {
    std::vector<std::vector<std::string>> rows;
    rows.emplace_back(kolChisel + 1);
    for (const ListedCombination& entry : listing.combinations) {
        rows.push_back(resultGridRow(static_cast<std::int64_t>(rows.size()), entry, kolChisel));
    }
    return rows;
}

std::vector<std::string> resultGridRow(std::int64_t runningNumber, const ListedCombination& entry,
                                       int kolChisel) {
    std::vector<std::string> row{std::to_string(runningNumber)};
    for (int position = 0; position < kolChisel; ++position) {
        row.push_back(std::to_string(entry.numbers[position]));
    }
    return row;
}

std::vector<DistributionPoint> numberDistribution(std::span<const ListedCombination> listed, int kolChisel,
                                                  int maxChislo) {
    std::array<std::int64_t, 64> counts{};
    for (const ListedCombination& entry : listed) {
        for (int position = 0; position < kolChisel; ++position) {
            ++counts[entry.numbers[position] & 63];
        }
    }
    return distributionOf(counts, maxChislo);
}

bool itogTableQuestionNeeded(int gridRowCount) {
    return gridRowCount > printQuestionRows;
}

} // namespace quorvex
