#pragma once

#include "forecast/forecast_input.h"
#include "forecast/forecast_plan.h"

#include <cstdint>
#include <vector>

// How often each value of a filter occurs over every combination of the chosen numbers: with it, the share
// of random combinations a setting lets through is a sum over a few hundred counts, for any condition,
// base and band, without a new sweep.
namespace quorvex::forecast {

// counts[v - lowestValue]: the combinations whose value is v.
struct ValueHistogram {
    int lowestValue = 0;
    std::vector<std::int64_t> counts;

    std::int64_t total() const;
    std::int64_t count(int value) const;
};

// The checks of one pass with every filter of it switched on, each with the distribution of its value.
struct PassDistributions {
    PassPlan plan;                          // the ranges are those of the input's settings
    std::vector<ValueHistogram> histograms; // one per plan check, in the same order
};

// How the counts are found: in closed form over the chosen numbers wherever a check's value allows it, a
// walk over the combinations taking the rest; or by walking for every check, kept to cross-check the two.
enum class Counting : std::uint8_t { ClosedFormWhereKnown, WalkEveryCheck };

// The distributions of every check over every combination of the chosen numbers. `threads` 0: one per core
// (only the walk uses them). `earlier`: the same pass counted for the same lottery and chosen numbers at
// another target or with other draws; a check whose value reads exactly as there keeps its counts.
PassDistributions valueDistributions(const ForecastInput& input, ForecastPass pass, int threads = 0,
                                     Counting counting = Counting::ClosedFormWhereKnown,
                                     const PassDistributions* earlier = nullptr);

// The combinations a range lets through: lowest <= value <= highest and value != excluded.
std::int64_t passingCount(const ValueHistogram& histogram, int lowest, int highest, int excluded);
std::int64_t passingCount(const ValueHistogram& histogram, const Check& check);

} // namespace quorvex::forecast
