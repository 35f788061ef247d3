/*
 * Turns a position in a listing into its numbers on demand, so no combination has to be stored.
 * While the listing walk runs, listIndexed passes each row to ListingIndex::add; afterwards `at`
 * finds the row through startRow and combinationAt rebuilds the numbers from it. Look-ups read the
 * error counts of the shared result again, so those must stay as they were during the walk.
 */
#include "forecast/listing_index.h"

#include "forecast/combinations.h"

#include <array>

namespace quorvex {
namespace {

constexpr int largestHighestNumber = 63;
constexpr int mostNumbers = 6;

// C(n, k) for every n and k a lottery can have, so that turning a row into its numbers costs no division.
using BinomialTable = std::array<std::array<std::int64_t, mostNumbers + 1>, largestHighestNumber + 1>;
// Pascal's rule, row by row. Entries with k > n stay 0, and n = 0 skips the inner loop, so row n -
// 1 always exists when it is read.
constexpr BinomialTable makeBinomialTable() {
    BinomialTable table{};
    for (int n = 0; n <= largestHighestNumber; ++n) {
        table[n][0] = 1;
        for (int k = 1; k <= mostNumbers && k <= n; ++k) {
            table[n][k] = table[n - 1][k - 1] + (k <= n - 1 ? table[n - 1][k] : 0);
        }
    }
    return table;
}
constexpr BinomialTable binomials = makeBinomialTable();

} // namespace

Combination combinationAt(std::int64_t row, int numbersPerDraw, int highestNumber) {
    Combination numbers{};
    if (numbersPerDraw < 1 || numbersPerDraw > mostNumbers || highestNumber > largestHighestNumber) {
        return numbers;
    }
    // Each smaller value at a position skips every combination that starts with it there.
    int value = 0;
    // For 2 numbers out of 1..4 and row 4, value 1 starts 3 rows, leaving 1; value 2 starts 2, so
    // it is taken. Then 3 uses up the 1 left and 4 is taken: {2, 4}.
    for (int position = 0; position < numbersPerDraw; ++position) {
        const int numbersAfter = numbersPerDraw - 1 - position;
        for (++value; value <= highestNumber; ++value) {
            const std::int64_t startingHere = binomials[highestNumber - value][numbersAfter];
            if (row < startingHere) {
                break;
            }
            row -= startingHere;
        }
        numbers[position] = static_cast<std::uint8_t>(value);
    }
    return numbers;
}

ListingIndex::ListingIndex(std::shared_ptr<const ForecastResult> result, int errorsListed, int numbersPerDraw,
                           int highestNumber)
    : m_result(std::move(result)), m_errorsListed(static_cast<std::uint16_t>(errorsListed)),
      m_numbersPerDraw(numbersPerDraw), m_highestNumber(highestNumber) {}

void ListingIndex::add(std::int64_t startRow) {
    // Tested before m_size grows, so checkpoint i holds the row of listed combination i * stride.
    if (m_size % stride == 0) {
        m_checkpoints.push_back(static_cast<std::uint32_t>(startRow));
    }
    ++m_size;
}

std::int64_t ListingIndex::startRow(std::int64_t listed) const {
    std::int64_t found = listed - listed % stride;
    std::int64_t row = m_checkpoints[static_cast<std::size_t>(listed / stride)];
    // The scan only runs forward, so the remembered position helps only between checkpoint and
    // target: for 130 the checkpoint is 128, and a previous look-up of 129 leaves one match to
    // find. The initial -1 never qualifies.
    if (m_lastListed >= found && m_lastListed <= listed) {
        found = m_lastListed;
        row = m_lastRow;
    }
    const std::vector<std::uint16_t>& errors = m_result->errors;
    // `row` already belongs to `found`, hence the step before the test. `listed` must be below
    // size(), or no match ends the scan.
    while (found < listed) {
        ++row;
        if (errors[static_cast<std::size_t>(row)] == m_errorsListed) {
            ++found;
        }
    }
    m_lastListed = listed;
    m_lastRow = row;
    return row;
}

ListedCombination ListingIndex::at(std::int64_t listed) const {
    const std::int64_t row = startRow(listed);
    return {row, combinationAt(row, m_numbersPerDraw, m_highestNumber)};
}

std::optional<IndexedListing> listIndexed(const ForecastInput& input,
                                          const std::shared_ptr<const ForecastResult>& result,
                                          int errorsListed, const ListingControl& control) {
    ListingIndex index(result, errorsListed, input.numbersPerDraw, input.highestNumber);
    auto listing = listRemainingCombinations(
        input, *result, errorsListed, [&](const ListedCombination& entry) { index.add(entry.row); }, control);
    if (!listing) {
        return std::nullopt;
    }
    return IndexedListing{std::move(*listing), std::move(index)};
}

} // namespace quorvex
