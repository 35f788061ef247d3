#pragma once

#include "forecast/forecast_plan.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// The checks of a pass laid out for computing every value of a combination quickly; shared by the
// forecast's sweep and the value distributions.
namespace quorvex::forecast {

inline constexpr int maxColumns = 128;
inline constexpr int maxSlots = 2 * maxColumns;

using Lanes = std::int16_t __attribute__((vector_size(16)));
inline constexpr int laneCount = 8;
inline constexpr std::int16_t neverFails = INT16_MIN; // an excluded value no statistic takes
inline constexpr std::int16_t noFailure = INT16_MAX;

// out[i] = a[i] + b[i] for the first `count` values, eight at a time (the arrays have room to spare).
// Inline: the walks call it for every number they place.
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
    CompiledPass(const PassPlan& plan, int k);

    int lanes() const { return m_lanes; }
    // Where the value of plan check `check` is written.
    int slotOf(std::size_t check) const { return m_slotOfCheck[check]; }
    // Whether check `check` reads only the numbers before the last (prefixValues writes it).
    bool readsPrefixOnly(std::size_t check) const { return m_prefixOnly[check]; }

    // Once per innermost loop: what the numbers before the last one give, and the values of the checks that
    // read only them (they stay in their slots while the last number runs).
    void prefixValues(const std::uint8_t* c, PrefixFacts& facts, std::int16_t* slots) const;

    // The values that read the last number; `prefix` holds the additive columns of the numbers before it.
    void values(const std::uint8_t* c, const std::int16_t* prefix, const PrefixFacts& facts,
                std::int16_t* slots) const;

    // The number of failed checks and the place of the first one among the blocks (noFailure: none).
    // `slots` must hold zeros in the padding after the last value.
    // `firstOnly`: the first failure is all that counts (a combination examined until it fails).
    std::pair<int, int> judge(const std::int16_t* slots, bool firstOnly) const;

    // One combination on its own, for work that visits few of them (the second pass over what a first pass
    // left): the checks it fails.
    int failures(const std::uint8_t* c) const;

private:
    static constexpr int scalarJudgeLimit = 16;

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

    std::pair<int, int> firstFailureOneByOne(const std::int16_t* slots) const;
    std::pair<int, int> judgeOneByOne(const std::int16_t* slots) const;
    void place(int slot, const Check& check, int order);
    int grouping(const std::uint8_t* c, int sum) const;
    int otherValue(const Check& check, const std::uint8_t* c, const PrefixFacts& facts) const;
    void route(int slot, const Check& check, int index);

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
    int m_groupingSlot = -1;
    std::vector<int> m_slotOfCheck;
    std::vector<bool> m_prefixOnly;
    std::vector<std::int16_t> m_lowest;
    std::vector<std::int16_t> m_highest;
    std::vector<std::int16_t> m_excluded;
    std::vector<std::int16_t> m_order;
};

} // namespace quorvex::forecast
