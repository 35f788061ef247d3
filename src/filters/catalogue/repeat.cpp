#include "filters/catalogue/family.h"

#include "filters/catalogue/draw_inputs.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <array>
#include <vector>

// How many numbers of a draw already came out in a fixed window of earlier draws.
namespace quorvex::catalogue {
namespace {

// The runs N-1..N-D and the triples warn, each in its own words, when the table is too short for them.
enum class ShortTableWarning { None, Run, Triple };

struct RepeatWindow {
    int filter;
    std::array<int, 10> lags; // how many draws back each draw of the window lies; 0 ends the list
    int skippedDraws;         // the triples leave their leading draws unmarked in the number line
    ShortTableWarning warning;
};

constexpr RepeatWindow repeatWindows[] = {
    {175, {1}, 1, ShortTableWarning::None},
    {176, {2}, 2, ShortTableWarning::None},
    {177, {3}, 3, ShortTableWarning::None},
    {178, {4}, 4, ShortTableWarning::None},
    {179, {1, 2}, 2, ShortTableWarning::None},
    {180, {1, 3}, 3, ShortTableWarning::None},
    {181, {1, 4}, 4, ShortTableWarning::None},
    {182, {2, 3}, 3, ShortTableWarning::None},
    {183, {2, 4}, 4, ShortTableWarning::None},
    {184, {3, 4}, 4, ShortTableWarning::None},
    {185, {1, 2, 3}, 3, ShortTableWarning::Run},
    {186, {1, 2, 3, 4}, 4, ShortTableWarning::Run},
    {187, {1, 2, 3, 4, 5}, 5, ShortTableWarning::Run},
    {188, {1, 2, 3, 4, 5, 6}, 6, ShortTableWarning::Run},
    {189, {1, 2, 3, 4, 5, 6, 7}, 7, ShortTableWarning::Run},
    {190, {1, 2, 3, 4, 5, 6, 7, 8}, 8, ShortTableWarning::Run},
    {191, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, ShortTableWarning::Run},
    {192, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, ShortTableWarning::Run},
    {193, {2, 3, 4}, 0, ShortTableWarning::Triple},
    {194, {3, 4, 5}, 0, ShortTableWarning::Triple},
    {195, {4, 5, 6}, 0, ShortTableWarning::Triple},
    {196, {5, 6, 7}, 0, ShortTableWarning::Triple},
    {197, {6, 7, 8}, 0, ShortTableWarning::Triple},
    {198, {7, 8, 9}, 0, ShortTableWarning::Triple},
};

const RepeatWindow* findRepeatWindow(int filter) {
    const auto found = std::ranges::find(repeatWindows, filter, &RepeatWindow::filter);
    return found == std::ranges::end(repeatWindows) ? nullptr : &*found;
}

// The largest lag: draws 1..depth have no full window.
int depthOf(const RepeatWindow& window) {
    return *std::ranges::max_element(window.lags);
}

// The numbers of draw `row` that came out in at least one draw of the window before it. A number that
// several window draws share counts once, so the value never exceeds numbersPerDraw.
int repeatCount(const FilterContext& context, const RepeatWindow& window, int row) {
    std::vector<int> earlier;
    for (const int lag : window.lags) {
        if (lag != 0) {
            const std::vector<int> numbers = drawNumbers(context, row - lag);
            earlier.insert(earlier.end(), numbers.begin(), numbers.end());
        }
    }
    return static_cast<int>(std::ranges::count_if(drawNumbers(context, row), [&](int number) {
        return std::ranges::find(earlier, number) != earlier.end();
    }));
}

std::optional<LocalizedText> shortTableMessage(ShortTableWarning warning) {
    switch (warning) {
    case ShortTableWarning::Run:
        return texts::shortTableRunWarning();
    case ShortTableWarning::Triple:
        return texts::shortTableTripleWarning();
    case ShortTableWarning::None:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<FamilyResult> repeatFilter(int filter, const FilterContext& context) {
    const RepeatWindow* window = findRepeatWindow(filter);
    if (window == nullptr) {
        return std::nullopt;
    }
    const int depth = depthOf(*window);
    const int drawsStored = context.draws.drawsStored;
    FamilyResult result;
    result.values.assign(drawsStored, 0);
    for (int row = depth + 1; row <= drawsStored; ++row) {
        result.values[row - 1] = repeatCount(context, *window, row);
    }
    // Draws without a full window are neither counted nor, for the triples, marked in the number line.
    result.firstCounted = depth + 1;
    result.skippedDraws = window->skippedDraws;
    result.foot = texts::findFilterText(filter)->foot;
    if (drawsStored < depth + 1) {
        result.message = shortTableMessage(window->warning);
    }
    return result;
}

} // namespace quorvex::catalogue
