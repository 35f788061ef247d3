/*
 * Registers the "strength" command and builds its JSON report. The returned action checks the
 * options before it opens the data for reading, then computes one set of distributions that the
 * entries of all filters share. filterJson asks the session for a filter's result, judges the
 * current setting with filterStrength and, when asked, adds a suggested setting in the same form.
 * A refusal or an error ends the action before the report is printed, so the report is either
 * whole or absent.
 */
#include "cli/commands/commands.h"
#include "cli/commands/filter_selection.h"
#include "filters/overlay.h"
#include "forecast/filter_strength.h"
#include "texts/cli_texts.h"
#include "texts/filter_texts.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

// An absent value becomes JSON null, so the key stays in the report and differs from a real 0.
nlohmann::json optionalNumber(const std::optional<double>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json optionalCount(const std::optional<std::int64_t>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// Over every combination of the lottery: the baseline the random share and the lift read.
nlohmann::json distributionJson(const ForecastDistributions& distributions, int filter) {
    const auto found = distributions.all.find(filter);
    // Null tells a filter without a histogram from one whose histogram holds no counts, which
    // gives [].
    if (!found) {
        return nullptr;
    }
    nlohmann::json counts = nlohmann::json::array();
    const forecast::ValueHistogram& histogram = *found->histogram;
    for (std::size_t index = 0; index < histogram.counts.size(); ++index) {
        // Values that no combination has are left out: lowestValue 3 with counts 5, 0, 2 gives
        // [[3,5],[5,2]].
        if (histogram.counts[index] != 0) {
            counts.push_back({histogram.lowestValue + static_cast<int>(index), histogram.counts[index]});
        }
    }
    return counts;
}

// Used for the current and the suggested setting alike, so both have the same keys and can be
// compared field by field.
nlohmann::json settingJson(const FilterStrength& strength) {
    return {{"condition", conditionText(strength.setting.condition)},
            {"base", strength.setting.base},
            {"band", strength.setting.band},
            {"real_passed", strength.passedDraws},
            {"real_judged", strength.judgedDraws},
            {"real_share", strength.realShare()},
            {"random_passing", optionalCount(strength.passingCombinations)},
            {"random_share", optionalNumber(strength.randomShare())},
            {"lift", optionalNumber(strength.lift())},
            {"chosen_passing", optionalCount(strength.chosenPassing)},
            {"chosen_share", optionalNumber(strength.chosenShare())}};
}

// `suggest`: the share of real draws a suggestion keeps; 0 asks for none.
Result<nlohmann::json> filterJson(int filter, double suggest, const ForecastDistributions& distributions,
                                  CliContext& context) {
    const FilterSetting& setting = context.state().focus.settings[filter];
    // One result serves both the current setting and the suggestion, so the two are judged on the
    // same basis.
    auto pressed = context.session.filterResult(filter);
    if (!pressed) {
        return pressed.error();
    }
    const texts::FilterText* text = texts::findFilterText(filter);
    nlohmann::json entry = settingJson(filterStrength(pressed.value(), setting, distributions));
    entry["filter"] = filter;
    entry["name"] = text != nullptr ? text->shortName.in(context.state().language) : std::string{};
    entry["enabled"] = setting.enabled;
    entry["distribution"] = distributionJson(distributions, filter);
    // Without a request the key "suggested" is missing; null under it means a suggestion was asked
    // for and none was found.
    if (suggest > 0) {
        const auto suggested = suggestSetting(pressed.value(), setting, distributions, suggest);
        entry["suggested"] = suggested ? settingJson(*suggested) : nlohmann::json(nullptr);
    }
    return entry;
}

// The check in shareOf and the text of the refusal both use this, so the limit named is the limit
// applied. The help text of --suggest spells the number out and must change with it.
constexpr double smallestShare = 0.01;

// A share of the real draws: a number in 0.01..1 and nothing after it. NaN would pass any range check and
// leave the suggestion out without a word.
std::optional<double> shareOf(const std::string& text) {
    double share = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), share);
    // "0.9x" stops from_chars before the end and "90" exceeds 1, so both are refused; "0.9" and
    // "1" pass.
    if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(share) ||
        share < smallestShare || share > 1) {
        return std::nullopt;
    }
    return share;
}

} // namespace

CommandAction addStrengthCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "strength",
        "per filter: real draws passing against all combinations of the lottery passing, lift, value "
        "distribution, and the share of the chosen numbers' combinations passing");
    auto options = addFilterSelection(command, "--enabled", "every enabled filter");
    // Shared with the returned action: CLI11 writes the option into this string while parsing,
    // after this function has returned.
    auto suggestText = std::make_shared<std::string>(); // empty: no suggestion
    command->add_option("--suggest", *suggestText,
                        "suggest the setting keeping this share (0.01..1) of real draws");
    return [&context, options, suggestText] {
        if (const auto refused = refuseUnknownFilters(*options, context)) {
            return *refused;
        }
        // The 0 lies below smallestShare, so shareOf cannot return it and it can stand for "no
        // suggestion".
        const auto suggest = suggestText->empty() ? std::optional<double>(0) : shareOf(*suggestText);
        if (!suggest) {
            return context.refuse({"--suggest", *suggestText, texts::shareOutside(smallestShare)});
        }
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        const ForecastInput input = state.forecastInput(false);
        const ForecastDistributions distributions = forecastDistributions(input);
        nlohmann::json filters = nlohmann::json::array();
        for (const int filter :
             options->every ? enabledFilters(state.focus.settings, state.numbersPerDraw) : options->filters) {
            auto entry = filterJson(filter, *suggest, distributions, context);
            if (!entry) {
                return context.fail(entry.error());
            }
            filters.push_back(std::move(entry.value()));
        }
        context.print(
            {{"target",
              {{"row", input.forecastRow}, {"date", shownDate(input.forecastDate, input.dateFormat)}}},
             {"combinations", distributions.all.combinations},
             {"chosen_combinations", distributions.chosen.combinations},
             {"filters", filters}});
        return 0;
    };
}

} // namespace quorvex::cli
