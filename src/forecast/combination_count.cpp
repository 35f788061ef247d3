/*
 * Computes a binomial coefficient in 32-bit arithmetic by shrinking the factors of the fraction
 * before multiplying them, with every product checked for overflow.
 */
#include "forecast/combination_count.h"

#include <stdexcept>
#include <vector>

namespace quorvex {
namespace {

std::int32_t checkedProduct(const std::vector<std::int32_t>& factors) {
    std::int32_t product = 1;
    for (const std::int32_t factor : factors) {
        if (__builtin_mul_overflow(product, factor, &product)) {
            throw std::overflow_error("combination count leaves the 32-bit range");
        }
    }
    return product;
}

} // namespace

std::int32_t combinationsOf(std::uint8_t from, std::uint8_t taken, std::uint8_t numbersPerDraw) {
    if (numbersPerDraw == 0) {
        return 0;
    }
    std::vector<std::int32_t> numerators;
    std::vector<std::int32_t> denominators;
    for (int i = 1; i <= taken; ++i) {
        numerators.push_back(from - taken + i);
        denominators.push_back(i);
    }
    // Each step divides one numerator and one denominator by the same number, so the quotient
    // stays exact. For C(49, 6), 44..49 over 1..6 shrinks to 11 * 1 * 23 * 47 * 24 * 49 = 13983816
    // over 1; the uncancelled product would exceed 32 bits.
    for (std::int32_t divisor = 2; divisor <= taken; ++divisor) {
        for (std::int32_t& numerator : numerators) {
            for (std::int32_t& denominator : denominators) {
                if (numerator % divisor == 0 && denominator % divisor == 0) {
                    numerator /= divisor;
                    denominator /= divisor;
                }
            }
        }
    }
    return checkedProduct(numerators) / checkedProduct(denominators);
}

} // namespace quorvex
