#include "filters/catalogue/family.h"

#include "filters/catalogue/draw_inputs.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

// Gaps inside one ranked draw: between two positions, between all neighbours, and of one position from
// its recent average.
namespace quorvex::catalogue {
namespace {

// Positions are counted from 1, the smallest number of the draw first.
struct PositionPair {
    int filter;
    int lower;
    int upper;
};

constexpr PositionPair positionPairs[] = {
    {246, 1, 2}, {247, 1, 3}, {248, 1, 4}, {249, 1, 5}, {250, 1, 6}, {251, 2, 3}, {252, 2, 4}, {253, 2, 5},
    {254, 2, 6}, {255, 3, 4}, {256, 3, 5}, {257, 3, 6}, {258, 4, 5}, {259, 4, 6}, {260, 5, 6},
};

constexpr int neighbourGapsFilter = 261;
constexpr int firstAverageFilter = 262; // position 1; 263..267 take positions 2..6
constexpr int lastAverageFilter = 267;

// The average runs over the draw and the six before it, but only draws after the tenth get a value.
constexpr int averageWindow = 7;
constexpr int averageLeadingZeros = 10;

int rankedAt(const FilterContext& context, int row, int position) {
    return rankedDraw(context, row)[position - 1];
}

std::vector<int> valuesPerDraw(const FilterContext& context, int firstValued,
                               const std::function<int(int)>& value) {
    std::vector<int> values(context.draws.drawsStored, 0);
    for (int row = firstValued; row <= context.draws.drawsStored; ++row) {
        values[row - 1] = value(row);
    }
    return values;
}

int neighbourGapSum(const FilterContext& context, int row) {
    int sum = 0;
    for (int position = 2; position <= context.numbersPerDraw; ++position) {
        sum += rankedAt(context, row, position) - rankedAt(context, row, position - 1);
    }
    return sum;
}

int distanceFromAverage(const FilterContext& context, int row, int position) {
    int sum = 0;
    for (int earlier = row - averageWindow + 1; earlier <= row; ++earlier) {
        sum += rankedAt(context, earlier, position);
    }
    return std::abs(sum / averageWindow - rankedAt(context, row, position));
}

std::optional<std::vector<int>> differenceValues(int filter, const FilterContext& context) {
    const auto pair = std::ranges::find(positionPairs, filter, &PositionPair::filter);
    if (pair != std::ranges::end(positionPairs)) {
        if (pair->upper > context.numbersPerDraw) {
            return std::nullopt;
        }
        return valuesPerDraw(context, 1, [&](int row) {
            return rankedAt(context, row, pair->upper) - rankedAt(context, row, pair->lower);
        });
    }
    if (filter == neighbourGapsFilter) {
        return valuesPerDraw(context, 1, [&](int row) { return neighbourGapSum(context, row); });
    }
    if (filter >= firstAverageFilter && filter <= lastAverageFilter) {
        const int position = filter - firstAverageFilter + 1;
        if (position > context.numbersPerDraw) {
            return std::nullopt;
        }
        return valuesPerDraw(context, averageLeadingZeros + 1,
                             [&](int row) { return distanceFromAverage(context, row, position); });
    }
    return std::nullopt;
}

} // namespace

// Every draw is counted, the leading zeros of the averages included.
std::optional<FamilyResult> differenceFilter(int filter, const FilterContext& context) {
    auto values = differenceValues(filter, context);
    if (!values) {
        return std::nullopt;
    }
    FamilyResult result;
    result.values = std::move(*values);
    result.foot = texts::findFilterText(filter)->foot;
    return result;
}

} // namespace quorvex::catalogue
