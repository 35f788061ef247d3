/*
 * Counts, for each check of a pass, how many combinations of the chosen numbers give each value.
 * valueDistributions plans the pass and gets each histogram from the cheapest source that has it:
 * the counts of an earlier result, then ValueCounter, and last a walk over the combinations. The
 * checks left for the walk are gathered first, so that one DistributionWalk, split over threads,
 * serves them together. Histograms and plan checks run in parallel: the index of a check is the
 * index of its histogram throughout. passingCount then answers how many combinations a range lets
 * through by adding up a histogram, with no new counting.
 */
#include "forecast/value_distributions.h"

#include "forecast/compiled_pass.h"
#include "forecast/value_counts.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace quorvex::forecast {
namespace {

// The loop yields ascending order, which both ValueCounter and the walk rely on. The limit at
// maxNumber keeps every number inside the tables indexed by number.
std::vector<int> chosenNumbers(const ForecastInput& input) {
    std::vector<int> numbers;
    for (int n = 1; n <= std::min(input.highestNumber, maxNumber); ++n) {
        if (input.chosen[n]) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

struct Bounds {
    int lowest = 0;
    int highest = 0;
};

// `values` must not be empty, since both iterators are dereferenced.
template <typename Values> Bounds boundsOf(const Values& values) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return {*lowest, *highest};
}

// Every value a check can take lies within these bounds; they size its histogram.
Bounds valueBounds(const PassPlan& plan, const Check& check, int k) {
    switch (check.kind) {
    case ValueKind::Additive: {
        // The column is read for all numbers, chosen or not, so the bounds depend on the plan and
        // k alone.
        std::vector<int> column;
        for (int n = 1; n <= maxNumber; ++n) {
            column.push_back(plan.additive[n * plan.additiveStride + check.column]);
        }
        const Bounds one = boundsOf(column);
        // Each of the k numbers adds at least the lowest and at most the highest weight. With k =
        // 6 and weights from -2 to 3 the bounds are -12 and 18; weights from 3 to 5 give 0 and 30,
        // as zero is always kept inside.
        return {std::min(0, k * one.lowest), std::max(0, k * one.highest)};
    }
    case ValueKind::OfPosition:
    case ValueKind::OfSumShare:
    case ValueKind::OfDigitSum:
        return boundsOf(plan.tables[check.table]);
    case ValueKind::OfPair: {
        // Starts inverted, so that the first row replaces both ends.
        Bounds bounds{INT_MAX, INT_MIN};
        for (const auto& row : plan.pairTables[check.table]) {
            const Bounds rowBounds = boundsOf(row);
            bounds = {std::min(bounds.lowest, rowBounds.lowest), std::max(bounds.highest, rowBounds.highest)};
        }
        return bounds;
    }
    case ValueKind::SmallestGap:
        return {0, maxNumber};
    case ValueKind::GapCount:
        return {0, k};
    case ValueKind::DivisorPairs:
        // Roomier than needed: 6 numbers form only 15 pairs, against a bound of 36.
        return {0, k * k};
    case ValueKind::DistinctDigits:
        return {0, 10};
    case ValueKind::PlayingTens:
        return {0, 5};
    case ValueKind::PairDifferences:
        return {0, k * k * maxNumber};
    case ValueKind::Grouping:
        return {0, k * (maxNumber + 1)};
    }
    return {0, 0};
}

// Where one check's counts sit in a worker's flat array of counts.
struct Tally {
    // `slot` is where the compiled pass leaves the value. A value v is counted at offset + v -
    // lowest: with offset 100 and lowest -12, the value -10 goes to place 102.
    int slot;
    int lowest;
    int size;
    std::size_t offset;
};

// The counts of every check over a share of the combinations; each worker keeps its own.
struct Counts {
    std::vector<std::int64_t> counts;

    void add(const Tally& tally, int value, std::int64_t times) {
        const int at = value - tally.lowest;
        // The checks lie back to back in one array, so a value out of bounds would otherwise be
        // added to the counts of a neighbouring check.
        if (at < 0 || at >= tally.size) {
            throw std::logic_error("a filter value outside the bounds of its table");
        }
        counts[tally.offset + static_cast<std::size_t>(at)] += times;
    }
};

// Walks the combinations of the chosen numbers in pieces split by the first two, as the forecast's sweep
// does; the checks that read only the numbers before the last are counted once per innermost loop.
class DistributionWalk {
public:
    DistributionWalk(const PassPlan& plan, const ForecastInput& input)
        : m_plan(plan), m_compiled(plan, input.numbersPerDraw), m_k(input.numbersPerDraw) {
        for (const int n : chosenNumbers(input)) {
            m_numbers.push_back(static_cast<std::uint8_t>(n));
        }
        std::size_t offset = 0;
        for (std::size_t i = 0; i < plan.checks.size(); ++i) {
            const Bounds bounds = valueBounds(plan, plan.checks[i], m_k);
            // Each check gets the next `size` places of the flat array. It goes into exactly one
            // of the two lists the walk reads, and also into m_tallies, which keeps plan order for
            // the results.
            const Tally tally{m_compiled.slotOf(i), bounds.lowest, bounds.highest - bounds.lowest + 1,
                              offset};
            (m_compiled.readsPrefixOnly(i) ? m_prefixTallies : m_lastTallies).push_back(tally);
            m_tallies.push_back(tally);
            offset += static_cast<std::size_t>(tally.size);
        }
        m_countSize = offset;
    }

    std::vector<ValueHistogram> run(int threads) const {
        const int chosen = static_cast<int>(m_numbers.size());
        std::vector<std::pair<int, int>> tasks;
        // Both limits leave enough numbers above the pair to fill the other places. With 7 chosen
        // and k = 6 the pairs of places are (0,1), (0,2) and (1,2), holding 5 + 1 + 1 = 7
        // combinations, which is C(7, 6). With fewer than k chosen there are no tasks and the
        // histograms stay zero.
        for (int first = 0; first + m_k <= chosen; ++first) {
            for (int second = first + 1; second + m_k - 1 <= chosen; ++second) {
                tasks.emplace_back(first, second);
            }
        }
        Counts total{std::vector<std::int64_t>(m_countSize, 0)};
        std::atomic<std::size_t> next{0};
        std::mutex merge;
        const auto work = [&] {
            Counts local{std::vector<std::int64_t>(m_countSize, 0)};
            // Tasks are taken one at a time because their sizes differ widely: pairs early in the
            // list leave far more numbers to choose from than late ones.
            for (std::size_t task = next++; task < tasks.size(); task = next++) {
                walkTask(tasks[task], local);
            }
            // Workers share `total` only here, once each, so the counting itself needs no lock.
            const std::lock_guard lock(merge);
            std::transform(total.counts.begin(), total.counts.end(), local.counts.begin(),
                           total.counts.begin(), std::plus<>());
        };
        {
            // The calling thread works too, hence one thread fewer is started. The block must
            // close before `total` is read: the jthread destructors join there, and only then are
            // all local counts merged.
            std::vector<std::jthread> workers;
            for (int i = 1; i < threads; ++i) {
                workers.emplace_back(work);
            }
            work();
        }
        return histograms(total);
    }

private:
    std::vector<ValueHistogram> histograms(const Counts& total) const {
        std::vector<ValueHistogram> result;
        for (const Tally& tally : m_tallies) {
            const auto begin = total.counts.begin() + static_cast<std::ptrdiff_t>(tally.offset);
            result.push_back({tally.lowest, std::vector<std::int64_t>(begin, begin + tally.size)});
        }
        return result;
    }

    void walkTask(std::pair<int, int> task, Counts& counts) const {
        // The size is a template argument, so the depth of the nested loops is fixed at compile
        // time. Anything but 6 takes the walk for 5, so numbersPerDraw has to be one of the two.
        if (m_k == 6) {
            walkFrom<6>(task, counts);
        } else {
            walkFrom<5>(task, counts);
        }
    }

    template <int K> void walkFrom(std::pair<int, int> task, Counts& counts) const {
        // prefix[d] holds the column sums of the numbers at places 0 to d. The last place needs no
        // row, and the zeros matter because the first addition reads prefix[0] before writing it.
        alignas(16) std::int16_t prefix[K - 1][maxColumns] = {};
        alignas(16) std::int16_t slots[maxSlots] = {};
        std::uint8_t c[K] = {m_numbers[task.first], m_numbers[task.second]};
        const int stride = m_plan.additiveStride;
        addLanes(prefix[0], m_plan.additive.data() + c[0] * stride, prefix[0], stride);
        addLanes(prefix[0], m_plan.additive.data() + c[1] * stride, prefix[1], stride);
        descend<K, 2>(c, task.second + 1, prefix, slots, counts);
    }

    // Places number `Depth` from the chosen numbers at `from` on; the innermost loop places the last one.
    template <int K, int Depth>
    void descend(std::uint8_t* c, int from, std::int16_t (*prefix)[maxColumns], std::int16_t* slots,
                 Counts& counts) const {
        const int chosen = static_cast<int>(m_numbers.size());
        if constexpr (Depth + 1 == K) {
            PrefixFacts facts;
            // Must run before the loop below, which reuses `facts` for each last number. At this
            // point c[Depth] does not yet hold a number of this combination.
            m_compiled.prefixValues(c, facts, slots);
            for (const Tally& tally : m_prefixTallies) {
                // All combinations sharing this prefix have the same value here, so they are added
                // at once: with 10 chosen and from = 7, three last numbers remain and the value
                // counts 3 times.
                counts.add(tally, slots[tally.slot], chosen - from);
            }
            for (int at = from; at < chosen; ++at) {
                c[Depth] = m_numbers[at];
                m_compiled.values(c, prefix[Depth - 1], facts, slots);
                for (const Tally& tally : m_lastTallies) {
                    counts.add(tally, slots[tally.slot], 1);
                }
            }
        } else {
            const int stride = m_plan.additiveStride;
            // Stops while enough numbers remain for the places from Depth on. Going back needs no
            // undoing, since the next round overwrites c[Depth] and prefix[Depth].
            for (int at = from; at + (K - Depth) <= chosen; ++at) {
                c[Depth] = m_numbers[at];
                addLanes(prefix[Depth - 1], m_plan.additive.data() + c[Depth] * stride, prefix[Depth],
                         stride);
                descend<K, Depth + 1>(c, at + 1, prefix, slots, counts);
            }
        }
    }

    const PassPlan& m_plan;
    CompiledPass m_compiled;
    int m_k;
    std::vector<std::uint8_t> m_numbers; // the chosen numbers, ascending
    std::vector<Tally> m_tallies;        // per plan check
    std::vector<Tally> m_prefixTallies;
    std::vector<Tally> m_lastTallies;
    std::size_t m_countSize = 0;
};

void addTo(ValueHistogram& histogram, int value, std::int64_t times) {
    // Widened first, so that the difference cannot overflow an int.
    const long long at = static_cast<long long>(value) - histogram.lowestValue;
    if (at < 0 || at >= static_cast<long long>(histogram.counts.size())) {
        throw std::logic_error("a filter value outside the bounds of its table");
    }
    histogram.counts[static_cast<std::size_t>(at)] += times;
}

// The checks no count in closed form covers, walked in a plan of their own so that the walk reads no others.
void walkChecks(const ForecastInput& input, const PassPlan& plan, const std::vector<std::size_t>& walked,
                int threads, std::vector<ValueHistogram>& histograms) {
    if (walked.empty()) {
        return;
    }
    // The copy keeps all tables and drops only the checks, so the table and column indexes inside
    // the copied checks stay valid. It has to outlive the walk, which holds a reference to it.
    PassPlan own = plan;
    own.checks.clear();
    for (const std::size_t i : walked) {
        own.checks.push_back(plan.checks[i]);
    }
    std::vector<ValueHistogram> counted = DistributionWalk(own, input).run(threads);
    for (std::size_t j = 0; j < walked.size(); ++j) {
        // The walk returns histograms in the order of `walked`, so the j-th belongs at the plan
        // index walked[j]. It replaces the zero-filled one put there earlier.
        histograms[walked[j]] = std::move(counted[j]);
    }
}

} // namespace

std::int64_t ValueHistogram::total() const {
    std::int64_t sum = 0;
    for (const std::int64_t count : counts) {
        sum += count;
    }
    return sum;
}

std::int64_t ValueHistogram::count(int value) const {
    const long long at = static_cast<long long>(value) - lowestValue;
    // A value outside the histogram simply occurs zero times; unlike addTo, this does not throw.
    return at >= 0 && at < static_cast<long long>(counts.size()) ? counts[static_cast<std::size_t>(at)] : 0;
}

// Whether `check` reads every combination's value as `other` of `otherPlan` does: the same kind and
// parameters over the same table contents. The range is no part of the value.
bool sameValue(const PassPlan& plan, const Check& check, const PassPlan& otherPlan, const Check& other) {
    if (std::tie(check.filter, check.kind, check.p, check.q, check.parameter) !=
        std::tie(other.filter, other.kind, other.p, other.q, other.parameter)) {
        return false;
    }
    switch (check.kind) {
    case ValueKind::Additive:
        for (int n = 1; n <= maxNumber; ++n) {
            // Contents are compared because the same weights may sit in different columns of the
            // two plans. A difference at a number that is not chosen also counts as a mismatch.
            if (plan.additive[n * plan.additiveStride + check.column] !=
                otherPlan.additive[n * otherPlan.additiveStride + other.column]) {
                return false;
            }
        }
        return true;
    case ValueKind::OfPosition:
    case ValueKind::OfSumShare:
    case ValueKind::OfDigitSum:
        return plan.tables[check.table] == otherPlan.tables[other.table];
    case ValueKind::OfPair:
        return plan.pairTables[check.table] == otherPlan.pairTables[other.table];
    default:
        return true; // the value reads the combination alone
    }
}

// The counts `earlier` holds for `check`'s value, if any.
const ValueHistogram* keptCounts(const PassPlan& plan, const Check& check, const PassDistributions* earlier) {
    if (earlier == nullptr) {
        return nullptr;
    }
    // Only the plans are compared, not the chosen numbers or the draw size, so `earlier` must have
    // been counted over the same ones. The pointer returned points into `earlier`.
    for (std::size_t i = 0; i < earlier->plan.checks.size(); ++i) {
        if (sameValue(plan, check, earlier->plan, earlier->plan.checks[i])) {
            return &earlier->histograms[i];
        }
    }
    return nullptr;
}

PassDistributions valueDistributions(const ForecastInput& input, ForecastPass pass, int threads,
                                     Counting counting, const PassDistributions* earlier) {
    if (threads <= 0) {
        // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    PassDistributions result;
    result.plan = planWholePass(input, pass);
    const PassPlan& plan = result.plan;
    // One counter serves the whole loop, so the subset-sum tables it builds for one check are
    // reused by later ones. It refers to result.plan, which must stay in place meanwhile.
    ValueCounter counter(plan, chosenNumbers(input), input.numbersPerDraw);
    std::vector<std::size_t> walked;
    for (std::size_t i = 0; i < plan.checks.size(); ++i) {
        if (const ValueHistogram* kept = keptCounts(plan, plan.checks[i], earlier)) {
            // Both paths through the loop append exactly one histogram, which keeps the indexes in
            // step with the checks.
            result.histograms.push_back(*kept);
            continue;
        }
        const Bounds bounds = valueBounds(plan, plan.checks[i], input.numbersPerDraw);
        ValueHistogram& histogram = result.histograms.emplace_back();
        histogram = {bounds.lowest, std::vector<std::int64_t>(
                                        static_cast<std::size_t>(bounds.highest - bounds.lowest + 1), 0)};
        const auto add = [&histogram](int value, std::int64_t times) { addTo(histogram, value, times); };
        // A refused check has reported nothing, so its histogram is still all zeros when it is
        // left to the walk.
        if (counting == Counting::WalkEveryCheck || !counter.count(plan.checks[i], add)) {
            walked.push_back(i);
        }
    }
    walkChecks(input, plan, walked, threads, result.histograms);
    return result;
}

std::int64_t passingCount(const ValueHistogram& histogram, int lowest, int highest, int excluded) {
    const long long top =
        static_cast<long long>(histogram.lowestValue) + static_cast<long long>(histogram.counts.size()) - 1;
    // The range is cut to the values held. With lowestValue 10, counts 4, 7, 2, 5, range 11 to 20
    // and 12 excluded, the sum runs from 11 to 13 and gives 14, less 2 for the excluded value: 12.
    // A range that misses the histogram leaves from > to and the result is 0.
    const long long from = std::max<long long>(lowest, histogram.lowestValue);
    const long long to = std::min<long long>(highest, top);
    std::int64_t passing = 0;
    for (long long value = from; value <= to; ++value) {
        passing += histogram.counts[static_cast<std::size_t>(value - histogram.lowestValue)];
    }
    // An excluded value outside the summed range was never added, so it must not be subtracted.
    if (excluded >= from && excluded <= to) {
        passing -= histogram.count(excluded);
    }
    return passing;
}

std::int64_t passingCount(const ValueHistogram& histogram, const Check& check) {
    return passingCount(histogram, check.lowest, check.highest, check.excluded);
}

} // namespace quorvex::forecast
