#include "cli/commands/commands.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addInfoCommand(CLI::App& app, CliContext& context) {
    app.add_subcommand("info", "the lottery, its draws and the focus file in use");
    return [&context] {
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state;
        const auto focus = state.fileFokusirovki.lexically_relative(state.papkaProgrammy);
        const nlohmann::json info{
            {"lottery", state.nameLotery},
            {"kolChisel", state.kolChisel},
            {"maxChislo", state.maxChislo},
            {"yazyk", static_cast<int>(state.yazyk)},
            {"kolTirazzey", state.kolTirazzey()},
            {"kolPerestanovokVsego", state.kolPerestanovokVsego},
            {"focus", (focus.empty() ? state.fileFokusirovki : focus).generic_string()}};
        context.out() << info.dump() << "\n";
        return 0;
    };
}

} // namespace quorvex::cli
