#pragma once

#include <array>
#include <string_view>

// Facts about single lottery numbers that the filters' statistics are built from, for the chart (a stored
// draw) and the forecast (a combination) alike.
namespace quorvex::catalogue {

// The filter's list of primes counts 1 as one of them.
inline constexpr std::array listedPrimes{1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
inline constexpr std::array fibonacciNumbers{1, 2, 3, 5, 8, 13, 21, 34};

// How often `prime` divides n: divide while it divides exactly and n is at least `prime`.
int exponentOf(int n, int prime);

// The two-digit numbers whose tens digit and units digit stand at two different places of the date's
// digits; a 0 in the tens place forms no number, so one-digit numbers never match.
std::array<bool, 100> numbersFormedFrom(std::string_view date);

// The digital roots a row filter (223..245) counts, written as in its name ("1-6-8"); empty for any
// other filter.
std::string_view rowGroupRoots(int filter);
// Whether the digital root of `number` is one of `roots`.
bool inRowGroup(std::string_view roots, int number);

} // namespace quorvex::catalogue
