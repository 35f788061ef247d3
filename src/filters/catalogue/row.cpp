#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/family.h"
#include "filters/catalogue/number_facts.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <string_view>

// The row filters: the numbers 1..N fall into nine rows by their digital root; each filter counts the
// numbers of a draw that lie in its group of rows.
namespace quorvex::catalogue {
namespace {

std::vector<int> groupCounts(const FilterContext& context, std::string_view roots) {
    std::vector<int> values(context.draws.drawsStored);
    for (int row = 1; row <= context.draws.drawsStored; ++row) {
        values[row - 1] = static_cast<int>(std::ranges::count_if(
            rankedDraw(context, row), [roots](int number) { return inRowGroup(roots, number); }));
    }
    return values;
}

} // namespace

std::optional<FamilyResult> rowFilter(int filter, const FilterContext& context) {
    const std::string_view roots = rowGroupRoots(filter);
    if (roots.empty()) {
        return std::nullopt;
    }
    FamilyResult result;
    result.values = groupCounts(context, roots);
    result.foot = texts::findFilterText(filter)->foot;
    return result;
}

} // namespace quorvex::catalogue
