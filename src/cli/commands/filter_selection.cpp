/*
 * Lets a command take its filters either by number or by one flag for the whole lot. Registering
 * the options and checking the numbers are separate steps: parsing fills the selection, and the
 * command's action asks for the check afterwards.
 */
#include "cli/commands/filter_selection.h"

#include "filters/registry.h"
#include "texts/cli_texts.h"

namespace quorvex::cli {

std::shared_ptr<FilterSelection> addFilterSelection(CLI::App* command, const std::string& everyFlag,
                                                    const std::string& everyHelp) {
    // Shared ownership, because CLI11 writes into these fields during parsing, after this function
    // has returned.
    auto selection = std::make_shared<FilterSelection>();
    auto* filterOption = command->add_option("--filter", selection->filters, "filter number (repeatable)");
    auto* everyOption = command->add_flag(everyFlag, selection->every, everyHelp);
    filterOption->excludes(everyOption);
    // excludes() only forbids giving both; giving neither has to be caught here, once the command
    // is parsed.
    command->callback([filterOption, everyOption, everyFlag] {
        if (filterOption->count() == 0 && everyOption->count() == 0) {
            throw CLI::RequiredError("--filter or " + everyFlag);
        }
    });
    return selection;
}

std::optional<int> refuseUnknownFilters(const FilterSelection& selection, CliContext& context) {
    for (const int filter : selection.filters) {
        if (findFilter(filter) == nullptr) {
            return context.refuse({"--filter", std::to_string(filter), texts::noSuchFilter(filter)});
        }
    }
    return std::nullopt;
}

} // namespace quorvex::cli
