#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/family.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <string_view>

// The row filters: the numbers 1..N fall into nine rows by their digital root; each filter counts the
// numbers of a draw that lie in its group of rows.
namespace quorvex::catalogue {
namespace {

constexpr int digitalRootBase = 9;

struct RowGroup {
    int filter;
    std::string_view roots; // the digital roots of the group, written as in the filter's name
};
constexpr RowGroup rowGroups[] = {
    {223, "1-6-8"},     {224, "3-5-7"},     {225, "2-4-9"},     {226, "2-7-9"},   {227, "4-6-8"},
    {228, "1-3-5"},     {229, "2-4-6"},     {230, "1-3-8"},     {231, "5-7-9"},   {232, "1-3-4-5-7"},
    {233, "1-3-6-7-9"}, {234, "1-2-4-7-8"}, {235, "1-5-7-8"},   {236, "2-3-6-9"}, {237, "1-3-4-5-7-8"},
    {238, "4-5-7-8"},   {239, "3-6-9"},     {240, "1-3-4"},     {241, "3-7-9"},   {242, "1-4-7"},
    {243, "2-5-8"},     {244, "1-5-9"},     {245, "1-3-5-7-9"},
};

bool inGroup(const RowGroup& group, int number) {
    const char root = static_cast<char>('0' + reduceInto(number, digitalRootBase));
    return group.roots.find(root) != std::string_view::npos;
}

std::vector<int> groupCounts(const FilterContext& context, const RowGroup& group) {
    std::vector<int> values(context.draws.kolTirazzey);
    for (int row = 1; row <= context.draws.kolTirazzey; ++row) {
        values[row - 1] = static_cast<int>(std::ranges::count_if(
            rankedDraw(context, row), [&group](int number) { return inGroup(group, number); }));
    }
    return values;
}

} // namespace

std::optional<FamilyResult> rowFilter(int filter, const FilterTable&, const FilterContext& context) {
    const auto group = std::ranges::find(rowGroups, filter, &RowGroup::filter);
    if (group == std::ranges::end(rowGroups)) {
        return std::nullopt;
    }
    FamilyResult result;
    result.values = groupCounts(context, *group);
    result.foot = texts::findFilterText(filter)->foot;
    return result;
}

} // namespace quorvex::catalogue
