#pragma once

#include "forecast/forecast_plan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// How often each value of a check occurs over the k-subsets of the chosen numbers, counted without visiting
// them: most values are sums over the numbers or read one or two places of the sorted combination, and
// those counts are products of binomials or small tables over subsets by size and key.
namespace quorvex::forecast {

using AddCount = std::function<void(int value, std::int64_t count)>;

class ValueCounter {
public:
    // `numbers`: the chosen numbers, ascending.
    ValueCounter(const PassPlan& plan, std::vector<int> numbers, int k);

    // Reports every value of `check` with its count to `add`; false, reporting nothing, for a value only a
    // walk over the combinations reads.
    bool count(const Check& check, const AddCount& add);

private:
    // ways(i, j, s): j-subsets of a slice of the numbers whose sum is s.
    struct SumTables {
        std::vector<std::int64_t> before; // of the numbers before place i
        std::vector<std::int64_t> after;  // of the numbers from place i on
    };

    struct DivisorSearch {
        std::vector<int> small; // ascending, each with a multiple among the chosen numbers possible
        std::vector<int> large;
        std::vector<std::vector<std::size_t>> multiplesOf; // per small number: its multiples among large
        std::vector<int> taken;                            // the smaller numbers of the combination
        std::vector<int> weight;                           // per large number: its divisors among taken
        std::vector<std::int64_t> counts;                  // by the number of pairs
    };

    void countByKey(const Check& check, const AddCount& add) const;
    bool countAdditive(const Check& check, const AddCount& add) const;
    void countOfPosition(const Check& check, const AddCount& add) const;
    void countOfPair(const Check& check, const AddCount& add) const;
    void countOfSumShare(const Check& check, const AddCount& add);
    void countGrouping(const AddCount& add);
    void countSmallestGap(const AddCount& add) const;
    void countGapCount(int gap, const AddCount& add) const;
    void countDivisorPairs(const AddCount& add) const;
    void visitSmall(DivisorSearch& search, std::size_t from, int pairs) const;
    void countLarge(DivisorSearch& search, int pairs) const;
    const SumTables& sumTables();
    std::size_t sumAt(int i, int j, int s) const;

    const PassPlan& m_plan;
    std::vector<int> m_numbers;
    int m_k;
    int m_sumCap; // one above the largest sum of k numbers
    SumTables m_sums;
    // joint[a * m_sumCap + total]: combinations whose place p holds a and whose numbers add up to total.
    std::map<int, std::vector<std::int64_t>> m_jointByPlace;
};

} // namespace quorvex::forecast
