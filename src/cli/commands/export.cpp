/*
 * Adds the export command, which turns the stored draw table into CSV and sends it to a file or to
 * standard output. The text is built whole before anything is written.
 */
#include "base/files.h"
#include "cli/commands/commands.h"
#include "draws/draw_csv.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addExportCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("export", "write the draw table as CSV (date,n1..nk)");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "CSV file to write; - writes standard output")->required();
    return [&context, file] {
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        const std::string csv = drawTableCsv(state.draws, state.numbersPerDraw);
        if (*file == standardInputName) {
            context.printText(csv); // the table alone, for a pipe
            return 0;
        }
        // A failed write returns here, so the JSON report below appears only once the file is in
        // place.
        if (auto written = writeFileAtomically(*file, csv); !written) {
            return context.fail(written.error());
        }
        context.print({{"file", *file}, {"draws_written", state.drawsStored()}});
        return 0;
    };
}

} // namespace quorvex::cli
