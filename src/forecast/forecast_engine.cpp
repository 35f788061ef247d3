#include "forecast/forecast_engine.h"

#include "filters/registry.h"
#include "forecast/combinations.h"
#include "forecast/forecast_plan.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quorvex {
namespace {

using forecast::Check;
using forecast::PassPlan;
using forecast::ValueKind;

constexpr int maxColumns = 128;
constexpr int maxSlots = 2 * maxColumns;

// Per number: its digit sum, the digits it shows and its group of ten.
struct NumberFacts {
    std::array<int, 50> digitSum{};
    std::array<unsigned, 50> digitMask{};
    std::array<unsigned, 50> tensMask{};
    std::array<std::array<std::uint8_t, 50>, 50> divides{}; // divides[a][b]: b > 1 divides a
    std::array<std::uint8_t, 1024> bits{};                  // the set bits of a 10-bit mask
};

constexpr NumberFacts numberFacts() {
    NumberFacts facts;
    for (int n = 1; n <= forecast::maxNumber; ++n) {
        for (int rest = n; rest > 0; rest /= 10) {
            facts.digitSum[n] += rest % 10;
            facts.digitMask[n] |= 1u << (rest % 10);
        }
        facts.tensMask[n] = 1u << ((n - 1) / 10);
        for (int b = 2; b <= forecast::maxNumber; ++b) {
            facts.divides[n][b] = n % b == 0 ? 1 : 0;
        }
    }
    for (unsigned mask = 0; mask < facts.bits.size(); ++mask) {
        facts.bits[mask] = static_cast<std::uint8_t>(std::popcount(mask));
    }
    return facts;
}

constexpr NumberFacts numberFactTable = numberFacts();

// trunc(100 * n / sum) for the numbers and the sums of a combination.
struct ShareTable {
    std::array<std::array<std::uint8_t, 300>, 50> share{};
};

constexpr ShareTable shareTable() {
    ShareTable table;
    for (int n = 1; n < 50; ++n) {
        for (int sum = n; sum < 300; ++sum) {
            table.share[n][sum] = static_cast<std::uint8_t>(100 * n / sum);
        }
    }
    return table;
}

const ShareTable shares = shareTable();

constexpr std::array<int, 16> filled(int value) {
    std::array<int, 16> values{};
    values.fill(value);
    return values;
}

using Lanes = std::int16_t __attribute__((vector_size(16)));
constexpr int laneCount = 8;
constexpr std::int16_t neverFails = INT16_MIN; // an excluded value no statistic takes
constexpr std::int16_t noFailure = INT16_MAX;

// out[i] = a[i] + b[i] for the first `count` values, eight at a time (the arrays have room to spare).
inline void addLanes(const std::int16_t* a, const std::int16_t* b, std::int16_t* out, int count) {
    for (int i = 0; i < count; i += laneCount) {
        Lanes x;
        Lanes y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        x += y;
        std::memcpy(out + i, &x, sizeof x);
    }
}

std::int16_t clampToLane(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

// What the numbers before the last one add up to; the innermost loop completes it with the last number.
struct PrefixFacts {
    int sum = 0;
    int digitSum = 0;
    unsigned digitMask = 0;
    unsigned tensMask = 0;
    int smallestGap = 49;
    int gaps1 = 0;
    int gaps2 = 0;
    int divisors = 0;
    int pairDifferences = 0; // the part of sum(c[j] - c[i]) that the numbers before the last give
};

// The checks of a pass laid out for judging a combination quickly: every value goes to a slot of one
// array, grouped by how it is read (additive columns first), and the slots are judged eight at a time.
// `order` keeps each slot's place among the blocks, so the first failing block is still known.
class CompiledPass {
public:
    CompiledPass(const PassPlan& plan, int k) : m_plan(plan), m_k(k) {
        // The additive columns are summed eight lanes at a time, up to the stride; the other values follow.
        m_slots = plan.additiveStride;
        for (std::size_t i = 0; i < plan.checks.size(); ++i) {
            const Check& check = plan.checks[i];
            if (check.kind == ValueKind::Additive) {
                place(check.column, check, static_cast<int>(i));
            } else {
                route(m_slots, check, static_cast<int>(i));
                place(m_slots++, check, static_cast<int>(i));
            }
        }
        const int padded = (m_slots + laneCount - 1) / laneCount * laneCount;
        m_lowest.resize(padded, INT16_MIN);
        m_highest.resize(padded, INT16_MAX);
        m_excluded.resize(padded, neverFails);
        m_order.resize(padded, noFailure);
        m_lanes = padded;
        for (int slot = 0; slot < m_slots; ++slot) {
            if (m_order[slot] != noFailure) {
                m_usedSlots.push_back(slot);
            }
        }
        // In block order, so that the first failure met is the first failing block.
        std::sort(m_usedSlots.begin(), m_usedSlots.end(),
                  [&](int a, int b) { return m_order[a] < m_order[b]; });
        if (m_lanes > maxSlots) {
            throw std::logic_error("more filter checks than a combination's slots hold");
        }
    }

    int lanes() const { return m_lanes; }

    // Writes every slot's value; the additive columns come from the walk's prefix sums.
    // Once per innermost loop: what the numbers before the last one give, and the values of the checks that
    // read only them (they stay in their slots while the last number runs).
    void prefixValues(const std::uint8_t* c, PrefixFacts& facts, std::int16_t* slots) const {
        const int before = m_k - 1;
        facts = PrefixFacts{};
        for (int i = 0; i < before; ++i) {
            facts.sum += c[i];
            facts.digitSum += numberFactTable.digitSum[c[i]];
            facts.digitMask |= numberFactTable.digitMask[c[i]];
            facts.tensMask |= numberFactTable.tensMask[c[i]];
            facts.pairDifferences += c[i] * (2 * i - (m_k - 1));
        }
        if (m_needsPairFacts) {
            for (int i = 1; i < before; ++i) {
                for (int j = 0; j < i; ++j) {
                    facts.divisors += numberFactTable.divides[c[i]][c[j]];
                }
                const int gap = c[i] - c[i - 1];
                facts.smallestGap = std::min(facts.smallestGap, gap);
                facts.gaps1 += gap == 1;
                facts.gaps2 += gap == 2;
            }
        }
        for (const TableRead& read : m_prefixPositions) {
            slots[read.slot] = read.table[c[read.p]];
        }
        for (const PairRead& read : m_prefixPairs) {
            slots[read.slot] = (*read.table)[c[read.p]][c[read.q]];
        }
    }

    // The values that read the last number; `prefix` holds the additive columns of the numbers before it.
    void values(const std::uint8_t* c, const std::int16_t* prefix, const PrefixFacts& facts,
                std::int16_t* slots) const {
        const int last = c[m_k - 1];
        addLanes(prefix, m_plan.additive.data() + last * m_plan.additiveStride, slots,
                 m_plan.additiveColumns);
        for (const TableRead& read : m_positions) {
            slots[read.slot] = read.table[c[read.p]];
        }
        for (const PairRead& read : m_pairs) {
            slots[read.slot] = (*read.table)[c[read.p]][c[read.q]];
        }
        const int digits = facts.digitSum + numberFactTable.digitSum[last];
        for (const TableRead& read : m_digitSums) {
            slots[read.slot] = read.table[digits];
        }
        const int sum = facts.sum + last;
        for (const TableRead& read : m_sumShares) {
            slots[read.slot] = read.table[shares.share[c[read.p]][sum]];
        }
        if (const int slot = m_special[static_cast<int>(ValueKind::Grouping)]; slot >= 0) {
            slots[slot] = static_cast<std::int16_t>(grouping(c, sum));
        }
        for (const auto& [slot, check] : m_others) {
            slots[slot] = static_cast<std::int16_t>(otherValue(m_plan.checks[check], c, facts));
        }
    }

    // The number of failed checks and the place of the first one among the blocks (noFailure: none).
    // `slots` must hold zeros in the padding after the last value.
    // `firstOnly`: the first failure is all that counts (a combination examined until it fails).
    std::pair<int, int> judge(const std::int16_t* slots, bool firstOnly) const {
        // A few values are judged one by one: reading freshly written values back as a vector would stall.
        if (m_slots <= scalarJudgeLimit) {
            return firstOnly ? firstFailureOneByOne(slots) : judgeOneByOne(slots);
        }
        Lanes failures{};
        Lanes first;
        for (int lane = 0; lane < laneCount; ++lane) {
            first[lane] = noFailure;
        }
        Lanes anyFailed{};
        for (int i = 0; i < m_lanes; i += laneCount) {
            Lanes value;
            Lanes lowest;
            Lanes highest;
            Lanes excluded;
            Lanes order;
            std::memcpy(&value, slots + i, sizeof value);
            std::memcpy(&lowest, m_lowest.data() + i, sizeof lowest);
            std::memcpy(&highest, m_highest.data() + i, sizeof highest);
            std::memcpy(&excluded, m_excluded.data() + i, sizeof excluded);
            std::memcpy(&order, m_order.data() + i, sizeof order);
            const Lanes failed = (value < lowest) | (value > highest) | (value == excluded);
            anyFailed |= failed;
            failures -= failed;
            const Lanes candidate = (order & failed) | (noFailure & ~failed);
            first = candidate < first ? candidate : first;
        }
        std::uint64_t anyBits[2];
        std::memcpy(anyBits, &anyFailed, sizeof anyBits);
        if ((anyBits[0] | anyBits[1]) == 0) {
            return {0, noFailure};
        }
        int count = 0;
        int earliest = noFailure;
        for (int lane = 0; lane < laneCount; ++lane) {
            count += failures[lane];
            earliest = std::min<int>(earliest, first[lane]);
        }
        return {count, earliest};
    }

private:
    static constexpr int scalarJudgeLimit = 16;

    std::pair<int, int> firstFailureOneByOne(const std::int16_t* slots) const {
        for (const int i : m_usedSlots) {
            const int value = slots[i];
            if (value < m_lowest[i] || value > m_highest[i] || value == m_excluded[i]) {
                return {1, m_order[i]};
            }
        }
        return {0, noFailure};
    }

    // Without branches: which checks fail follows no pattern the processor could predict.
    std::pair<int, int> judgeOneByOne(const std::int16_t* slots) const {
        int count = 0;
        int earliest = noFailure;
        for (const int i : m_usedSlots) {
            const int value = slots[i];
            const int failed = static_cast<int>(value < m_lowest[i]) |
                               static_cast<int>(value > m_highest[i]) |
                               static_cast<int>(value == m_excluded[i]);
            count += failed;
            const int candidate = failed != 0 ? m_order[i] : noFailure;
            earliest = std::min(earliest, candidate);
        }
        return {count, earliest};
    }

    void place(int slot, const Check& check, int order) {
        const auto grow = [&](std::vector<std::int16_t>& values, std::int16_t filler) {
            if (static_cast<int>(values.size()) <= slot) {
                values.resize(slot + 1, filler);
            }
        };
        grow(m_lowest, INT16_MIN);
        grow(m_highest, INT16_MAX);
        grow(m_excluded, neverFails);
        grow(m_order, noFailure);
        m_lowest[slot] = clampToLane(check.lowest);
        m_highest[slot] = clampToLane(check.highest);
        m_excluded[slot] = check.excluded == INT_MIN ? neverFails : clampToLane(check.excluded);
        m_order[slot] = static_cast<std::int16_t>(order);
    }

    int grouping(const std::uint8_t* c, int sum) const {
        const int centre = sum / m_k + 1;
        int spread = 0;
        for (int i = 0; i < m_k; ++i) {
            spread += std::abs(centre - c[i]);
        }
        return spread;
    }

    // The statistics that read the whole combination, from the prefix facts and the last number.
    int otherValue(const Check& check, const std::uint8_t* c, const PrefixFacts& facts) const {
        const int last = c[m_k - 1];
        const int lastGap = last - c[m_k - 2];
        switch (check.kind) {
        case ValueKind::SmallestGap:
            return std::min(facts.smallestGap, lastGap);
        case ValueKind::GapCount:
            return (check.parameter == 1 ? facts.gaps1 : facts.gaps2) + (lastGap == check.parameter);
        case ValueKind::DivisorPairs: {
            int count = facts.divisors;
            for (int i = 0; i < m_k - 1; ++i) {
                count += numberFactTable.divides[last][c[i]];
            }
            return count;
        }
        case ValueKind::DistinctDigits:
            return numberFactTable.bits[facts.digitMask | numberFactTable.digitMask[last]];
        case ValueKind::PlayingTens:
            return numberFactTable.bits[facts.tensMask | numberFactTable.tensMask[last]];
        case ValueKind::PairDifferences:
            return facts.pairDifferences + last * (m_k - 1);
        default:
            return 0;
        }
    }

    struct TableRead {
        int slot;
        const std::int16_t* table;
        int p;
    };
    struct PairRead {
        int slot;
        const std::array<std::array<std::int16_t, 50>, 50>* table;
        int p;
        int q;
    };

    void route(int slot, const Check& check, int index) {
        switch (check.kind) {
        case ValueKind::OfPosition:
            (check.p < m_k - 1 ? m_prefixPositions : m_positions)
                .push_back({slot, m_plan.tables[check.table].data(), check.p});
            break;
        case ValueKind::OfPair:
            (check.p < m_k - 1 && check.q < m_k - 1 ? m_prefixPairs : m_pairs)
                .push_back({slot, &m_plan.pairTables[check.table], check.p, check.q});
            break;
        case ValueKind::OfSumShare:
            m_sumShares.push_back({slot, m_plan.tables[check.table].data(), check.p});
            break;
        case ValueKind::OfDigitSum:
            m_digitSums.push_back({slot, m_plan.tables[check.table].data(), 0});
            break;
        case ValueKind::Grouping:
            m_special[static_cast<int>(ValueKind::Grouping)] = slot;
            break;
        default:
            m_others.push_back({slot, index});
            m_needsPairFacts = m_needsPairFacts || check.kind == ValueKind::SmallestGap ||
                               check.kind == ValueKind::GapCount || check.kind == ValueKind::DivisorPairs;
            break;
        }
    }

    const PassPlan& m_plan;
    int m_k;
    int m_slots = 0;
    int m_lanes = 0;
    std::vector<TableRead> m_positions;
    std::vector<PairRead> m_pairs;
    std::vector<int> m_usedSlots;  // the slots that hold a check, padding left out
    bool m_needsPairFacts = false; // gaps and divisor pairs of the numbers before the last
    std::vector<TableRead> m_prefixPositions;
    std::vector<PairRead> m_prefixPairs;
    std::vector<TableRead> m_sumShares;
    std::vector<TableRead> m_digitSums;
    std::vector<std::pair<int, int>> m_others; // (slot, check)
    std::array<int, 16> m_special = filled(-1);
    std::vector<std::int16_t> m_lowest;
    std::vector<std::int16_t> m_highest;
    std::vector<std::int16_t> m_excluded;
    std::vector<std::int16_t> m_order;
};

// What one sweep over the combinations gathered.
struct SweepTotals {
    std::vector<std::int64_t> firstFailures; // per check, of the combinations without error before the pass
    std::int64_t withoutError = 0;           // combinations without error before the pass
    std::uint64_t numbersInPlay = 0;         // bits of the numbers in a combination without error after it
    bool cancelled = false;

    void add(const SweepTotals& other) {
        for (std::size_t i = 0; i < firstFailures.size(); ++i) {
            firstFailures[i] += other.firstFailures[i];
        }
        withoutError += other.withoutError;
        numbersInPlay |= other.numbersInPlay;
    }
};

// The first failures each worker of a sweep has counted so far, for the watch that reads them while the
// workers run. A worker writes only its own row, once per piece of the walk, so nothing on the way is
// locked; a count read later is never smaller than one read before, so the sums never go back.
class PublishedFailures {
public:
    PublishedFailures(int workers, std::size_t checks)
        : m_checks(checks), m_counts(static_cast<std::size_t>(workers) * checks) {}

    void publish(int worker, const std::vector<std::int64_t>& firstFailures) {
        std::atomic<std::int64_t>* row = m_counts.data() + static_cast<std::size_t>(worker) * m_checks;
        for (std::size_t check = 0; check < m_checks; ++check) {
            row[check].store(firstFailures[check], std::memory_order_relaxed);
        }
    }

    // Per check, the combinations without error before the pass that failed it first, over every worker.
    std::vector<std::int64_t> sum() const {
        std::vector<std::int64_t> sums(m_checks, 0);
        for (std::size_t at = 0; at < m_counts.size(); ++at) {
            sums[at % m_checks] += m_counts[at].load(std::memory_order_relaxed);
        }
        return sums;
    }

private:
    std::size_t m_checks;
    std::vector<std::atomic<std::int64_t>> m_counts;
};

// The share of a sweep done and, per check, the first failures counted so far.
using SweepProgress = std::function<void(double, const std::vector<std::int64_t>&)>;

// One pass over every combination: judges it by every check of the plan and adds to its error count.
class Sweep {
public:
    Sweep(const ForecastInput& input, const PassPlan& plan, bool firstPass,
          std::vector<std::uint16_t>& errors)
        : m_input(input), m_plan(plan), m_compiled(plan, input.kolChisel), m_firstPass(firstPass),
          m_errors(errors), m_k(input.kolChisel), m_n(input.maxChislo) {}

    SweepTotals run(int threads, std::stop_token stop, const SweepProgress& progress) {
        const auto tasks = prefixTasks();
        std::atomic<std::size_t> next{0};
        std::atomic<std::int64_t> done{0};
        std::atomic<int> workerCount{0};
        PublishedFailures published(progress ? threads : 0, m_plan.checks.size());
        SweepTotals totals = emptyTotals();
        std::mutex merge;
        const auto work = [&] {
            const int worker = workerCount++;
            SweepTotals local = emptyTotals();
            for (std::size_t task = next++; task < tasks.size(); task = next++) {
                if (stop.stop_requested()) {
                    local.cancelled = true;
                    break;
                }
                done += walkPrefix(tasks[task], local);
                if (progress) {
                    published.publish(worker, local.firstFailures);
                }
            }
            const std::lock_guard lock(merge);
            totals.add(local);
            totals.cancelled = totals.cancelled || local.cancelled;
        };
        std::vector<std::jthread> workers;
        for (int i = 1; i < threads; ++i) {
            workers.emplace_back(work);
        }
        if (progress) {
            workers.emplace_back(work);
            watch(done, published, progress, next, tasks.size(), stop);
        } else {
            work();
        }
        workers.clear();
        return totals;
    }

private:
    struct Task {
        std::uint8_t first;
        std::uint8_t second;
        std::int64_t offset;
    };

    SweepTotals emptyTotals() const {
        SweepTotals totals;
        totals.firstFailures.assign(m_plan.checks.size() + 1, 0);
        return totals;
    }

    // The walk is split by the first two numbers; each piece knows the index of its first combination.
    std::vector<Task> prefixTasks() const {
        std::vector<Task> tasks;
        std::int64_t offset = 0;
        for (int first = 1; first <= m_n - m_k + 1; ++first) {
            for (int second = first + 1; second <= m_n - m_k + 2; ++second) {
                tasks.push_back(
                    {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), offset});
                offset += binomial(m_n - second, m_k - 2);
            }
        }
        return tasks;
    }

    void watch(const std::atomic<std::int64_t>& done, const PublishedFailures& published,
               const SweepProgress& progress, const std::atomic<std::size_t>& next, std::size_t tasks,
               const std::stop_token& stop) const {
        const auto total = static_cast<double>(m_errors.size());
        // A stopped run leaves tasks untaken: the watch ends with the stop request too.
        while (next.load() < tasks && !stop.stop_requested()) {
            progress(static_cast<double>(done.load()) / total, published.sum());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::int64_t walkPrefix(const Task& task, SweepTotals& totals) {
        std::int64_t index = task.offset;
        if (m_k == 6) {
            walkFrom<6>(task, index, totals);
        } else {
            walkFrom<5>(task, index, totals);
        }
        return index - task.offset;
    }

    template <int K> void walkFrom(const Task& task, std::int64_t& index, SweepTotals& totals) {
        alignas(16) std::int16_t prefix[K - 1][maxColumns] = {};
        alignas(16) std::int16_t slots[maxSlots] = {}; // the padding lanes stay 0
        std::uint8_t c[K] = {task.first, task.second};
        const int stride = m_plan.additiveStride;
        addLanes(prefix[0], m_plan.additive.data() + task.first * stride, prefix[0], stride);
        addLanes(prefix[0], m_plan.additive.data() + task.second * stride, prefix[1], stride);
        descend<K, 2>(c, prefix, slots, index, totals);
    }

    // Chooses number `Depth` of the combination; the last one is chosen by the innermost loop, which
    // judges each combination with the sums of the numbers before it.
    template <int K, int Depth>
    void descend(std::uint8_t* c, std::int16_t (*prefix)[maxColumns], std::int16_t* slots,
                 std::int64_t& index, SweepTotals& totals) {
        const int stride = m_plan.additiveStride;
        PrefixFacts facts;
        int unchosenBefore = 0;
        if constexpr (Depth + 1 == K) {
            m_compiled.prefixValues(c, facts, slots);
            for (int i = 0; i < K - 1; ++i) {
                unchosenBefore += m_input.chosen[c[i]] ? 0 : 1;
            }
        }
        for (int number = c[Depth - 1] + 1; number <= m_n - (K - 1 - Depth); ++number) {
            c[Depth] = static_cast<std::uint8_t>(number);
            if constexpr (Depth + 1 == K) {
                judge(c, prefix[Depth - 1], facts, unchosenBefore + (m_input.chosen[number] ? 0 : 1), slots,
                      index++, totals);
            } else {
                addLanes(prefix[Depth - 1], m_plan.additive.data() + number * stride, prefix[Depth], stride);
                descend<K, Depth + 1>(c, prefix, slots, index, totals);
            }
        }
    }

    // `unchosen`: how many of the combination's numbers are not chosen.
    void judge(const std::uint8_t* c, const std::int16_t* additive, const PrefixFacts& facts, int unchosen,
               std::int16_t* slots, std::int64_t index, SweepTotals& totals) {
        const int before = m_firstPass ? unchosen : m_errors[index];
        const bool withoutError = before == 0;
        int failures = 0;
        std::size_t firstFailure = m_plan.checks.size();
        if (withoutError || m_input.withErrors) {
            m_compiled.values(c, additive, facts, slots);
            const auto [failed, earliest] = m_compiled.judge(slots, !m_input.withErrors);
            failures = failed;
            if (failed > 0) {
                firstFailure = static_cast<std::size_t>(earliest);
            }
        }
        const int added = m_input.withErrors ? failures : std::min(failures, 1);
        const int count = std::min(before + added, 0xFFFF);
        m_errors[index] = static_cast<std::uint16_t>(count);
        if (withoutError) {
            ++totals.withoutError;
            ++totals.firstFailures[firstFailure];
        }
        if (count == 0 && totals.numbersInPlay != m_everyNumber) {
            for (int i = 0; i < m_k; ++i) {
                totals.numbersInPlay |= std::uint64_t{1} << c[i];
            }
        }
    }

    const ForecastInput& m_input;
    const PassPlan& m_plan;
    CompiledPass m_compiled;
    bool m_firstPass;
    std::vector<std::uint16_t>& m_errors;
    int m_k;
    int m_n;
    std::uint64_t m_everyNumber = ((std::uint64_t{1} << (m_n + 1)) - 1) & ~std::uint64_t{1};
};

// The blocks a pass applied, in order, and where it stopped: the first block after which no combination
// is left without error, except the largest-number block, which makes no such test.
struct PassSteps {
    std::vector<BlockStep> steps;
    std::optional<int> stopFilter;
    std::int64_t remaining = 0;
};

PassSteps stepsOf(const PassPlan& plan, const SweepTotals& totals) {
    PassSteps result;
    result.remaining = totals.withoutError;
    for (std::size_t i = 0; i < plan.checks.size(); ++i) {
        result.remaining -= totals.firstFailures[i];
        result.steps.push_back({plan.checks[i].filter, result.remaining});
        if (result.remaining == 0 && plan.checks[i].stopTest) {
            result.stopFilter = plan.checks[i].filter;
            return result;
        }
    }
    return result;
}

// The figures of a pass under way. `before`: the combinations without error when the pass began; a block
// leaves those that neither it nor a block before it has ruled out so far. The display reaches the blocks
// in step with the share done, and stays on a block that already leaves nothing: the pass stops there.
ForecastProgress liveProgress(const PassPlan& plan, int pass, double done, std::int64_t before,
                              const std::vector<std::int64_t>& firstFailures, int appliedBefore) {
    ForecastProgress progress;
    progress.pass = pass;
    progress.done = done;
    progress.filtersApplied = appliedBefore;
    progress.remaining = before;
    const std::size_t count = plan.checks.size();
    std::int64_t remaining = before;
    for (std::size_t i = 0; i < count; ++i) {
        remaining -= firstFailures[i];
        progress.blocks.push_back({plan.checks[i].filter, remaining});
    }
    std::size_t reached = std::min(count, static_cast<std::size_t>(done * static_cast<double>(count)) + 1);
    for (std::size_t i = 0; i + 1 < reached; ++i) {
        if (progress.blocks[i].remaining == 0 && plan.checks[i].stopTest) {
            reached = i + 1;
            break;
        }
    }
    if (reached > 0) {
        progress.filtersApplied += static_cast<int>(reached);
        progress.currentFilter = progress.blocks[reached - 1].filter;
        progress.remaining = progress.blocks[reached - 1].remaining;
    }
    return progress;
}

// The figures of a pass that is over: the blocks it applied with their exact counts.
ForecastProgress passEnd(int pass, const PassSteps& steps, int applied) {
    ForecastProgress progress;
    progress.pass = pass;
    progress.done = 1;
    progress.filtersApplied = applied;
    progress.remaining = steps.remaining;
    progress.currentFilter = steps.steps.empty() ? 0 : steps.steps.back().filter;
    progress.blocks = steps.steps;
    return progress;
}

// Combinations of the chosen numbers alone: those without error when the first pass begins.
std::int64_t chosenCombinations(const ForecastInput& input) {
    int chosen = 0;
    for (int number = 1; number <= std::min(input.maxChislo, forecast::maxNumber); ++number) {
        chosen += input.chosen[number] ? 1 : 0;
    }
    return binomial(chosen, input.kolChisel);
}

int countBits(std::uint64_t mask, int maxChislo) {
    int count = 0;
    for (int n = 1; n <= maxChislo; ++n) {
        count += (mask >> n) & 1u;
    }
    return count;
}

} // namespace

Result<ForecastResult> runForecast(const ForecastInput& input, std::stop_token stop,
                                   const ForecastProgressCallback& progress, ForecastRunOptions options) {
    int threads = options.threads;
    const auto emptyArrays = [&](ForecastResult& result) {
        if (!options.keepEveryCount) {
            result.errors.clear();
        }
    };
    const PassPlan first = forecast::planFirstPass(input);
    const PassPlan second = forecast::planSecondPass(input);
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    ForecastResult result;
    result.total = binomial(input.maxChislo, input.kolChisel);
    // The first pass writes every count, so recycled counts need no clearing.
    result.errors = std::move(options.recycledErrors);
    result.errors.resize(static_cast<std::size_t>(result.total));
    const auto reportEnd = [&](int pass, const PassSteps& steps) {
        if (progress) {
            progress(passEnd(pass, steps, static_cast<int>(result.steps.size())));
        }
    };
    const auto sweep = [&](const PassPlan& plan, bool firstPass, int pass, std::int64_t before) {
        Sweep walker(input, plan, firstPass, result.errors);
        SweepProgress onProgress;
        if (progress) {
            const int appliedBefore = static_cast<int>(result.steps.size());
            onProgress = [&, pass, before, appliedBefore](double done,
                                                          const std::vector<std::int64_t>& failures) {
                progress(liveProgress(plan, pass, done, before, failures, appliedBefore));
            };
        }
        return walker.run(threads, stop, onProgress);
    };
    const auto stopped = [&](int filter) {
        result.outcome = ForecastOutcome::Stopped;
        result.stopFilter = filter;
        if (const FilterInfo* info = findFilter(filter)) {
            result.stopPage = findTabSheet(info->tabSheet)->pageIndex;
        }
        emptyArrays(result);
        return result;
    };
    const auto cancelled = [&] {
        result = ForecastResult{};
        result.outcome = ForecastOutcome::Cancelled;
        return result;
    };

    const auto millisecondsSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto firstStarted = std::chrono::steady_clock::now();
    const SweepTotals firstTotals = sweep(first, true, 1, chosenCombinations(input));
    result.firstPassMilliseconds = millisecondsSince(firstStarted);
    if (firstTotals.cancelled) {
        return cancelled();
    }
    result.afterUnchosen = firstTotals.withoutError;
    PassSteps firstSteps = stepsOf(first, firstTotals);
    result.steps = firstSteps.steps;
    reportEnd(1, firstSteps);
    if (firstSteps.stopFilter) {
        return stopped(*firstSteps.stopFilter);
    }
    result.afterPass1 = firstSteps.remaining;
    if (firstSteps.remaining >= passTwoLimit) {
        result.outcome = ForecastOutcome::TooManyAfterPass1;
        return result;
    }

    const auto secondStarted = std::chrono::steady_clock::now();
    const SweepTotals secondTotals = sweep(second, false, 2, firstSteps.remaining);
    result.secondPassMilliseconds = millisecondsSince(secondStarted);
    if (secondTotals.cancelled) {
        return cancelled();
    }
    PassSteps secondSteps = stepsOf(second, secondTotals);
    result.steps.insert(result.steps.end(), secondSteps.steps.begin(), secondSteps.steps.end());
    reportEnd(2, secondSteps);
    if (secondSteps.stopFilter) {
        result.afterPass2 = 0; // a stop leaves nothing
        return stopped(*secondSteps.stopFilter);
    }
    result.afterPass2 = secondSteps.remaining;
    result.numbersInPlay = countBits(secondTotals.numbersInPlay, input.maxChislo);
    if (secondSteps.remaining == 0) {
        result.outcome = ForecastOutcome::NoneLeft;
        emptyArrays(result);
    } else if (secondSteps.remaining <= listLimit) {
        result.outcome = ForecastOutcome::Listed;
    } else {
        result.outcome = ForecastOutcome::TooManyAfterPass2;
        emptyArrays(result);
    }
    return result;
}

} // namespace quorvex
