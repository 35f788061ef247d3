#pragma once

#include <cstdint>
#include <span>

namespace quorvex {

// C(n, k) in 64 bits; 0 when n < k.
inline std::int64_t binomial(int n, int k) {
    if (k < 0 || n < k) {
        return 0;
    }
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

// Steps an ascending combination of `numbers.size()` numbers out of 1..n to the next one in lexicographic
// order (the order of the start array); false, leaving it as it is, after the last one.
inline bool nextCombination(std::span<std::uint8_t> numbers, int n) {
    const int k = static_cast<int>(numbers.size());
    int position = k - 1;
    while (position >= 0 && numbers[position] == n - (k - 1 - position)) {
        --position;
    }
    if (position < 0) {
        return false;
    }
    ++numbers[position];
    for (int i = position + 1; i < k; ++i) {
        numbers[i] = static_cast<std::uint8_t>(numbers[i - 1] + 1);
    }
    return true;
}

// Calls `visit(index, numbers)` for every combination of `k` numbers out of 1..n in that order, index from 0.
template <class Visit> void forEachCombination(int n, int k, Visit&& visit) {
    if (k < 1 || k > 6 || n < k) {
        return;
    }
    std::uint8_t numbers[6];
    for (int i = 0; i < k; ++i) {
        numbers[i] = static_cast<std::uint8_t>(i + 1);
    }
    const std::span<std::uint8_t> combination(numbers, static_cast<std::size_t>(k));
    std::int64_t index = 0;
    do {
        visit(index++, std::span<const std::uint8_t>(combination));
    } while (nextCombination(combination, n));
}

// The index of an ascending combination in that order.
inline std::int64_t combinationIndex(std::span<const std::uint8_t> numbers, int n) {
    const int k = static_cast<int>(numbers.size());
    std::int64_t index = 0;
    int previous = 0;
    for (int i = 0; i < k; ++i) {
        for (int value = previous + 1; value < numbers[i]; ++value) {
            index += binomial(n - value, k - 1 - i);
        }
        previous = numbers[i];
    }
    return index;
}

} // namespace quorvex
