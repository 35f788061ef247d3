#pragma once

#include "forecast/forecast_input.h"
#include "forecast/forecast_result.h"
#include "texts/localized_text.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// What the result panel shows once a forecast has listed its combinations: the listing itself, the check
// against the forecast draw, the back-test over the stored draws, the winners counters and the
// distribution of the numbers. Everything here is data; the windows and the command line draw it.
namespace quorvex {

// A combination's numbers ascending; the first `numbersPerDraw` entries are used.
using Combination = std::array<std::uint8_t, 6>;
// Lottery numbers as bits: bit n set when n belongs to the set.
using NumberSet = std::bitset<64>;

// One row of the result grid `StringGrid3`.
struct ListedCombination {
    std::int64_t row; // its row in the start array, the index into the error counts
    Combination numbers;
    bool operator==(const ListedCombination&) const = default;
};

// One winners label of the panel: how many winning numbers its combinations have, and its caption.
struct WinnersLabel {
    int winners; // 6, 5, 4, 3 or 2
    LocalizedText caption;
};
std::span<const WinnersLabel> winnersLabels();

// The error count a winners label lists: each winning number fewer is one error more, counted from the
// lottery's own draw size, so on a 5-number lottery "with 6 winners" lists the forecast as "with 5" does.
int errorsListedForWinners(int winners, int numbersPerDraw);

// The combinations whose error count equals `errorsListed`, in row order (0 lists the forecast).
std::vector<ListedCombination> listedCombinations(const ForecastInput& input, const ForecastResult& result,
                                                  int errorsListed);

// The numbers of draw-table row `row`: a number is in when one of the row's number cells holds exactly its
// decimal text, as the grid compares them.
NumberSet drawNumberSet(const DrawTable& draws, int row, int numbersPerDraw);
// The numbers of the forecast draw Z when it is a stored draw (Z <= drawsStored); nothing otherwise.
std::optional<NumberSet> forecastDrawNumbers(const ForecastInput& input);
// The texts of the forecast draw's number cells when it is a stored draw, empty otherwise: the HTML pages
// mark the grid cells that equal one of them.
std::vector<std::string> forecastDrawCells(const ForecastInput& input);

int matchCount(const Combination& numbers, int numbersPerDraw, const NumberSet& draw);
// The cells of a grid row that are painted yellow and written in bold navy: entry i for column i + 1.
std::array<bool, 6> markedCells(const Combination& numbers, int numbersPerDraw,
                                const NumberSet& forecastDraw);

// How the listed combinations would have played in one stored draw: the most matches in 2..6 that any of
// them reaches and how many reach it; [0, 0] when none reaches 2 (and the chart point has no label).
struct BackTestPoint {
    int best = 0;
    std::int64_t count = 0;
    bool operator==(const BackTestPoint&) const = default;
};
std::vector<BackTestPoint> backTest(const ForecastInput& input, std::span<const ListedCombination> listed);

// The listed combinations with exactly 2..6 numbers of the forecast draw (index = matches).
struct WinnersCounters {
    std::array<std::int64_t, 7> withMatches{};
    bool operator==(const WinnersCounters&) const = default;
};
// Counted only when the forecast draw is stored and fewer than 1 500 combinations are left without error;
// otherwise the counters show "-".
std::optional<WinnersCounters> winnersCounters(const ForecastInput& input, const ForecastResult& result,
                                               std::span<const ListedCombination> listed);
// `StaticText143`, `StaticText142`, `StaticText141`, `StaticText107`, `StaticText21` for 2..6 matches.
std::string winnersCounterText(const std::optional<WinnersCounters>& counters, int matches);

// How often each number 1..highestNumber occurs in the listed combinations.
struct DistributionPoint {
    int number;
    std::int64_t count;
    bool operator==(const DistributionPoint&) const = default;
};

// Everything one listing fills in.
struct ForecastListing {
    int errorsListed = 0;
    std::int64_t inGame = 0; // `StaticText20`
    std::vector<ListedCombination> combinations;
    std::optional<NumberSet> forecastDraw;
    std::optional<bool> forecastDrawFound; // a listed combination holds the whole forecast draw
    std::vector<BackTestPoint> backTest;   // one point per stored draw
    std::optional<WinnersCounters> winners;
    std::vector<DistributionPoint> distribution; // of the listed combinations, numbers 1..highestNumber
};
ForecastListing listRemainingCombinations(const ForecastInput& input, const ForecastResult& result,
                                          int errorsListed);

// The same in one pass that holds no combination: `visit` sees each listed combination in row order and
// keeps what it wants; the listing returned has everything but `combinations`.
using ListedCombinationVisitor = std::function<void(const ListedCombination&)>;
ForecastListing listRemainingCombinations(const ForecastInput& input, const ForecastResult& result,
                                          int errorsListed, const ListedCombinationVisitor& visit);

// A walk over the start array that answers `stop` and reports the share walked every few thousand rows.
struct ListingControl {
    std::stop_token stop;
    std::function<void(double done)> progress;
};
// The same, for a listing long enough to be stopped: nothing when `control.stop` ended the walk early.
std::optional<ForecastListing> listRemainingCombinations(const ForecastInput& input,
                                                         const ForecastResult& result, int errorsListed,
                                                         const ListedCombinationVisitor& visit,
                                                         const ListingControl& control);

// The matches of the listed combinations with every stored draw and with the forecast draw, gathered one
// combination at a time: the back-test and the winners counters of a listing of any length.
class ListingTally {
public:
    explicit ListingTally(const ForecastInput& input);
    void add(const ListedCombination& combination);

    std::int64_t count() const { return m_count; }
    // Whether a combination holds the whole forecast draw; nothing when that draw is not stored.
    std::optional<bool> forecastDrawFound() const;
    std::vector<BackTestPoint> backTest() const;
    std::optional<WinnersCounters> winners(const ForecastResult& result) const;
    std::vector<DistributionPoint> distribution(int highestNumber) const;

private:
    using Tally = std::array<std::int64_t, 7>; // combinations per match count 0..6
    int m_numbersPerDraw;
    // Bit masks rather than bitsets: one AND and a population count per draw keep a back-test of
    // millions of combinations within a second or so.
    std::vector<std::uint64_t> m_storedDraws;
    std::vector<Tally> m_storedTallies;
    std::optional<NumberSet> m_forecastDraw;
    Tally m_forecastTally{};
    std::array<std::int64_t, 64> m_numberCounts{};
    std::int64_t m_count = 0;
};

// The result grid as text: an empty header row, then per listed combination its running number and numbers.
std::vector<std::vector<std::string>> resultGridRows(const ForecastListing& listing, int numbersPerDraw);
// One data row of that grid: the running number (from 1), then the numbers.
std::vector<std::string> resultGridRow(std::int64_t runningNumber, const ListedCombination& entry,
                                       int numbersPerDraw);

// The distribution of a listing held as rows; a listing of any length has it in `distribution`.
std::vector<DistributionPoint> numberDistribution(std::span<const ListedCombination> listed,
                                                  int numbersPerDraw, int highestNumber);

// A result grid of more than this many rows, the header row included, is printed only after a question.
inline constexpr int printQuestionRows = 500;
bool itogTableQuestionNeeded(int gridRowCount);
// The longest listing printed as a page, in the window and by the command line: nobody reads a longer page,
// a browser struggles to open one, and --csv serves such a listing better.
inline constexpr std::int64_t largestPrintedListing = 100'000;

} // namespace quorvex
