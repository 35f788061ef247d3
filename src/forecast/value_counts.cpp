#include "forecast/value_counts.h"

#include "forecast/combinations.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quorvex::forecast {
namespace {

// A sum key wider than this is left to the walk: its table would cost more than visiting the combinations.
constexpr int largestKeyRange = 1 << 20;
constexpr int largestDigitSum = 13; // 49

int digitSumOf(int n) {
    int sum = 0;
    for (; n > 0; n /= 10) {
        sum += n % 10;
    }
    return sum;
}

unsigned digitMaskOf(int n) {
    unsigned mask = 0;
    for (; n > 0; n /= 10) {
        mask |= 1u << (n % 10);
    }
    return mask;
}

// ways[key]: the k-subsets of `numbers` that `step` leads from `start` to `key`, the numbers taken in
// ascending order; step(key, number, place) is the key once `number` sits at `place` of the combination.
template <typename Step>
std::vector<std::int64_t> subsetsByKey(const std::vector<int>& numbers, int k, int keys, int start,
                                       Step step) {
    const auto row = [keys](int j) { return static_cast<std::size_t>(j) * static_cast<std::size_t>(keys); };
    std::vector<std::int64_t> ways(row(k + 1), 0);
    ways[static_cast<std::size_t>(start)] = 1;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Longer subsets first, so that a number joins only subsets of the numbers before it.
        for (int j = std::min(k - 1, static_cast<int>(i)); j >= 0; --j) {
            const std::int64_t* from = ways.data() + row(j);
            std::int64_t* to = ways.data() + row(j + 1);
            for (int key = 0; key < keys; ++key) {
                if (from[key] != 0) {
                    to[step(key, numbers[i], j)] += from[key];
                }
            }
        }
    }
    return {ways.begin() + static_cast<std::ptrdiff_t>(row(k)), ways.end()};
}

template <typename ValueOfKey>
void reportKeys(const std::vector<std::int64_t>& ways, ValueOfKey valueOfKey, const AddCount& add) {
    for (std::size_t key = 0; key < ways.size(); ++key) {
        if (ways[key] != 0) {
            add(valueOfKey(static_cast<int>(key)), ways[key]);
        }
    }
}

void reportCounts(const std::vector<std::int64_t>& counts, const AddCount& add) {
    reportKeys(
        counts, [](int value) { return value; }, add);
}

// The places [from, to) outside which `ways` holds only zeros.
struct Span {
    int from = 0;
    int to = 0;
};

Span nonZero(const std::int64_t* ways, int size) {
    Span span{0, size};
    while (span.from < size && ways[span.from] == 0) {
        ++span.from;
    }
    while (span.to > span.from && ways[span.to - 1] == 0) {
        --span.to;
    }
    return span;
}

} // namespace

ValueCounter::ValueCounter(const PassPlan& plan, std::vector<int> numbers, int k)
    : m_plan(plan), m_numbers(std::move(numbers)), m_k(k), m_sumCap(k * maxNumber + 1) {}

bool ValueCounter::count(const Check& check, const AddCount& add) {
    const int k = m_k;
    switch (check.kind) {
    case ValueKind::Additive:
        return countAdditive(check, add);
    case ValueKind::OfPosition:
        if (check.p >= k) {
            return false;
        }
        countOfPosition(check, add);
        return true;
    case ValueKind::OfPair:
        if (check.p >= k || check.q >= k || check.p == check.q) {
            return false;
        }
        countOfPair(check, add);
        return true;
    case ValueKind::OfSumShare:
        if (check.p >= k) {
            return false;
        }
        countOfSumShare(check, add);
        return true;
    case ValueKind::OfDigitSum:
    case ValueKind::DistinctDigits:
    case ValueKind::PlayingTens:
    case ValueKind::PairDifferences:
        countByKey(check, add);
        return true;
    case ValueKind::Grouping:
        countGrouping(add);
        return true;
    case ValueKind::SmallestGap:
        countSmallestGap(add);
        return true;
    case ValueKind::GapCount:
        countGapCount(check.parameter, add);
        return true;
    case ValueKind::DivisorPairs:
        countDivisorPairs(add);
        return true;
    }
    return false;
}

// The values that a key built number by number decides: a digit sum, the digits or tens shown, the weighted
// sum behind the pair differences.
void ValueCounter::countByKey(const Check& check, const AddCount& add) const {
    const int k = m_k;
    switch (check.kind) {
    case ValueKind::OfDigitSum: {
        const auto& table = m_plan.tables[check.table];
        const auto ways = subsetsByKey(m_numbers, k, largestDigitSum * k + 1, 0,
                                       [](int key, int n, int) { return key + digitSumOf(n); });
        reportKeys(
            ways, [&](int sum) { return table[sum]; }, add);
        return;
    }
    case ValueKind::DistinctDigits:
    case ValueKind::PlayingTens: {
        const bool digits = check.kind == ValueKind::DistinctDigits;
        const auto ways = subsetsByKey(m_numbers, k, digits ? 1024 : 32, 0, [digits](int key, int n, int) {
            return key | static_cast<int>(digits ? digitMaskOf(n) : 1u << ((n - 1) / 10));
        });
        reportKeys(
            ways, [](int mask) { return std::popcount(static_cast<unsigned>(mask)); }, add);
        return;
    }
    case ValueKind::PairDifferences: {
        // sum(c[j] - c[i]) over pairs = sum of c[place] * (2 place - (k - 1)).
        const int offset = k * k * maxNumber;
        const auto ways = subsetsByKey(m_numbers, k, 2 * offset + 1, offset, [k](int key, int n, int place) {
            return key + n * (2 * place - (k - 1));
        });
        reportKeys(
            ways, [offset](int key) { return key - offset; }, add);
        return;
    }
    default:
        return;
    }
}

bool ValueCounter::countAdditive(const Check& check, const AddCount& add) const {
    std::array<int, maxNumber + 1> weight{};
    int low = 0;
    int high = 0;
    for (const int n : m_numbers) {
        weight[n] = m_plan.additive[static_cast<std::size_t>(n * m_plan.additiveStride + check.column)];
        low = std::min(low, weight[n]);
        high = std::max(high, weight[n]);
    }
    const long long keys = static_cast<long long>(m_k) * (high - low) + 1;
    if (keys > largestKeyRange) {
        return false;
    }
    const int offset = -m_k * low;
    const auto ways = subsetsByKey(m_numbers, m_k, static_cast<int>(keys), offset,
                                   [&weight](int key, int n, int) { return key + weight[n]; });
    // The columns are summed in 16-bit lanes: a sum beyond them wraps as it does there.
    reportKeys(
        ways, [offset](int key) { return static_cast<std::int16_t>(key - offset); }, add);
    return true;
}

// c[p] = n for C(numbers below n, p) * C(numbers above n, k - 1 - p) combinations.
void ValueCounter::countOfPosition(const Check& check, const AddCount& add) const {
    const int m = static_cast<int>(m_numbers.size());
    const auto& table = m_plan.tables[check.table];
    for (int i = 0; i < m; ++i) {
        const std::int64_t ways = binomial(i, check.p) * binomial(m - 1 - i, m_k - 1 - check.p);
        if (ways != 0) {
            add(table[m_numbers[i]], ways);
        }
    }
}

void ValueCounter::countOfPair(const Check& check, const AddCount& add) const {
    const int m = static_cast<int>(m_numbers.size());
    const int low = std::min(check.p, check.q);
    const int high = std::max(check.p, check.q);
    const auto& table = m_plan.pairTables[check.table];
    for (int i = 0; i < m; ++i) {
        const std::int64_t below = binomial(i, low);
        for (int j = i + 1; j < m && below != 0; ++j) {
            const std::int64_t ways =
                below * binomial(j - i - 1, high - low - 1) * binomial(m - 1 - j, m_k - 1 - high);
            if (ways == 0) {
                continue;
            }
            const int a = m_numbers[i];
            const int b = m_numbers[j];
            add(check.p < check.q ? table[a][b] : table[b][a], ways);
        }
    }
}

std::size_t ValueCounter::sumAt(int i, int j, int s) const {
    return (static_cast<std::size_t>(i) * static_cast<std::size_t>(m_k + 1) + static_cast<std::size_t>(j)) *
               static_cast<std::size_t>(m_sumCap) +
           static_cast<std::size_t>(s);
}

const ValueCounter::SumTables& ValueCounter::sumTables() {
    if (!m_sums.before.empty()) {
        return m_sums;
    }
    const int m = static_cast<int>(m_numbers.size());
    m_sums.before.assign(sumAt(m + 1, 0, 0), 0);
    m_sums.after.assign(sumAt(m + 1, 0, 0), 0);
    m_sums.before[sumAt(0, 0, 0)] = 1;
    m_sums.after[sumAt(m, 0, 0)] = 1;
    // Each slice is the one next to it with or without its end number.
    const auto extend = [&](std::vector<std::int64_t>& ways, int from, int to, int n) {
        for (int j = 0; j <= m_k; ++j) {
            for (int s = 0; s < m_sumCap; ++s) {
                const std::int64_t without = ways[sumAt(from, j, s)];
                const std::int64_t with = j > 0 && s >= n ? ways[sumAt(from, j - 1, s - n)] : 0;
                ways[sumAt(to, j, s)] = without + with;
            }
        }
    };
    for (int i = 0; i < m; ++i) {
        extend(m_sums.before, i, i + 1, m_numbers[i]);
        extend(m_sums.after, m - i, m - i - 1, m_numbers[m - 1 - i]);
    }
    return m_sums;
}

// The share of c[p] in the sum needs both at once: count the combinations by the number at p and the sum.
void ValueCounter::countOfSumShare(const Check& check, const AddCount& add) {
    const int p = check.p;
    auto [found, isNew] = m_jointByPlace.try_emplace(p);
    std::vector<std::int64_t>& joint = found->second;
    if (isNew) {
        const SumTables& sums = sumTables();
        joint.assign(static_cast<std::size_t>(maxNumber + 1) * static_cast<std::size_t>(m_sumCap), 0);
        for (int i = 0; i < static_cast<int>(m_numbers.size()); ++i) {
            const int a = m_numbers[i];
            const std::int64_t* below = sums.before.data() + sumAt(i, p, 0);
            const std::int64_t* above = sums.after.data() + sumAt(i + 1, m_k - 1 - p, 0);
            std::int64_t* row =
                joint.data() + static_cast<std::size_t>(a) * static_cast<std::size_t>(m_sumCap);
            const Span reach = nonZero(above, m_sumCap);
            for (int s1 = 0; s1 + a + reach.from < m_sumCap; ++s1) {
                if (below[s1] == 0) {
                    continue;
                }
                for (int s2 = reach.from; s2 < reach.to && s1 + s2 + a < m_sumCap; ++s2) {
                    row[s1 + s2 + a] += below[s1] * above[s2];
                }
            }
        }
    }
    const auto& table = m_plan.tables[check.table];
    for (int a = 1; a <= maxNumber; ++a) {
        for (int total = a; total < m_sumCap; ++total) {
            const std::int64_t ways = joint[static_cast<std::size_t>(a * m_sumCap + total)];
            if (ways != 0) {
                add(table[100 * a / total], ways);
            }
        }
    }
}

// The centre (sum div k + 1) is fixed by the sum; around a given centre the spread is a sum over the numbers
// below it and the numbers from it on, so it is counted centre by centre from the subset sums of both sides.
void ValueCounter::countGrouping(const AddCount& add) {
    const SumTables& sums = sumTables();
    const int m = static_cast<int>(m_numbers.size());
    std::vector<std::int64_t> spreads(static_cast<std::size_t>(2 * m_sumCap), 0);
    int split = 0; // the numbers below the centre
    for (int centre = 1; centre <= (m_sumCap - 1) / m_k + 1; ++centre) {
        while (split < m && m_numbers[split] < centre) {
            ++split;
        }
        for (int below = 0; below <= m_k; ++below) {
            const int above = m_k - below;
            const std::int64_t* low = sums.before.data() + sumAt(split, below, 0);
            const std::int64_t* high = sums.after.data() + sumAt(split, above, 0);
            for (int s1 = 0; s1 < m_sumCap; ++s1) {
                if (low[s1] == 0) {
                    continue;
                }
                for (int total = m_k * (centre - 1); total < m_k * centre; ++total) {
                    const int s2 = total - s1;
                    if (s2 >= 0 && s2 < m_sumCap && high[s2] != 0) {
                        const int spread = centre * below - s1 + s2 - centre * above;
                        spreads[static_cast<std::size_t>(spread)] += low[s1] * high[s2];
                    }
                }
            }
        }
    }
    reportCounts(spreads, add);
}

// The combinations whose neighbours are all at least g apart, less those at least g + 1 apart.
void ValueCounter::countSmallestGap(const AddCount& add) const {
    const int m = static_cast<int>(m_numbers.size());
    const auto spreadOut = [&](int gap) {
        std::vector<std::int64_t> ending(static_cast<std::size_t>(m), 1); // subsets ending at place i
        for (int j = 2; j <= m_k; ++j) {
            std::vector<std::int64_t> next(static_cast<std::size_t>(m), 0);
            std::int64_t reachable = 0; // subsets ending far enough below place i
            int from = 0;
            for (int i = 0; i < m; ++i) {
                for (; from < i && m_numbers[from] <= m_numbers[i] - gap; ++from) {
                    reachable += ending[static_cast<std::size_t>(from)];
                }
                next[static_cast<std::size_t>(i)] = reachable;
            }
            ending = std::move(next);
        }
        std::int64_t total = 0;
        for (const std::int64_t ways : ending) {
            total += ways;
        }
        return total;
    };
    std::int64_t atLeast = spreadOut(1);
    for (int gap = 1; gap <= maxNumber && atLeast != 0; ++gap) {
        const std::int64_t wider = spreadOut(gap + 1);
        if (atLeast != wider) {
            add(gap, atLeast - wider);
        }
        atLeast = wider;
    }
}

// ways[j][c][i]: subsets of j numbers ending at place i with c neighbours exactly `gap` apart.
void ValueCounter::countGapCount(int gap, const AddCount& add) const {
    const int m = static_cast<int>(m_numbers.size());
    const auto at = [&](int j, int c, int i) {
        return (static_cast<std::size_t>(j) * static_cast<std::size_t>(m_k) + static_cast<std::size_t>(c)) *
                   static_cast<std::size_t>(m) +
               static_cast<std::size_t>(i);
    };
    std::vector<std::int64_t> ways(at(m_k + 1, 0, 0), 0);
    for (int i = 0; i < m; ++i) {
        ways[at(1, 0, i)] = 1;
    }
    for (int j = 1; j < m_k; ++j) {
        for (int c = 0; c < j; ++c) {
            for (int i = 0; i < m; ++i) {
                const std::int64_t from = ways[at(j, c, i)];
                for (int next = i + 1; next < m && from != 0; ++next) {
                    ways[at(j + 1, c + (m_numbers[next] - m_numbers[i] == gap ? 1 : 0), next)] += from;
                }
            }
        }
    }
    std::vector<std::int64_t> counts(static_cast<std::size_t>(m_k), 0);
    for (int c = 0; c < m_k; ++c) {
        for (int i = 0; i < m; ++i) {
            counts[static_cast<std::size_t>(c)] += ways[at(m_k, c, i)];
        }
    }
    reportCounts(counts, add);
}

// A number whose double exceeds the largest chosen number divides none of the others: the pairs are those
// among the smaller numbers of a combination plus, for each larger one, its divisors among them. So the
// subsets of the smaller numbers are visited, and the larger numbers counted by how many of them each has.
void ValueCounter::countDivisorPairs(const AddCount& add) const {
    DivisorSearch search;
    const int largest = m_numbers.empty() ? 0 : m_numbers.back();
    for (const int n : m_numbers) {
        (2 * n <= largest ? search.small : search.large).push_back(n);
    }
    search.weight.assign(search.large.size(), 0);
    for (const int b : search.small) {
        auto& multiples = search.multiplesOf.emplace_back();
        for (std::size_t j = 0; j < search.large.size(); ++j) {
            if (b > 1 && search.large[j] % b == 0) {
                multiples.push_back(j);
            }
        }
    }
    search.counts.assign(static_cast<std::size_t>(m_k * m_k + 1), 0);
    visitSmall(search, 0, 0);
    reportCounts(search.counts, add);
}

void ValueCounter::visitSmall(DivisorSearch& search, std::size_t from, int pairs) const {
    countLarge(search, pairs);
    if (static_cast<int>(search.taken.size()) == m_k) {
        return;
    }
    for (std::size_t i = from; i < search.small.size(); ++i) {
        const int b = search.small[i];
        int more = 0;
        for (const int a : search.taken) {
            more += a > 1 && b % a == 0 ? 1 : 0;
        }
        for (const std::size_t j : search.multiplesOf[i]) {
            ++search.weight[j];
        }
        search.taken.push_back(b);
        visitSmall(search, i + 1, pairs + more);
        search.taken.pop_back();
        for (const std::size_t j : search.multiplesOf[i]) {
            --search.weight[j];
        }
    }
}

// The larger numbers that complete the combination, grouped by their divisors among the smaller ones:
// ways[r][w] picks r of them with w divisors in all, C(in group, x) at a time.
void ValueCounter::countLarge(DivisorSearch& search, int pairs) const {
    const int taken = static_cast<int>(search.taken.size());
    const int rest = m_k - taken;
    if (rest <= 1) { // most subsets: nothing or one number to add, read off directly
        if (rest == 0) {
            ++search.counts[static_cast<std::size_t>(pairs)];
        } else {
            for (const int w : search.weight) {
                ++search.counts[static_cast<std::size_t>(pairs + w)];
            }
        }
        return;
    }
    constexpr int most = 8; // k + 1, and more than the divisors a number has among the k taken
    std::array<int, most> inGroup{};
    for (const int w : search.weight) {
        ++inGroup[static_cast<std::size_t>(w)];
    }
    const int top = rest * taken + 1; // the most divisors `rest` numbers have among `taken`
    std::array<std::array<std::int64_t, most * most>, most> ways{};
    ways[0][0] = 1;
    for (int w = 0; w <= taken; ++w) {
        const int size = inGroup[static_cast<std::size_t>(w)];
        for (int r = rest - 1; r >= 0 && size > 0; --r) { // more numbers first: a group joins once
            for (int total = 0; total < top; ++total) {
                const std::int64_t before =
                    ways[static_cast<std::size_t>(r)][static_cast<std::size_t>(total)];
                for (int x = 1; x <= std::min(size, rest - r) && before != 0; ++x) {
                    ways[static_cast<std::size_t>(r + x)][static_cast<std::size_t>(total + x * w)] +=
                        before * binomial(size, x);
                }
            }
        }
    }
    for (int total = 0; total < top; ++total) {
        search.counts[static_cast<std::size_t>(pairs + total)] +=
            ways[static_cast<std::size_t>(rest)][static_cast<std::size_t>(total)];
    }
}

} // namespace quorvex::forecast
