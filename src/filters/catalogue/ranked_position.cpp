#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/family.h"
#include "filters/registry.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <utility>

// The filters of the six ranked-position sheets: the number at a position of the sorted draw, that number
// against the date, against a number of an earlier draw, and all numbers against the date.
namespace quorvex::catalogue {
namespace {

constexpr int digitalRootBase = 9;
constexpr int dateAndNumbersFilter = 200;

// The filters of one ranked position whose parameter is the position alone.
struct PositionFilters {
    int position;
    int valueFilter; // the number at the position; 0 where the sheet has none
    int dateFilter;  // the number at the position against the date, both reduced mod 9
};
constexpr PositionFilters positionSheets[] = {
    {1, 0, 31}, {2, 55, 56}, {3, 79, 80}, {4, 103, 104}, {5, 127, 128}, {6, 0, 199},
};

// Ranked position k of draw N against place j (table order) of draw N-d.
struct EarlierDrawCell {
    int position;
    int distance;
    int place;
};

// The cell of an earlier-draw filter, read from its code "p d j f", which follows its button.
std::optional<EarlierDrawCell> earlierDrawCell(int filter) {
    const FilterInfo* info = findFilter(filter);
    if (info == nullptr || info->forecastCode.size() != 4) {
        return std::nullopt;
    }
    const auto digit = [code = info->forecastCode](std::size_t index) { return code[index] - '0'; };
    const EarlierDrawCell cell{digit(0), digit(1), digit(2)};
    const bool sound = cell.position >= 1 && cell.position <= 6 && cell.distance >= 1 && cell.distance <= 4 &&
                       cell.place >= 1 && cell.place <= 6;
    return sound ? std::optional(cell) : std::nullopt;
}

int dateRoot(const FilterContext& context, int row) {
    return reduceInto(digitSum(drawDate(context, row)), digitalRootBase);
}

int numberAtPosition(const FilterContext& context, int row, int position) {
    return rankedDraw(context, row)[position - 1];
}

std::vector<int> positionValues(const FilterContext& context, int position) {
    std::vector<int> values(context.draws.drawsStored);
    for (int row = 1; row <= context.draws.drawsStored; ++row) {
        values[row - 1] = numberAtPosition(context, row, position);
    }
    return values;
}

std::vector<int> positionDateValues(const FilterContext& context, int position) {
    std::vector<int> values(context.draws.drawsStored);
    for (int row = 1; row <= context.draws.drawsStored; ++row) {
        const int root = reduceInto(numberAtPosition(context, row, position), digitalRootBase);
        values[row - 1] = root == dateRoot(context, row) ? 1 : 0;
    }
    return values;
}

// Draws 1..d have no draw d rows earlier and keep the value 0.
std::vector<int> earlierDrawValues(const FilterContext& context, const EarlierDrawCell& cell) {
    std::vector<int> values(context.draws.drawsStored);
    for (int row = cell.distance + 1; row <= context.draws.drawsStored; ++row) {
        const int earlier = drawNumbers(context, row - cell.distance)[cell.place - 1];
        values[row - 1] = numberAtPosition(context, row, cell.position) == earlier ? 1 : 0;
    }
    return values;
}

std::vector<int> dateAndNumbersValues(const FilterContext& context) {
    std::vector<int> values(context.draws.drawsStored);
    for (int row = 1; row <= context.draws.drawsStored; ++row) {
        const int root = dateRoot(context, row);
        values[row - 1] =
            static_cast<int>(std::ranges::count_if(rankedDraw(context, row), [root](int number) {
                return reduceInto(number, digitalRootBase) == root;
            }));
    }
    return values;
}

FamilyResult countedResult(int filter, std::vector<int> values) {
    FamilyResult result;
    result.values = std::move(values);
    result.foot = texts::findFilterText(filter)->foot;
    return result;
}

// A yes/no filter whose first `skipped` draws have no value: they are neither counted nor plotted, and
// with "<>" they count as hits.
FamilyResult yesNoResult(int filter, std::vector<int> values, int skipped) {
    FamilyResult result = countedResult(filter, std::move(values));
    result.counting = HitCounting::YesNo;
    result.drawBand = false;
    result.skippedDraws = skipped;
    result.firstCounted = skipped + 1;
    result.firstPlotted = skipped + 1;
    result.notEqualBonus = skipped;
    return result;
}

} // namespace

std::optional<FamilyResult> rankedPositionFilter(int filter, const FilterContext& context) {
    const FilterInfo* info = findFilter(filter);
    // The sixth-number filters do not exist on a 5-number lottery: there is no sixth number to read.
    if (info == nullptr || (info->sixNumbersOnly && context.numbersPerDraw < 6)) {
        return std::nullopt;
    }
    if (filter == dateAndNumbersFilter) {
        return countedResult(filter, dateAndNumbersValues(context));
    }
    for (const PositionFilters& sheet : positionSheets) {
        if (filter == sheet.valueFilter) {
            return countedResult(filter, positionValues(context, sheet.position));
        }
        if (filter == sheet.dateFilter) {
            return yesNoResult(filter, positionDateValues(context, sheet.position), 0);
        }
    }
    if (const auto cell = earlierDrawCell(filter);
        cell && cell->position <= context.numbersPerDraw && cell->place <= context.numbersPerDraw) {
        return yesNoResult(filter, earlierDrawValues(context, *cell), cell->distance);
    }
    return std::nullopt;
}

} // namespace quorvex::catalogue
