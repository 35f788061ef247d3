#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of a filter's and a setup's strength: how often the real draws pass against how often any
// combination does.
namespace quorvex::texts {

// A share 0..1 as a percentage: whole above 10 %, two significant digits below, with the language's
// decimal mark ("38 %", "4.2 %", "0,31 %"). A share short of 1 never reads "100 %" ("99.98 %"), nor one
// above 0 "0 %". Every percentage of the strength texts goes through it.
std::string percentText(double share, Language language);
// A lift or ratio: whole from 10 on, else one decimal ("2.4", "2,4").
std::string liftText(double lift, Language language);

// "real draws passing: 42 of 46 (91 %) · all combinations passing: 38 % · lift 2.4", and with the chosen
// numbers' share "· of your chosen numbers' combinations: 12 %". Without the random share (not computed
// yet) the line ends after the real draws; a random share of 0 leaves the lift out.
LocalizedText strengthLine(int passedDraws, int judgedDraws, std::optional<double> randomShare,
                           std::optional<double> chosenShare = std::nullopt);
// "of your chosen numbers' combinations: 12 %".
LocalizedText chosenCombinationsShare(double share);
// What the strength figures mean, one sentence each, for tooltips.
LocalizedText strengthLineHint();
LocalizedText liftHint();
LocalizedText allCombinationsHint();
LocalizedText chanceWouldKeepHint();
LocalizedText suggestBaseHint();

// The offer of a suggested setting, asked before it is applied.
LocalizedText suggestionQuestion(const std::string& setting, int passedDraws, int judgedDraws,
                                 double randomShare);
LocalizedText noSuggestion(double share);
// The condition menu's submenu of suggestions, and its entry asking for one keeping `share` of the real
// draws.
LocalizedText suggestMenuTitle();
LocalizedText suggestMenuItem(double share);
// A setting as the suggestion names it: "<=17", "=17..19" ("=" covers base..base + band).
std::string settingText(std::string_view condition, int base, int band);

// ---- The setup-strength window ----
LocalizedText setupStrengthCaption();
LocalizedText setupStrengthMenuItem();
// A count with its thousands apart: "13 983 816".
std::string groupedCount(std::int64_t count);
// "6 / 49 · target: draw 51, 12.12.2026 · 13 983 816 combinations of the lottery, 924 of the chosen
// numbers"; the chosen numbers' count only when not every number is chosen.
LocalizedText strengthTargetLine(const std::string& lottery, int row, const std::string& date,
                                 std::int64_t combinations, std::int64_t chosenCombinations);
// A cell of the filter table: "44 / 50 (88 %)".
std::string realDrawsCell(int passedDraws, int judgedDraws, Language language);
LocalizedText enabledFiltersTitle();
LocalizedText walkForwardTitle();
// Column headings of the filter table and of the walk-forward table.
std::vector<LocalizedText> filterStrengthColumns();
std::vector<LocalizedText> walkForwardColumns();
// "real draws kept: 26 of 38 · chance would keep 9.4 · lift 2.8".
LocalizedText walkForwardTotal(int survived, int targets, double expectedRandom);
LocalizedText realKeptSeries();
LocalizedText chanceKeptSeries();
LocalizedText targetRowAxis();
LocalizedText runningTotalAxis();
LocalizedText yesText();
LocalizedText noText();
LocalizedText countAgainButton();
LocalizedText stopCountButton();
LocalizedText closeButton();
LocalizedText countingStatus();
// "Stopped: 12 of 38 draws judged."
LocalizedText stoppedStatus(int judged, int targets);
LocalizedText noEnabledFilter();
// Too few stored draws to forecast any of them (the first is `firstRow`).
LocalizedText nothingToWalk(int firstRow);
LocalizedText noForecastCheck();

} // namespace quorvex::texts
