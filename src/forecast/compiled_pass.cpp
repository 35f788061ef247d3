/*
 * Lays the checks of a pass plan out as flat arrays of limits and table reads, then computes a
 * combination's values and judges them against those limits. The constructor gives each check a
 * slot and sorts it by which numbers its value depends on. For a combination, the facts of the
 * numbers before the last come first, then the values that need the last number, then the
 * judgement. The object keeps a reference to the plan and pointers into its tables, so the plan
 * must outlive it and its tables must not be reallocated.
 */
#include "forecast/compiled_pass.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <stdexcept>

namespace quorvex::forecast {
namespace {

// Per number: its digit sum, the digits it shows and its group of ten.
struct NumberFacts {
    std::array<int, 50> digitSum{};
    // Bit d is set when the number shows digit d, so 33 sets only bit 3 and a repeated digit
    // counts once.
    std::array<unsigned, 50> digitMask{};
    std::array<unsigned, 50> tensMask{};
    std::array<std::array<std::uint8_t, 50>, 50> divides{}; // divides[a][b]: b > 1 divides a
    std::array<std::uint8_t, 1024> bits{};                  // the set bits of a 10-bit mask
};

constexpr NumberFacts numberFacts() {
    NumberFacts facts;
    for (int n = 1; n <= maxNumber; ++n) {
        for (int rest = n; rest > 0; rest /= 10) {
            facts.digitSum[n] += rest % 10;
            facts.digitMask[n] |= 1u << (rest % 10);
        }
        // The n - 1 puts 10 in the same group as 1..9, and 41..49 in the fifth.
        facts.tensMask[n] = 1u << ((n - 1) / 10);
        for (int b = 2; b <= maxNumber; ++b) {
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
    // 300 sums are enough for six different numbers up to 49, whose largest sum is 44 + ... + 49 =
    // 279.
    std::array<std::array<std::uint8_t, 300>, 50> share{};
};

constexpr ShareTable shareTable() {
    ShareTable table;
    for (int n = 1; n < 50; ++n) {
        // Starting at the number itself avoids a division by zero and keeps the share at 100 or
        // less, which fits the byte: 7 in a sum of 150 gives 4.
        for (int sum = n; sum < 300; ++sum) {
            table.share[n][sum] = static_cast<std::uint8_t>(100 * n / sum);
        }
    }
    return table;
}

const ShareTable shares = shareTable();

// Saturates instead of wrapping, so a limit far outside the lane range stays an open end: 40000
// becomes 32767, not a negative number.
std::int16_t clampToLane(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}
} // namespace

CompiledPass::CompiledPass(const PassPlan& plan, int k)
    : m_plan(plan), m_k(k), m_slotOfCheck(plan.checks.size(), -1), m_prefixOnly(plan.checks.size(), false) {
    // The additive columns are summed eight lanes at a time, up to the stride; the other values follow.
    m_slots = plan.additiveStride;
    // The index of a check in the plan is also its order among the blocks, whatever slot it lands
    // in.
    for (std::size_t i = 0; i < plan.checks.size(); ++i) {
        const Check& check = plan.checks[i];
        if (check.kind == ValueKind::Additive) {
            m_slotOfCheck[i] = check.column;
            place(check.column, check, static_cast<int>(i));
        } else {
            m_slotOfCheck[i] = m_slots;
            route(m_slots, check, static_cast<int>(i));
            place(m_slots++, check, static_cast<int>(i));
        }
    }
    // Rounds up to whole vectors, so 19 slots take 24 lanes. The added lanes get limits that a
    // zero value passes.
    const int padded = (m_slots + laneCount - 1) / laneCount * laneCount;
    m_lowest.resize(padded, INT16_MIN);
    m_highest.resize(padded, INT16_MAX);
    m_excluded.resize(padded, neverFails);
    m_order.resize(padded, noFailure);
    m_lanes = padded;
    // Additive columns that no check claimed still carry the filler order and are left out here.
    for (int slot = 0; slot < m_slots; ++slot) {
        if (m_order[slot] != noFailure) {
            m_usedSlots.push_back(slot);
        }
    }
    // In block order, so that the first failure met is the first failing block.
    std::sort(m_usedSlots.begin(), m_usedSlots.end(), [&](int a, int b) { return m_order[a] < m_order[b]; });
    if (m_lanes > maxSlots) {
        throw std::logic_error("more filter checks than a combination's slots hold");
    }
}

void CompiledPass::prefixValues(const std::uint8_t* c, PrefixFacts& facts, std::int16_t* slots) const {
    const int before = m_k - 1;
    facts = PrefixFacts{};
    for (int i = 0; i < before; ++i) {
        facts.sum += c[i];
        facts.digitSum += numberFactTable.digitSum[c[i]];
        facts.digitMask |= numberFactTable.digitMask[c[i]];
        facts.tensMask |= numberFactTable.tensMask[c[i]];
        // The number at index i is the larger one in i pairs and the smaller one in k - 1 - i,
        // hence the factor 2i - (k - 1). For 2, 5, 9 the prefix gives 2 * -2 + 5 * 0 = -4 and the
        // last number adds 9 * 2, together 14 = 3 + 7 + 4.
        facts.pairDifferences += c[i] * (2 * i - (m_k - 1));
    }
    // The quadratic loop runs only if some check needs gaps or divisor pairs; otherwise these
    // facts keep their defaults and are not read.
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

void CompiledPass::values(const std::uint8_t* c, const std::int16_t* prefix, const PrefixFacts& facts,
                          std::int16_t* slots) const {
    const int last = c[m_k - 1];
    // The additive table has one row per number, indexed by the number itself, so the last
    // number's row completes the prefix sums.
    addLanes(prefix, m_plan.additive.data() + last * m_plan.additiveStride, slots, m_plan.additiveColumns);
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
    // The sum changes with the last number, so even the share of an earlier number has to be
    // looked up again here.
    const int sum = facts.sum + last;
    for (const TableRead& read : m_sumShares) {
        slots[read.slot] = read.table[shares.share[c[read.p]][sum]];
    }
    if (m_groupingSlot >= 0) {
        slots[m_groupingSlot] = static_cast<std::int16_t>(grouping(c, sum));
    }
    for (const auto& [slot, check] : m_others) {
        slots[slot] = static_cast<std::int16_t>(otherValue(m_plan.checks[check], c, facts));
    }
}

int CompiledPass::failures(const std::uint8_t* c) const {
    std::vector<std::int16_t> prefix(static_cast<std::size_t>(m_plan.additiveStride), 0);
    // Stops before the last number, whose row `values` adds; including it here would count it
    // twice.
    for (int i = 0; i + 1 < m_k; ++i) {
        addLanes(prefix.data(), m_plan.additive.data() + c[i] * m_plan.additiveStride, prefix.data(),
                 m_plan.additiveColumns);
    }
    // The zero fill also covers the padding lanes, which `judge` reads along with the values.
    std::vector<std::int16_t> slots(static_cast<std::size_t>(m_lanes), 0);
    PrefixFacts facts;
    prefixValues(c, facts, slots.data());
    values(c, prefix.data(), facts, slots.data());
    return judge(slots.data(), false).first;
}

// With `firstOnly` the count tells only whether something failed: the one-by-one path stops at 1,
// while the vector path still counts every failure.
std::pair<int, int> CompiledPass::judge(const std::int16_t* slots, bool firstOnly) const {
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
        // A vector comparison gives -1 (all bits set) in a lane that holds true and 0 elsewhere,
        // so `failed` serves both as a mask and as a number.
        const Lanes failed = (value < lowest) | (value > highest) | (value == excluded);
        anyFailed |= failed;
        // Subtracting -1 adds one to the count of each failing lane.
        failures -= failed;
        // Picks the check's order where it failed and noFailure elsewhere; the next line keeps the
        // smaller one per lane.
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

// May stop at the first hit because m_usedSlots is sorted by check order, not by slot.
std::pair<int, int> CompiledPass::firstFailureOneByOne(const std::int16_t* slots) const {
    for (const int i : m_usedSlots) {
        const int value = slots[i];
        if (value < m_lowest[i] || value > m_highest[i] || value == m_excluded[i]) {
            return {1, m_order[i]};
        }
    }
    return {0, noFailure};
}

// Without branches: which checks fail follows no pattern the processor could predict.
std::pair<int, int> CompiledPass::judgeOneByOne(const std::int16_t* slots) const {
    int count = 0;
    int earliest = noFailure;
    for (const int i : m_usedSlots) {
        const int value = slots[i];
        // The bitwise | evaluates all three comparisons, where || would bring back the branches.
        const int failed = static_cast<int>(value < m_lowest[i]) | static_cast<int>(value > m_highest[i]) |
                           static_cast<int>(value == m_excluded[i]);
        count += failed;
        const int candidate = failed != 0 ? m_order[i] : noFailure;
        earliest = std::min(earliest, candidate);
    }
    return {count, earliest};
}

void CompiledPass::place(int slot, const Check& check, int order) {
    // Additive columns can arrive in any order, so slots skipped on the way are filled with limits
    // that let a zero pass.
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
    // INT_MIN in the plan stands for no excluded value and is mapped to the lane's own marker.
    m_excluded[slot] = check.excluded == INT_MIN ? neverFails : clampToLane(check.excluded);
    m_order[slot] = static_cast<std::int16_t>(order);
}

int CompiledPass::grouping(const std::uint8_t* c, int sum) const {
    // The centre is the truncated mean plus one: 3, 10, 20 have sum 33 and centre 12, giving 9 + 2
    // + 8 = 19.
    const int centre = sum / m_k + 1;
    int spread = 0;
    for (int i = 0; i < m_k; ++i) {
        spread += std::abs(centre - c[i]);
    }
    return spread;
}

// The statistics that read the whole combination, from the prefix facts and the last number.
int CompiledPass::otherValue(const Check& check, const std::uint8_t* c, const PrefixFacts& facts) const {
    const int last = c[m_k - 1];
    // Needs at least two numbers per combination, as it reads the one before the last.
    const int lastGap = last - c[m_k - 2];
    switch (check.kind) {
    case ValueKind::SmallestGap:
        return std::min(facts.smallestGap, lastGap);
    case ValueKind::GapCount:
        // The prefix counts only gaps of 1 and 2, so the parameter has to be one of these.
        return (check.parameter == 1 ? facts.gaps1 : facts.gaps2) + (lastGap == check.parameter);
    case ValueKind::DivisorPairs: {
        int count = facts.divisors;
        for (int i = 0; i < m_k - 1; ++i) {
            // The numbers ascend, so the last one can only be the multiple in a pair, not the
            // divisor.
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

void CompiledPass::route(int slot, const Check& check, int index) {
    switch (check.kind) {
    case ValueKind::OfPosition:
        // A position before the last is read once per prefix; only the last position must be read
        // anew for each last number.
        m_prefixOnly[index] = check.p < m_k - 1;
        (m_prefixOnly[index] ? m_prefixPositions : m_positions)
            .push_back({slot, m_plan.tables[check.table].data(), check.p});
        break;
    case ValueKind::OfPair:
        m_prefixOnly[index] = check.p < m_k - 1 && check.q < m_k - 1;
        (m_prefixOnly[index] ? m_prefixPairs : m_pairs)
            .push_back({slot, &m_plan.pairTables[check.table], check.p, check.q});
        break;
    case ValueKind::OfSumShare:
        m_sumShares.push_back({slot, m_plan.tables[check.table].data(), check.p});
        break;
    case ValueKind::OfDigitSum:
        m_digitSums.push_back({slot, m_plan.tables[check.table].data(), 0});
        break;
    case ValueKind::Grouping:
        m_groupingSlot = slot;
        break;
    default:
        // Keeps the check's index because `otherValue` needs its kind and parameter again.
        m_others.push_back({slot, index});
        m_needsPairFacts = m_needsPairFacts || check.kind == ValueKind::SmallestGap ||
                           check.kind == ValueKind::GapCount || check.kind == ValueKind::DivisorPairs;
        break;
    }
}

} // namespace quorvex::forecast
