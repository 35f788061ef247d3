#pragma once

#include "filters/filter_statistics.h"

#include <span>
#include <string>
#include <vector>

// Small readers every family shares: a stored draw's numbers in table order or ranked, its date text,
// the digit reduction r.
namespace quorvex::catalogue {

// The numbers of draw-table row `row` (1-based) in the order stored.
std::vector<int> drawNumbers(const FilterContext& context, int row);
// The numbers of draw-table row `row` sorted ascending.
std::span<const std::uint8_t> rankedDraw(const FilterContext& context, int row);
// The date of draw-table row `row` as the grid shows it (the system's short date format): the date filters
// read its digits.
std::string drawDate(const FilterContext& context, int row);

// Reduction into 1..m: x when 1 <= x <= m, otherwise x mod m with 0 read as m (m = 9: the digital root).
int reduceInto(int x, int m);
// The digits '0'..'9' of a text, each once, in order of first appearance.
std::string distinctDigits(std::string_view text);
// The sum of the digits '0'..'9' of a text (separators skipped).
int digitSum(std::string_view text);

} // namespace quorvex::catalogue
