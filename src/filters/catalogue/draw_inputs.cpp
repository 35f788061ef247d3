/*
 * Reads single stored draws out of the context and reduces digits for the filter families. Rows
 * count from 1 and must lie within the stored draws.
 */
#include "filters/catalogue/draw_inputs.h"

namespace quorvex::catalogue {

std::vector<int> drawNumbers(const FilterContext& context, int row) {
    const auto numbers = drawnNumbers(context.draws.draw(row), context.numbersPerDraw);
    return {numbers.begin(), numbers.end()};
}

std::span<const std::uint8_t> rankedDraw(const FilterContext& context, int row) {
    const RankedDraw& ranked = context.draws.rankedDraws[row - 1];
    // The span points into the context's table and copies nothing, so it must not outlive that
    // table.
    return {ranked.data(), static_cast<std::size_t>(context.numbersPerDraw)};
}

std::string drawDate(const FilterContext& context, int row) {
    return context.dateFormat.format(context.draws.draw(row).date);
}

int reduceInto(int x, int m) {
    if (x >= 1 && x <= m) {
        return x;
    }
    // With m = 7, 15 gives 1, while 14 and 0 give 7. m must not be 0.
    const int rest = x % m;
    return rest == 0 ? m : rest;
}

std::string distinctDigits(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        // "20.03.2010" gives "2031".
        if (c >= '0' && c <= '9' && digits.find(c) == std::string::npos) {
            digits.push_back(c);
        }
    }
    return digits;
}

int digitSum(std::string_view text) {
    int sum = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            sum += c - '0';
        }
    }
    return sum;
}

} // namespace quorvex::catalogue
