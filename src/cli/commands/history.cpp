/*
 * Opens the data folder for reading, asks the session for the summary of the kept history and
 * prints it as one JSON object; a failure in either step becomes the exit status.
 */
#include "cli/commands/commands.h"
#include "draws/dates.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addHistoryCommand(CLI::App& app, CliContext& context) {
    app.add_subcommand("history", "the whole history the last import kept: its size and range");
    return [&context] {
        if (!context.openForReading()) {
            return exitUserError;
        }
        auto history = context.session.history();
        if (!history) {
            return context.fail(history.error());
        }
        const HistorySummary& summary = history.value();
        // A missing day becomes an empty text, so both date keys hold a string even when the
        // summary has no first or last draw.
        const auto date = [](const auto& day) { return day ? formatIsoDate(*day) : std::string(); };
        context.print({{"lottery", context.state().lotteryName},
                       {"file", summary.file.string()},
                       {"draws", summary.draws},
                       {"first_date", date(summary.first)},
                       {"last_date", date(summary.last)},
                       {"undo_available", context.session.importsToUndo()}});
        return 0;
    };
}

} // namespace quorvex::cli
