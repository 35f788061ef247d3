#include "draws/sun_day.h"
#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/family.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>

// The filters that reduce a whole draw to one sum: of its numbers, of their differences, of their digits,
// the digit sum reduced by a modulus taken from the draw date, and the spread around the average.
namespace quorvex::catalogue {
namespace {

// One stored draw as these sums read it. None of them depends on the order of drawing.
struct DrawView {
    std::span<const std::uint8_t> numbers; // ascending
    std::string_view date;                 // as the table holds it, in the system's short date format
    const DateFormat& dateFormat;
};

using Statistic = int (*)(const DrawView&);

int numberSum(const DrawView& draw) {
    return std::accumulate(draw.numbers.begin(), draw.numbers.end(), 0);
}

int differenceSum(const DrawView& draw) {
    int sum = 0;
    for (std::size_t first = 0; first < draw.numbers.size(); ++first) {
        for (std::size_t later = first + 1; later < draw.numbers.size(); ++later) {
            sum += draw.numbers[later] - draw.numbers[first];
        }
    }
    return sum;
}

// The decimal digits of all numbers added up.
int numbersDigitSum(const DrawView& draw) {
    int sum = 0;
    for (int n : draw.numbers) {
        for (; n > 0; n /= 10) {
            sum += n % 10;
        }
    }
    return sum;
}

// A date text without a digit gives no modulus; its draw keeps the value 0 instead of a division by zero.
int digitSumByDateDigits(const DrawView& draw) {
    const int modulus = digitSum(draw.date);
    return modulus > 0 ? reduceInto(numbersDigitSum(draw), modulus) : 0;
}

// The modulus is the sun-day number brought into 1..7, where a sun-day 0 counts as 7. A date the system
// format cannot read leaves the draw at 0.
int digitSumBySunDay(const DrawView& draw) {
    const auto date = draw.dateFormat.parse(draw.date);
    if (!date) {
        return 0;
    }
    return reduceInto(numbersDigitSum(draw), reduceInto(sunDayNumber(*date), 7));
}

// The deviations are measured from the truncated average plus one, not from the plain average.
int grouping(const DrawView& draw) {
    const int centre = numberSum(draw) / static_cast<int>(draw.numbers.size()) + 1;
    int sum = 0;
    for (const int n : draw.numbers) {
        sum += std::abs(centre - n);
    }
    return sum;
}

struct ArithmeticFilter {
    int number;
    Statistic statistic;
};

constexpr std::array<ArithmeticFilter, 6> arithmeticFilters{{
    {288, numberSum},
    {289, differenceSum},
    {290, numbersDigitSum},
    {291, digitSumByDateDigits},
    {292, digitSumBySunDay},
    {293, grouping},
}};

} // namespace

std::optional<FamilyResult> arithmeticFilter(int filter, const FilterContext& context) {
    const auto entry = std::ranges::find(arithmeticFilters, filter, &ArithmeticFilter::number);
    if (entry == arithmeticFilters.end()) {
        return std::nullopt;
    }
    FamilyResult result;
    result.values.reserve(context.draws.drawsStored);
    for (int row = 1; row <= context.draws.drawsStored; ++row) {
        result.values.push_back(
            entry->statistic({rankedDraw(context, row), drawDate(context, row), context.dateFormat}));
    }
    result.foot = texts::findFilterText(filter)->foot;
    return result;
}

} // namespace quorvex::catalogue
