/*
 * Judges a filter's value for each stored draw and turns the outcome into hit marks, number
 * colours and a count of passed draws. summarizeHits picks the miss rule by the filter's kind and
 * covers at most the first 50 draws, while countHits goes through the whole series it is given.
 */
#include "filters/hit_summary.h"

#include "filters/registry.h"

#include <algorithm>

namespace quorvex {
namespace {

bool twoConditionMiss(Condition condition, int value) {
    if (value == 2) {
        return false;
    }
    // Only these two pairs miss; under the other conditions, None included, no value does.
    return (condition == Condition::Equal && value == 0) || (condition == Condition::NotEqual && value == 1);
}

bool fourConditionMiss(Condition condition, int value, int base, int band) {
    return condition != Condition::None && !meetsCondition(condition, value, base, band);
}

} // namespace

void HitTable::fill(char mark) {
    for (Row& row : m_rows) {
        row.fill(mark);
    }
}

std::string HitTable::text(int filterRow, int count) const {
    const Row& marks = row(filterRow);
    return std::string(marks.begin(), marks.begin() + std::min(count, numberLineLength));
}

HitSummary summarizeHits(int filterNumber, Condition condition, int base, int band,
                         std::span<const int> series, int skippedDraws) {
    HitSummary summary;
    summary.popadaniya.fill('1');
    const FilterInfo* filter = findFilter(filterNumber);
    const int stored = std::min<int>(static_cast<int>(series.size()), numberLineLength);
    // Without a registered filter the loop does not run, so every mark stays '1'.
    for (int draw = 1; draw <= stored && filter != nullptr; ++draw) {
        const int value = series[draw - 1];
        const bool miss =
            filter->kind == FilterKind::TwoCondition
                ? twoConditionMiss(condition, value)
                : fourConditionMiss(condition, value, base, condition == Condition::Equal ? band : 0);
        if (miss) {
            summary.popadaniya[draw - 1] = '0';
        }
    }
    // Counts down from 50: with 30 stored draws and 4 misses, 20 grey and 4 red numbers leave 26.
    summary.passedDraws = numberLineLength;
    for (int number = 1; number <= numberLineLength; ++number) {
        NumberColour& colour = summary.numberLine[number - 1];
        colour = number <= stored ? NumberColour::Lime : NumberColour::Grey;
        if (number <= stored && summary.popadaniya[number - 1] == '0') {
            colour = NumberColour::Red;
        }
        if (colour != NumberColour::Lime) {
            --summary.passedDraws;
        }
    }
    // Runs after the count, so the navy colour changes neither passedDraws nor the marks.
    for (int number = 1; number <= std::min(skippedDraws, numberLineLength); ++number) {
        summary.numberLine[number - 1] = NumberColour::Navy;
    }
    return summary;
}

int countHits(std::span<const int> series, Condition condition, int base, int band) {
    return static_cast<int>(std::ranges::count_if(
        series, [&](int value) { return meetsCondition(condition, value, base, band); }));
}

} // namespace quorvex
