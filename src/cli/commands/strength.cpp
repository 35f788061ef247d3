#include "cli/commands/commands.h"
#include "cli/commands/filter_selection.h"
#include "filters/overlay.h"
#include "forecast/filter_strength.h"
#include "texts/filter_texts.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

nlohmann::json optionalNumber(const std::optional<double>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json distributionJson(const ForecastDistributions& distributions, int filter) {
    const auto found = distributions.find(filter);
    if (!found) {
        return nullptr;
    }
    nlohmann::json counts = nlohmann::json::array();
    const forecast::ValueHistogram& histogram = *found->histogram;
    for (std::size_t index = 0; index < histogram.counts.size(); ++index) {
        if (histogram.counts[index] != 0) {
            counts.push_back({histogram.lowestValue + static_cast<int>(index), histogram.counts[index]});
        }
    }
    return counts;
}

nlohmann::json settingJson(const FilterStrength& strength) {
    return {{"condition", conditionText(strength.setting.condition)},
            {"base", strength.setting.base},
            {"band", strength.setting.band},
            {"real_passed", strength.passedDraws},
            {"real_judged", strength.judgedDraws},
            {"real_share", strength.realShare()},
            {"random_passing", strength.passingCombinations ? nlohmann::json(*strength.passingCombinations)
                                                            : nlohmann::json(nullptr)},
            {"random_share", optionalNumber(strength.randomShare())},
            {"lift", optionalNumber(strength.lift())}};
}

// `suggest`: the share of real draws a suggestion keeps; 0 asks for none.
Result<nlohmann::json> filterJson(int filter, double suggest, const ForecastDistributions& distributions,
                                  CliContext& context) {
    const FilterSetting& setting = context.state().focus.settings[filter];
    auto pressed = context.session.pressFilter(filter);
    if (!pressed) {
        return pressed.error();
    }
    const texts::FilterText* text = texts::findFilterText(filter);
    nlohmann::json entry = settingJson(filterStrength(pressed.value(), setting, distributions));
    entry["filter"] = filter;
    entry["name"] = text != nullptr ? text->shortName.in(context.state().yazyk) : std::string{};
    entry["enabled"] = setting.enabled;
    entry["distribution"] = distributionJson(distributions, filter);
    if (suggest > 0) {
        const auto suggested = suggestSetting(pressed.value(), setting, distributions, suggest);
        entry["suggested"] = suggested ? settingJson(*suggested) : nlohmann::json(nullptr);
    }
    return entry;
}

} // namespace

CommandAction addStrengthCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "strength",
        "per filter: real draws passing against all combinations passing, lift, value distribution");
    auto options = addFilterSelection(command, "--enabled", "every enabled filter");
    auto suggest = std::make_shared<double>(0); // 0: no suggestion
    command->add_option("--suggest", *suggest, "suggest the setting keeping this share of real draws")
        ->check(CLI::Range(0.01, 1.0));
    return [&context, options, suggest] {
        if (const auto refused = refuseUnknownFilters(*options, context)) {
            return *refused;
        }
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        const ForecastInput input = state.forecastInput(false);
        const ForecastDistributions distributions = forecastDistributions(input);
        nlohmann::json filters = nlohmann::json::array();
        for (const int filter :
             options->every ? enabledFilters(state.focus.settings, state.kolChisel) : options->filters) {
            auto entry = filterJson(filter, *suggest, distributions, context);
            if (!entry) {
                return context.fail(entry.error());
            }
            filters.push_back(std::move(entry.value()));
        }
        context.print({{"target", {{"row", input.nomStrokiPrognoza}, {"date", input.dataPrognoza}}},
                       {"combinations", distributions.combinations},
                       {"filters", filters}});
        return 0;
    };
}

} // namespace quorvex::cli
