#pragma once

#include "base/error.h"
#include "forecast/forecast_input.h"

#include <array>
#include <cstdint>
#include <vector>

// The filters a forecast applies, turned once per run into checks over precomputed tables, so that
// judging a combination is a handful of table reads per filter.
namespace quorvex::forecast {

inline constexpr int maxNumber = 49;

// How a check reads its value from a combination c[0] < ... < c[k-1].
enum class ValueKind : std::uint8_t {
    Additive,        // the sum over the numbers of a per-number table (a column of `additive`)
    OfPosition,      // table[c[p]]
    OfPair,          // pairTable[c[p]][c[q]]
    OfSumShare,      // table[trunc(100 * c[p] / sum)]
    OfDigitSum,      // table[sum of the digits of the numbers]
    SmallestGap,     // smallest difference of neighbours
    GapCount,        // neighbours exactly `parameter` apart
    DivisorPairs,    // pairs (a, b), b > 1, b < a, a mod b = 0
    DistinctDigits,  // different digit characters of the combination text
    PlayingTens,     // groups 1-10 .. 41-50 holding a number
    PairDifferences, // sum of c[j] - c[i] over all pairs
    Grouping,        // sum of |(sum div k + 1) - c[i]|
};

// One filter as the forecast applies it: the value, and the range it must stay in.
struct Check {
    int filter = 0;
    ValueKind kind = ValueKind::Additive;
    std::uint8_t p = 0;
    std::uint8_t q = 0;
    int parameter = 0;
    int table = -1;       // index into Plan::tables (or Plan::pairTables for OfPair)
    int column = -1;      // additive column
    int lowest = 0;       // the value fails below it,
    int highest = 0;      // above it,
    int excluded = 0;     // or equal to it
    bool stopTest = true; // the largest-number block has none
    bool yesNo = false;   // a two-condition block: the condition alone sets the range
};

// The checks of one pass in the order their blocks run, with their tables.
struct PassPlan {
    std::vector<Check> checks;
    int additiveColumns = 0;
    int additiveStride = 0; // additiveColumns rounded up to a multiple of 8
    // additive[n * additiveStride + column]: the value number n adds to the column.
    std::vector<std::int16_t> additive;
    std::vector<std::array<std::int16_t, 301>> tables; // by number, share, digit sum
    std::vector<std::array<std::array<std::int16_t, 50>, 50>> pairTables;
};

// The checks of the first pass (filters that read only the combination and the forecast date) and of
// the second (those that read the stored draws before the forecast row).
PassPlan planFirstPass(const ForecastInput& input);
PassPlan planSecondPass(const ForecastInput& input);

// The checks of `pass` with every filter of that pass switched on, the others as `input` has them.
PassPlan planWholePass(const ForecastInput& input, ForecastPass pass);

// `check` with the range that `setting` gives it, as a plan of that setting would judge it. The value read
// stays as planned: only the condition, base and band change.
Check withSetting(Check check, const FilterSetting& setting);

} // namespace quorvex::forecast
