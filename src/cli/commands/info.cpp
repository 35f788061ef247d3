/*
 * Opens the data folder for reading and prints what its state holds on the lottery, the draws and
 * the focus file as one JSON object.
 */
#include "cli/commands/commands.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addInfoCommand(CLI::App& app, CliContext& context) {
    app.add_subcommand("info", "the lottery, its draws and the focus file in use");
    return [&context] {
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        // Works on the path texts alone, without the disk: folder "data" and file "data/sub/x"
        // give "sub/x". The result is empty when no relative path can be formed, for example
        // between different roots, and the full path is printed instead.
        const auto focus = state.focusFile.lexically_relative(state.dataFolder);
        context.print({{"lottery", state.lotteryName},
                       {"numbers_per_draw", state.numbersPerDraw},
                       {"highest_number", state.highestNumber},
                       {"language", state.language == Language::Russian ? "ru" : "en"},
                       {"draws_stored", state.drawsStored()},
                       {"combinations_total", state.combinationsTotal},
                       {"focus_file", (focus.empty() ? state.focusFile : focus).generic_string()}});
        return 0;
    };
}

} // namespace quorvex::cli
