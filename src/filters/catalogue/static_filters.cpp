#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/family.h"
#include "filters/catalogue/number_facts.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The statistics that look at one draw alone: its numbers and, for filter 5, its date.
namespace quorvex::catalogue {
namespace {

// One stored draw as these statistics read it. None of them depends on the order of drawing, so the
// ranked numbers serve for all.
struct DrawView {
    std::span<const std::uint8_t> numbers; // ascending
    std::string_view date;                 // as the table holds it
};

using Statistic = int (*)(const DrawView&);

int largest(const DrawView& draw) {
    return draw.numbers.back();
}
int smallest(const DrawView& draw) {
    return draw.numbers.front();
}
int largestMinusSmallest(const DrawView& draw) {
    return largest(draw) - smallest(draw);
}

int lastDigitSum(const DrawView& draw) {
    int sum = 0;
    for (const int n : draw.numbers) {
        sum += n % 10;
    }
    return sum;
}

int evenCount(const DrawView& draw) {
    return static_cast<int>(std::ranges::count_if(draw.numbers, [](int n) { return n % 2 == 0; }));
}

// The exponents of `prime` in the draw's numbers, added up (8, 12, 3 hold 3 + 2 + 0 factors 2).
int factorCount(const DrawView& draw, int prime) {
    int count = 0;
    for (const int n : draw.numbers) {
        count += exponentOf(n, prime);
    }
    return count;
}

// The decimal texts of the numbers joined into one string.
std::string joinedTexts(const DrawView& draw) {
    std::string text;
    for (const int n : draw.numbers) {
        text += std::to_string(n);
    }
    return text;
}

int distinctDigits(const DrawView& draw) {
    std::array<bool, 10> seen{};
    for (const char c : joinedTexts(draw)) {
        seen[c - '0'] = true;
    }
    return static_cast<int>(std::ranges::count(seen, true));
}

// Over ascending numbers the smallest gap of any pair is the smallest gap of neighbours. 50 is the start
// value, above any gap of the supported lotteries.
int smallestDifference(const DrawView& draw) {
    int smallestGap = 50;
    for (std::size_t k = 1; k < draw.numbers.size(); ++k) {
        smallestGap = std::min(smallestGap, draw.numbers[k] - draw.numbers[k - 1]);
    }
    return smallestGap;
}

bool isAnyOf(int n, std::span<const int> members) {
    return std::ranges::find(members, n) != members.end();
}

int countMembers(const DrawView& draw, std::span<const int> members) {
    return static_cast<int>(std::ranges::count_if(draw.numbers, [&](int n) { return isAnyOf(n, members); }));
}

// Ordered pairs (n, m) of the draw with 1 < m < n and m dividing n.
int divisorPairs(const DrawView& draw) {
    int pairs = 0;
    for (const int n : draw.numbers) {
        for (const int m : draw.numbers) {
            pairs += m > 1 && m < n && n % m == 0;
        }
    }
    return pairs;
}

// Only neighbours of the ascending draw are compared: 1, 3, 5 has two gaps of 2, 1, 2, 3 none.
int neighboursAt(const DrawView& draw, int distance) {
    int count = 0;
    for (std::size_t k = 1; k < draw.numbers.size(); ++k) {
        count += draw.numbers[k] - draw.numbers[k - 1] == distance;
    }
    return count;
}

// The groups 1-10, 11-20, 21-30, 31-40, 41-50 that hold a number; 10, 20, ... close their group.
int playingTens(const DrawView& draw) {
    std::array<bool, 5> plays{};
    for (const int n : draw.numbers) {
        plays[std::clamp((n - 1) / 10, 0, 4)] = true;
    }
    return static_cast<int>(std::ranges::count(plays, true));
}

// Every occurrence counts: 33 gives 2 for the set "03689".
int digitsFrom(const DrawView& draw, std::string_view set) {
    return static_cast<int>(std::ranges::count_if(
        joinedTexts(draw), [&](char c) { return set.find(c) != std::string_view::npos; }));
}

int dateNumbers(const DrawView& draw) {
    const std::array<bool, 100> formed = numbersFormedFrom(draw.date);
    return static_cast<int>(std::ranges::count_if(draw.numbers, [&](int n) { return n < 100 && formed[n]; }));
}

struct StaticFilter {
    int number;
    Statistic statistic;
};

constexpr std::array<StaticFilter, 24> staticFilters{{
    {1, largest},
    {2, smallest},
    {3, largestMinusSmallest},
    {4, lastDigitSum},
    {5, dateNumbers},
    {6, evenCount},
    {7, [](const DrawView& draw) { return factorCount(draw, 17); }},
    {8, [](const DrawView& draw) { return factorCount(draw, 19); }},
    {9, distinctDigits},
    {10, smallestDifference},
    {11, [](const DrawView& draw) { return countMembers(draw, listedPrimes); }},
    {12, [](const DrawView& draw) { return factorCount(draw, 2); }},
    {13, [](const DrawView& draw) { return factorCount(draw, 3); }},
    {14, [](const DrawView& draw) { return factorCount(draw, 5); }},
    {15, divisorPairs},
    {16, [](const DrawView& draw) { return factorCount(draw, 7); }},
    {17, [](const DrawView& draw) { return factorCount(draw, 11); }},
    {18, [](const DrawView& draw) { return factorCount(draw, 13); }},
    {19, [](const DrawView& draw) { return neighboursAt(draw, 1); }},
    {20, [](const DrawView& draw) { return neighboursAt(draw, 2); }},
    {21, playingTens},
    {22, [](const DrawView& draw) { return digitsFrom(draw, "03689"); }},
    {23, [](const DrawView& draw) { return digitsFrom(draw, "1457"); }},
    {24, [](const DrawView& draw) { return countMembers(draw, fibonacciNumbers); }},
}};

} // namespace

std::optional<FamilyResult> staticFilter(int filter, const FilterContext& context) {
    const auto entry = std::ranges::find(staticFilters, filter, &StaticFilter::number);
    if (entry == staticFilters.end()) {
        return std::nullopt;
    }
    FamilyResult result;
    result.values.reserve(context.draws.drawsStored);
    for (int row = 1; row <= context.draws.drawsStored; ++row) {
        result.values.push_back(entry->statistic({rankedDraw(context, row), drawDate(context, row)}));
    }
    result.foot = texts::findFilterText(filter)->foot;
    return result;
}

} // namespace quorvex::catalogue
