#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <optional>
#include <string>

// The words of a filter's and a setup's strength: how often the real draws pass against how often any
// combination does.
namespace quorvex::texts {

// A share 0..1 as a percentage: whole above 10 %, two significant digits below, with the language's
// decimal mark ("38 %", "4.2 %", "0,31 %").
std::string percentText(double share, Language language);

// "real draws passing: 42 of 46 (91 %) · all combinations passing: 38 % · lift 2.4". Without the random
// share (not computed yet) the line ends after the real draws; a random share of 0 leaves the lift out.
LocalizedText strengthLine(int passedDraws, int judgedDraws, std::optional<double> randomShare);

// The offer of a suggested setting, asked before it is applied.
LocalizedText suggestionQuestion(const std::string& setting, int passedDraws, int judgedDraws,
                                 double randomShare);
LocalizedText noSuggestion(double share);
// The condition menu's entry that asks for a suggestion keeping `share` of the real draws.
LocalizedText suggestMenuItem(double share);
// A setting as the suggestion names it: "<=17", "=17 ±2".
std::string settingText(std::string_view condition, int base, int band);

} // namespace quorvex::texts
