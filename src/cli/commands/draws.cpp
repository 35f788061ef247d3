#include "cli/commands/commands.h"
#include "draws/draw_csv.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

nlohmann::json drawsJson(const ProgramState& state) {
    nlohmann::json draws = nlohmann::json::array();
    for (int row = 1; row <= state.drawsStored(); ++row) {
        nlohmann::json numbers = nlohmann::json::array();
        for (int column = 3; column <= state.numbersPerDraw + 2; ++column) {
            numbers.push_back(std::stoi(state.draws.cell(row, column)));
        }
        draws.push_back({{"row", row},
                         {"first_field", state.draws.cell(row, 1)},
                         {"date", state.draws.cell(row, 2)},
                         {"numbers", numbers}});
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
        if (*format == "csv") {
            context.printText(drawTableCsv(state.draws, state.numbersPerDraw, state.shortDateFormat));
        } else {
            context.print(drawsJson(state));
        }
        return 0;
    };
}

} // namespace quorvex::cli
