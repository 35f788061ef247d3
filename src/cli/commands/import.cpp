#include "cli/commands/commands.h"
#include "draws/draw_csv.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

// Opens the data folder for an import: the stored draw file of the target lottery is replaced, so its damage
// does not stop the import; every other problem does.
bool openForImport(CliContext& context) {
    auto problems = context.open();
    const std::string drawFile = context.state().drawFile().string();
    std::erase_if(problems, [&](const Error& problem) { return problem.file == drawFile; });
    for (const Error& problem : problems) {
        context.fail(problem);
    }
    return problems.empty();
}

} // namespace

CommandAction addImportCommand(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("import", "replace the draw statistics file with the CSV's last 50 draws");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "CSV with the header date,n1..nk")->required();
    return [&context, file] {
        if (!openForImport(context)) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        auto draws = readDrawCsv(*file, {state.kolChisel, state.maxChislo});
        if (!draws) {
            return context.fail(draws.error());
        }
        const auto rows = gridRowsFromCsv(draws.value(), state.shortDateFormat);
        if (auto made = ensureLotteryFolder(state.papkaProgrammy, state.nameLotery); !made) {
            return context.fail(made.error());
        }
        if (auto written =
                writeDrawTableFromGrid(state.drawFile(), rows, state.kolChisel, state.shortDateFormat);
            !written) {
            return context.fail(written.error());
        }
        if (auto loaded = context.session.reloadDraws(); !loaded) {
            return context.fail(loaded.error());
        }
        context.print({{"lottery", state.nameLotery},
                       {"draws_read", draws.value().size()},
                       {"draws_stored", state.kolTirazzey()},
                       {"first_date", state.draws.cell(1, 2)},
                       {"last_date", state.draws.cell(state.kolTirazzey(), 2)}});
        return 0;
    };
}

} // namespace quorvex::cli
