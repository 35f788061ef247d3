#pragma once

#include "forecast/forecast_result.h"
#include "forecast/forecast_results.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A listing of any length without a row of its own per combination: the error counts already say which
// combinations are listed, and a combination's numbers follow from its row in the start array.
namespace quorvex {

// The numbers of row `row` of the start array of `numbersPerDraw` numbers out of 1..highestNumber. The
// unchosen numbers do not shift the rows: the start array holds every combination and marks them with errors.
Combination combinationAt(std::int64_t row, int numbersPerDraw, int highestNumber);

// Where the listed combinations sit in the start array. Only every `stride`-th listed combination keeps its
// row; the ones between are found again by scanning the error counts forward from there, which costs a few
// hundred comparisons for a dense listing and stays cheap for a sparse one thanks to the remembered position.
class ListingIndex {
public:
    static constexpr std::int64_t stride = 64;

    ListingIndex() = default;
    ListingIndex(std::shared_ptr<const ForecastResult> result, int errorsListed, int numbersPerDraw,
                 int highestNumber);

    // The next listed row of the start array; rows come ascending, as the listing walks them.
    void add(std::int64_t startRow);

    std::int64_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    int numbersPerDraw() const { return m_numbersPerDraw; }
    // The start-array row of the listed combination `listed` (from 0). Not for several threads at once: the
    // position last found is kept for the next look-up, which a scrolling grid makes one row further on.
    std::int64_t startRow(std::int64_t listed) const;
    ListedCombination at(std::int64_t listed) const;
    std::size_t bytesUsed() const { return m_checkpoints.capacity() * sizeof(std::uint32_t); }

private:
    std::shared_ptr<const ForecastResult> m_result;
    std::uint16_t m_errorsListed = 0;
    int m_numbersPerDraw = 0;
    int m_highestNumber = 0;
    std::vector<std::uint32_t> m_checkpoints; // C(49, 6) rows fit in 32 bits
    std::int64_t m_size = 0;
    mutable std::int64_t m_lastListed = -1;
    mutable std::int64_t m_lastRow = -1;
};

// What the window needs of a listing that may run to millions of combinations.
struct IndexedListing {
    ForecastListing listing; // everything but `combinations`
    ListingIndex index;
};

// listRemainingCombinations for the window: one pass that indexes the listed combinations and gathers the
// back-test, the forecast-draw check, the winners counters and the number distribution. Nothing when
// `control.stop` ended it early.
std::optional<IndexedListing> listIndexed(const ForecastInput& input,
                                          const std::shared_ptr<const ForecastResult>& result,
                                          int errorsListed, const ListingControl& control = {});

} // namespace quorvex
