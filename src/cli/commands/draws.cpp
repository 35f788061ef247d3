/*
 * Adds the draws command, which prints the stored draw table without changing it. The action opens
 * the data folder first and then writes either a JSON report built by drawsJson() or the same CSV
 * text that the export command produces.
 */
#include "cli/commands/commands.h"
#include "draws/draw_csv.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

nlohmann::json drawsJson(const ProgramState& state) {
    // Made an array from the start, so an empty table is reported as [] and not as null.
    nlohmann::json draws = nlohmann::json::array();
    // Rows count from 1, and the last one equals drawsStored().
    for (int row = 1; row <= state.drawsStored(); ++row) {
        const Draw& draw = state.draws.draw(row);
        const auto numbers = drawnNumbers(draw, state.numbersPerDraw);
        draws.push_back({{"row", row},
                         {"first_field", draw.firstField},
                         {"date", state.shortDateFormat.format(draw.date)},
                         {"numbers", std::vector<int>(numbers.begin(), numbers.end())}});
    }
    return {{"draws", draws}};
}

} // namespace

CommandAction addDrawsCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("draws", "the draw table as stored (date, numbers in drawn order)");
    auto format = std::make_shared<std::string>("json");
    command->add_option("--format", *format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
    return [&context, format] {
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        // Parsing lets only json and csv through, so the other branch is always JSON.
        if (*format == "csv") {
            context.printText(drawTableCsv(state.draws, state.numbersPerDraw));
        } else {
            context.print(drawsJson(state));
        }
        return 0;
    };
}

} // namespace quorvex::cli
