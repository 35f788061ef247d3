#pragma once

#include "filters/filter_statistics.h"
#include "texts/localized_text.h"

#include <optional>
#include <vector>

// The statistics of the filters, one family of filters per file. Each family function answers for the
// filters it owns and returns nothing for any other filter number.
namespace quorvex::catalogue {

// How the button counts its hits over the counted draws.
enum class HitCounting {
    Standard, // the value meets condition, base and band
    YesNo,    // values 0/1: "=" counts the 1s, "<>" the 0s, any other condition none
};

// A filter's values over the stored draws and how its button treats them.
struct FamilyResult {
    std::vector<int> values; // series: drawsStored entries, 0 where a draw has no value
    int skippedDraws = 0;    // leading draws the number line shows navy
    int firstCounted = 1;    // the button counts hits over draws firstCounted..drawsStored
    int firstPlotted = 1;    // draws before it are not drawn
    HitCounting counting = HitCounting::Standard;
    int notEqualBonus = 0;                // added to the count with "<>": draws without a value count as hits
    bool drawBand = true;                 // yes/no families draw their lines themselves, without a band
    LocalizedText foot;                   // the chart foot text of this press
    std::optional<LocalizedText> message; // an information box the button shows before it runs
};

// The families. `settings` is arr_Filtry as the button reads it (column 3 holds the spinner's position).
std::optional<FamilyResult> staticFilter(int filter, const FilterContext& context);
std::optional<FamilyResult> rankedPositionFilter(int filter, const FilterContext& context);
std::optional<FamilyResult> numberDateFilter(int filter, const FilterContext& context);
std::optional<FamilyResult> digitFilter(int filter, const FilterContext& context);
std::optional<FamilyResult> repeatFilter(int filter, const FilterContext& context);
std::optional<FamilyResult> differenceFilter(int filter, const FilterContext& context);
std::optional<FamilyResult> rowFilter(int filter, const FilterContext& context);
std::optional<FamilyResult> arithmeticFilter(int filter, const FilterContext& context);

} // namespace quorvex::catalogue
