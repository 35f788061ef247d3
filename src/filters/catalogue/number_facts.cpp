/*
 * Supplies the date, digital-root and factor tests the filter statistics use, as functions that
 * depend on their arguments and a constant table alone.
 */
#include "filters/catalogue/number_facts.h"

#include "filters/catalogue/draw_inputs.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace quorvex::catalogue {
namespace {

struct RowGroup {
    int filter;
    std::string_view roots;
};
constexpr RowGroup rowGroups[] = {
    {223, "1-6-8"},     {224, "3-5-7"},     {225, "2-4-9"},     {226, "2-7-9"},   {227, "4-6-8"},
    {228, "1-3-5"},     {229, "2-4-6"},     {230, "1-3-8"},     {231, "5-7-9"},   {232, "1-3-4-5-7"},
    {233, "1-3-6-7-9"}, {234, "1-2-4-7-8"}, {235, "1-5-7-8"},   {236, "2-3-6-9"}, {237, "1-3-4-5-7-8"},
    {238, "4-5-7-8"},   {239, "3-6-9"},     {240, "1-3-4"},     {241, "3-7-9"},   {242, "1-4-7"},
    {243, "2-5-8"},     {244, "1-5-9"},     {245, "1-3-5-7-9"},
};

} // namespace

// `prime` must be at least 2: with 1 the division never shrinks n and the loop does not end. For n
// = 12 and 2 it goes 12, 6, 3 and returns 2; n = 0 stops at once and gives 0.
int exponentOf(int n, int prime) {
    int count = 0;
    while (n >= prime && n % prime == 0) {
        n /= prime;
        ++count;
    }
    return count;
}

std::array<bool, 100> numbersFormedFrom(std::string_view date) {
    std::string digits;
    std::ranges::copy_if(date, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    std::array<bool, 100> formed{};
    for (std::size_t tens = 0; tens < digits.size(); ++tens) {
        for (std::size_t units = 0; units < digits.size(); ++units) {
            // Places are compared, not digit values, so a date with two 1s forms 11 and one with a
            // single 1 does not.
            if (tens != units && digits[tens] != '0') {
                formed[(digits[tens] - '0') * 10 + (digits[units] - '0')] = true;
            }
        }
    }
    return formed;
}

std::string_view rowGroupRoots(int filter) {
    const auto group = std::ranges::find(rowGroups, filter, &RowGroup::filter);
    return group == std::ranges::end(rowGroups) ? std::string_view{} : group->roots;
}

// A text search is enough because a root is one digit: root 6 is found in "1-6-8", and the hyphens
// match no digit. Empty `roots` give false.
bool inRowGroup(std::string_view roots, int number) {
    return roots.find(static_cast<char>('0' + reduceInto(number, 9))) != std::string_view::npos;
}

} // namespace quorvex::catalogue
