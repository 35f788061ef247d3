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
        const auto focus = state.fileFokusirovki.lexically_relative(state.papkaProgrammy);
        context.print({{"lottery", state.nameLotery},
                       {"numbers_per_draw", state.kolChisel},
                       {"highest_number", state.maxChislo},
                       {"language", state.yazyk == Language::Russian ? "ru" : "en"},
                       {"draws_stored", state.kolTirazzey()},
                       {"combinations_total", state.kolPerestanovokVsego},
                       {"focus_file", (focus.empty() ? state.fileFokusirovki : focus).generic_string()}});
        return 0;
    };
}

} // namespace quorvex::cli
