#pragma once

#include "texts/localized_text.h"

// The long descriptions of the filter buttons, shown as their tooltips in both languages.
namespace quorvex::texts {

// One sentence naming the statistic the filter computes; empty for a number that is no filter
// (rows 25..30 and 294..311 of arr_Filtry, or anything outside 1..311).
LocalizedText filterHint(int filterNumber);

} // namespace quorvex::texts
