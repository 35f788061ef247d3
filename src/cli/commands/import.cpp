#include "app/files.h"
#include "cli/commands/commands.h"
#include "stats/draw_csv.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addImportCommand(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("import", "replace the draw statistics file with the CSV's last 50 draws");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "CSV with the header date,n1..nk")->required();
    return [&context, file] {
        // The stored file is replaced, so a damaged one does not stop the import.
        context.open();
        ProgramState& state = context.state;
        auto bytes = readFileBytes(*file);
        if (!bytes) {
            return context.fail(bytes.error());
        }
        auto draws = parseDrawCsv(bytes.value(), *file, {state.kolChisel, state.maxChislo});
        if (!draws) {
            return context.fail(draws.error());
        }
        const auto rows = gridRowsFromCsv(draws.value(), state.shortDateFormat);
        if (auto written =
                writeDrawTableFromGrid(state.drawFile(), rows, state.kolChisel, state.shortDateFormat);
            !written) {
            return context.fail(written.error());
        }
        if (auto loaded = reloadDraws(state); !loaded) {
            return context.fail(loaded.error());
        }
        const nlohmann::json report{{"lottery", state.nameLotery},
                                    {"read", draws.value().size()},
                                    {"kolTirazzey", state.kolTirazzey()},
                                    {"first", state.draws.cell(1, 2)},
                                    {"last", state.draws.cell(state.kolTirazzey(), 2)}};
        context.out() << report.dump() << "\n";
        return 0;
    };
}

} // namespace quorvex::cli
