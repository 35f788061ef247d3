/*
 * Walks the combinations in step with the error counts of a finished forecast, picks those with a
 * requested number of errors and compares them with the stored draws. ListingTally gathers the
 * match and number counts one combination at a time, so a listing needs a single walk and does not
 * have to keep the combinations. The listRemainingCombinations() overloads build on one another,
 * from a cancellable walk up to one that collects what it visits. The remaining functions turn the
 * results into grid rows, captions and counter texts.
 */
#include "forecast/forecast_results.h"

#include "forecast/combinations.h"
#include "texts/results_texts.h"

#include <algorithm>
#include <bit>

namespace quorvex {
namespace {

// Matches below this are tallied but not reported in the back-test or the winners counters.
constexpr int fewestCountedMatches = 2;
constexpr int mostNumbersInDraw = 6;
constexpr int distributionNumbers = 50;
// Rows of the start array walked between two looks at the stop token and the progress.
constexpr std::int64_t rowsBetweenChecks = 1 << 16;

// Comparisons with the forecast row's own draw depend on this test: the row may also be one that
// has not been drawn yet.
bool forecastDrawIsStored(const ForecastInput& input) {
    return input.forecastRow >= 1 && input.forecastRow <= input.draws.drawsStored;
}

// Takes the highest match count that occurred, not the most frequent: 2 combinations with three
// matches and 40 with two give {3, 2}. Without a count of at least two matches the point keeps its
// defaults.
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
    // Static because the returned span refers to it. The captions are built once, at the first
    // call.
    static const std::array<WinnersLabel, 5> labels{{
        {6, texts::withWinnersCaption(6)},
        {5, texts::withWinnersCaption(5)},
        {4, texts::withWinnersCaption(4)},
        {3, texts::withWinnersCaption(3)},
        {2, texts::withWinnersCaption(2)},
    }};
    return labels;
}

// Translates a wanted number of matches into the error count to list: 4 of 6 gives 2. The lower
// limit matters for smaller lotteries, where 6 matches of 5 numbers would give -1.
int errorsListedForWinners(int winners, int numbersPerDraw) {
    return std::max(0, numbersPerDraw - winners);
}

namespace {

// False when `control.stop` ended the walk before the last row.
bool forEachListedCombination(const ForecastInput& input, const ForecastResult& result, int errorsListed,
                              const ListedCombinationVisitor& visit, const ListingControl& control = {}) {
    const auto& errors = result.errors;
    const int numbersPerDraw = input.numbersPerDraw;
    if (errors.empty() || numbersPerDraw < 1 || numbersPerDraw > mostNumbersInDraw ||
        input.highestNumber < numbersPerDraw) {
        // Nothing to walk counts as a completed walk; false is kept for a stop.
        return true;
    }
    // Taking the smaller count keeps the walk inside the error array and ends it at the last
    // combination.
    const std::int64_t rows =
        std::min(static_cast<std::int64_t>(errors.size()), binomial(input.highestNumber, numbersPerDraw));
    ListedCombination entry{0, {}};
    // Row 0 is 1, 2, 3 and so on, the first combination in lexicographic order, which is the order
    // of the error counts.
    for (int i = 0; i < numbersPerDraw; ++i) {
        entry.numbers[i] = static_cast<std::uint8_t>(i + 1);
    }
    for (; entry.row < rows; ++entry.row) {
        // Row 0 is left out, so a walk of 65 536 rows or fewer reports no progress and looks at
        // the stop token just once, at the end.
        if (entry.row % rowsBetweenChecks == 0 && entry.row > 0) {
            if (control.stop.stop_requested()) {
                return false;
            }
            if (control.progress) {
                control.progress(static_cast<double>(entry.row) / static_cast<double>(rows));
            }
        }
        if (errors[static_cast<std::size_t>(entry.row)] == errorsListed) {
            visit(entry);
        }
        // Has to run for rows that are not listed as well; otherwise row and numbers would no
        // longer belong together.
        nextCombination(std::span(entry.numbers).first(static_cast<std::size_t>(numbersPerDraw)),
                        input.highestNumber);
    }
    // A stop requested after the last look inside the loop also makes the walk count as ended
    // early, even if the last row was visited.
    return !control.stop.stop_requested();
}

// Sets one bit per number: 1 and 3 give binary 1010. The & 63 keeps the shift below 64, beyond
// which it would be undefined.
std::uint64_t maskOf(const Combination& numbers, int numbersPerDraw) {
    std::uint64_t mask = 0;
    for (int position = 0; position < numbersPerDraw; ++position) {
        mask |= std::uint64_t{1} << (numbers[position] & 63);
    }
    return mask;
}

std::vector<DistributionPoint> distributionOf(std::span<const std::int64_t> counts, int highestNumber) {
    std::vector<DistributionPoint> points;
    for (int number = 1; number <= std::min(highestNumber, distributionNumbers); ++number) {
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
                                                  int errorsListed) {
    std::vector<ListedCombination> listed;
    // Without a control there is no stop to report, so the return value is not used.
    forEachListedCombination(input, result, errorsListed,
                             [&](const ListedCombination& entry) { listed.push_back(entry); });
    return listed;
}

ListingTally::ListingTally(const ForecastInput& input)
    : m_numbersPerDraw(input.numbersPerDraw), m_forecastDraw(forecastDrawNumbers(input)) {
    for (int draw = 1; draw <= input.draws.drawsStored; ++draw) {
        // Masks are made once here because add() compares each combination with every stored draw;
        // a comparison is then one AND and a bit count.
        m_storedDraws.push_back(drawNumberSet(input.draws, draw, input.numbersPerDraw).to_ullong());
    }
    // One tally per stored draw under the same index, so draw 1 is at index 0.
    m_storedTallies.resize(m_storedDraws.size());
}

void ListingTally::add(const ListedCombination& combination) {
    ++m_count;
    const std::uint64_t numbers = maskOf(combination.numbers, m_numbersPerDraw);
    for (std::size_t draw = 0; draw < m_storedDraws.size(); ++draw) {
        // The common bits are the matches: 3, 8, 20 against a draw with 3, 20, 41 raises the count
        // for 2.
        ++m_storedTallies[draw][std::popcount(numbers & m_storedDraws[draw])];
    }
    for (int position = 0; position < m_numbersPerDraw; ++position) {
        ++m_numberCounts[combination.numbers[position] & 63];
    }
    if (m_forecastDraw) {
        ++m_forecastTally[matchCount(combination.numbers, m_numbersPerDraw, *m_forecastDraw)];
    }
}

// Empty means the draw is not stored, which differs from false: the draw is known, but no listed
// combination matches it in full.
std::optional<bool> ListingTally::forecastDrawFound() const {
    if (!m_forecastDraw) {
        return std::nullopt;
    }
    return m_forecastTally[m_numbersPerDraw] > 0;
}

std::vector<BackTestPoint> ListingTally::backTest() const {
    std::vector<BackTestPoint> points;
    for (const Tally& tally : m_storedTallies) {
        points.push_back(bestOf(tally));
    }
    return points;
}

std::vector<DistributionPoint> ListingTally::distribution(int highestNumber) const {
    return distributionOf(m_numberCounts, highestNumber);
}

std::optional<WinnersCounters> ListingTally::winners(const ForecastResult& result) const {
    // The test looks at the count without error whichever error count is listed.
    if (!m_forecastDraw || !result.afterPass2 || *result.afterPass2 >= listLimit) {
        return std::nullopt;
    }
    WinnersCounters counters;
    // Both arrays are indexed by the number of matches, so the same offset applies on both sides
    // and the entries for 0 and 1 keep their defaults.
    std::copy(m_forecastTally.begin() + fewestCountedMatches, m_forecastTally.end(),
              counters.withMatches.begin() + fewestCountedMatches);
    return counters;
}

NumberSet drawNumberSet(const DrawTable& draws, int row, int numbersPerDraw) {
    NumberSet numbers;
    // Tests against the capacity of the table, not the number of draws stored. Whether a row has
    // been drawn is for forecastDrawNumbers() to decide.
    if (row < 1 || row > maxStoredDraws) {
        return numbers;
    }
    for (const int number : drawnNumbers(draws.draw(row), numbersPerDraw)) {
        // Numbers outside the set are dropped, as is 0, so the result can hold fewer than
        // numbersPerDraw numbers.
        if (number >= 1 && number < static_cast<int>(numbers.size())) {
            numbers.set(static_cast<std::size_t>(number));
        }
    }
    return numbers;
}

std::optional<NumberSet> forecastDrawNumbers(const ForecastInput& input) {
    if (!forecastDrawIsStored(input)) {
        return std::nullopt;
    }
    return drawNumberSet(input.draws, input.forecastRow, input.numbersPerDraw);
}

// Reads the table directly because a NumberSet does not keep the stored order. Without a stored
// draw there are no cells.
std::vector<std::string> forecastDrawCells(const ForecastInput& input) {
    std::vector<std::string> cells;
    if (forecastDrawIsStored(input)) {
        for (const int number : drawnNumbers(input.draws.draw(input.forecastRow), input.numbersPerDraw)) {
            cells.push_back(std::to_string(number));
        }
    }
    return cells;
}

int matchCount(const Combination& numbers, int numbersPerDraw, const NumberSet& draw) {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.begin() + numbersPerDraw,
                                          [&](std::uint8_t number) { return draw.test(number); }));
}

std::array<bool, 6> markedCells(const Combination& numbers, int numbersPerDraw,
                                const NumberSet& forecastDraw) {
    // Positions beyond numbersPerDraw stay false.
    std::array<bool, 6> marked{};
    for (int position = 0; position < numbersPerDraw; ++position) {
        marked[position] = forecastDraw.test(numbers[position]);
    }
    return marked;
}

// Builds a complete tally for this one answer, as winnersCounters() does;
// listRemainingCombinations() gets both from a single walk.
std::vector<BackTestPoint> backTest(const ForecastInput& input, std::span<const ListedCombination> listed) {
    return tallyOf(input, listed).backTest();
}

std::optional<WinnersCounters> winnersCounters(const ForecastInput& input, const ForecastResult& result,
                                               std::span<const ListedCombination> listed) {
    return tallyOf(input, listed).winners(result);
}

std::string winnersCounterText(const std::optional<WinnersCounters>& counters, int matches) {
    // The dash tells "no counters" apart from a counter that is 0.
    return counters ? std::to_string(counters->withMatches[matches]) : "-";
}

ForecastListing listRemainingCombinations(const ForecastInput& input, const ForecastResult& result,
                                          int errorsListed) {
    // Collected outside the listing, because the listing does not exist until the walk has ended.
    std::vector<ListedCombination> combinations;
    ForecastListing listing = listRemainingCombinations(
        input, result, errorsListed, [&](const ListedCombination& entry) { combinations.push_back(entry); });
    listing.combinations = std::move(combinations);
    return listing;
}

ForecastListing listRemainingCombinations(const ForecastInput& input, const ForecastResult& result,
                                          int errorsListed, const ListedCombinationVisitor& visit) {
    // The default control carries no stop request, so the walk completes and there is a value to
    // take.
    return *listRemainingCombinations(input, result, errorsListed, visit, ListingControl{});
}

std::optional<ForecastListing> listRemainingCombinations(const ForecastInput& input,
                                                         const ForecastResult& result, int errorsListed,
                                                         const ListedCombinationVisitor& visit,
                                                         const ListingControl& control) {
    ListingTally tally(input);
    const bool walked = forEachListedCombination(
        input, result, errorsListed,
        [&](const ListedCombination& entry) {
            tally.add(entry);
            visit(entry);
        },
        control);
    // The visitor may have received combinations by now; a caller that gets no listing has to
    // discard them itself.
    if (!walked) {
        return std::nullopt;
    }
    ForecastListing listing;
    listing.errorsListed = errorsListed;
    // For combinations without error the forecast's own count is preferred, and the tally stands
    // in when the second pass did not run. For other error counts it is the number listed. The
    // `combinations` member stays empty here; the collecting overload fills it.
    listing.inGame = errorsListed == 0 ? result.afterPass2.value_or(tally.count()) : tally.count();
    listing.forecastDraw = forecastDrawNumbers(input);
    listing.forecastDrawFound = tally.forecastDrawFound();
    listing.backTest = tally.backTest();
    listing.winners = tally.winners(result);
    listing.distribution = tally.distribution(input.highestNumber);
    return listing;
}

std::vector<std::vector<std::string>> resultGridRows(const ForecastListing& listing, int numbersPerDraw) {
    std::vector<std::vector<std::string>> rows;
    // The blank heading row comes first and also makes the numbering work: rows.size() is 1 when
    // the first combination is added, so it gets number 1.
    rows.emplace_back(numbersPerDraw + 1);
    for (const ListedCombination& entry : listing.combinations) {
        rows.push_back(resultGridRow(static_cast<std::int64_t>(rows.size()), entry, numbersPerDraw));
    }
    return rows;
}

std::vector<std::string> resultGridRow(std::int64_t runningNumber, const ListedCombination& entry,
                                       int numbersPerDraw) {
    std::vector<std::string> row{std::to_string(runningNumber)};
    for (int position = 0; position < numbersPerDraw; ++position) {
        row.push_back(std::to_string(entry.numbers[position]));
    }
    return row;
}

std::vector<DistributionPoint> numberDistribution(std::span<const ListedCombination> listed,
                                                  int numbersPerDraw, int highestNumber) {
    // Has 64 entries so that the & 63 below cannot index past the end.
    std::array<std::int64_t, 64> counts{};
    for (const ListedCombination& entry : listed) {
        for (int position = 0; position < numbersPerDraw; ++position) {
            ++counts[entry.numbers[position] & 63];
        }
    }
    return distributionOf(counts, highestNumber);
}

bool itogTableQuestionNeeded(int gridRowCount) {
    // A grid with exactly printQuestionRows rows does not need the question yet.
    return gridRowCount > printQuestionRows;
}

} // namespace quorvex
