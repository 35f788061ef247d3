/*
 * Reports how filters behave on the stored draws, through two commands. The first works out the
 * chosen filters one by one and prints the values and hits of each. The second runs the enabled
 * filters together and prints the errors per draw that they add up to. Both open the folder for
 * reading and leave the calculation to the session.
 */
#include "cli/commands/commands.h"
#include "cli/commands/filter_selection.h"
#include "filters/catalogue/catalogue.h"
#include "filters/overlay.h"
#include "filters/registry.h"
#include "texts/filter_texts.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

// Both lookups may find nothing for the row; the button and the name are then empty texts, so
// their keys stay in the entry.
nlohmann::json seriesJson(const FilterResult& result, CliContext& context) {
    const ProgramState& state = context.state();
    const int row = result.filter;
    const FilterInfo* filter = findFilter(row);
    const texts::FilterText* text = texts::findFilterText(row);
    // The hit row is cut to as many characters as there are values, 50 for 50 draws, so popadaniya
    // must never be shorter than the values.
    nlohmann::json entry{{"filter", row},
                         {"button", filter != nullptr ? filter->button : std::string_view{}},
                         {"name", text != nullptr ? text->shortName.in(state.language) : std::string{}},
                         {"condition", conditionText(result.condition)},
                         {"base", result.base},
                         {"band", result.band},
                         {"enabled", state.focus.settings[row].enabled},
                         {"values", result.values},
                         {"hits", result.hitCount},
                         {"hit_row", std::string(result.summary.popadaniya.begin(),
                                                 result.summary.popadaniya.begin() + result.values.size())},
                         {"skipped_draws", result.skippedDraws},
                         {"draws_let_through", result.summary.passedDraws},
                         {"foot", context.text(result.foot)}};
    if (result.message) {
        entry["message"] = context.text(*result.message);
    }
    return entry;
}

// Keeps the registry's order, which becomes the order of the output under --all.
std::vector<int> filtersOfLottery(int numbersPerDraw) {
    std::vector<int> numbers;
    for (const FilterInfo& filter : filterRegistry()) {
        if (filterPresent(filter.number, numbersPerDraw)) {
            numbers.push_back(filter.number);
        }
    }
    return numbers;
}

} // namespace

CommandAction addSeriesCommand(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("series", "per filter: values per stored draw, hits, the hit-table row");
    auto options = addFilterSelection(command, "--all", "every filter of the lottery");
    return [&context, options] {
        // Needs only the registry, so it runs before the folder is opened. With --all the list of
        // numbers is empty and nothing is refused.
        if (const auto refused = refuseUnknownFilters(*options, context)) {
            return *refused;
        }
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        nlohmann::json filters = nlohmann::json::array();
        // Named filters keep the order they were given in, and a number given twice is calculated
        // and printed twice.
        for (const int filter : options->every ? filtersOfLottery(state.numbersPerDraw) : options->filters) {
            auto result = context.session.filterResult(filter);
            // The first failure ends the command; entries already gathered are not printed,
            // because printing waits for the end of the loop.
            if (!result) {
                return context.fail(result.error());
            }
            filters.push_back(seriesJson(result.value(), context));
        }
        context.print({{"filters", filters}});
        return 0;
    };
}

CommandAction addOverlayCommand(CLI::App& app, CliContext& context) {
    app.add_subcommand("overlay",
                       "per stored draw the errors of the enabled filters, and the draws that pass all");
    return [&context] {
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        // Has to come before overlay(), which is asked for the combined errors of these runs.
        context.session.runEveryEnabledFilter();
        const Overlay overlay = context.session.overlay();
        // Only the leading slots that belong to stored draws are copied: 40 stored draws give 40
        // numbers, and none give an empty list.
        const std::vector<int> errors(overlay.errors.begin(), overlay.errors.begin() + state.drawsStored());
        context.print({{"errors", errors}, {"draws_let_through", overlay.passedDraws}});
        return 0;
    };
}

} // namespace quorvex::cli
