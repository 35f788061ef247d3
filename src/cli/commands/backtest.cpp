/*
 * Adds the backtest command, which runs walkForward() over a range of stored rows and prints one
 * JSON report with an entry for each target row and the totals. The option checks run while the
 * command line is parsed; the returned action then compares the two ends, opens the folder and
 * does the work.
 */
#include "cli/commands/commands.h"
#include "forecast/walk_forward.h"
#include "texts/cli_texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addBacktestCommand(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("backtest", "forecast every stored draw from row 13 with the settings in use");
    // Shared with the action, because parsing fills these in after this function has returned.
    auto from = std::make_shared<int>(firstWalkForwardRow);
    auto to = std::make_shared<int>(0);
    command->add_option("--from", *from, "first target row (at least 13)")
        ->check(CLI::Range(firstWalkForwardRow, 50));
    command->add_option("--to", *to, "last target row (default: the last stored draw)")
        ->check(CLI::Range(1, 50));
    return [&context, from, to] {
        // 0 means --to was not given, which its range of 1 to 50 keeps distinct from a real row.
        // Checked before the folder is opened, so a reversed range costs no reading.
        if (*to != 0 && *from > *to) {
            return context.refuse({"--from", std::to_string(*from), texts::rangeReversed(*from, *to)});
        }
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        // With 30 draws stored, --to 50 ends at row 30.
        const int last = *to == 0 ? state.drawsStored() : std::min(*to, state.drawsStored());
        const auto walk = walkForward(state.forecastInput(false), *from, last);
        if (!walk) {
            return context.fail(walk.error());
        }
        nlohmann::json targets = nlohmann::json::array();
        for (const WalkForwardTarget& target : walk.value().targets) {
            targets.push_back({{"row", target.row},
                               {"date", state.shortDateFormat.format(target.date)},
                               {"survivors", target.survivors},
                               {"survived", target.survived},
                               {"random_share", target.randomShare}});
        }
        context.print({{"targets", targets},
                       {"survived", walk.value().survived},
                       {"expected_random", walk.value().expectedRandom}});
        return 0;
    };
}

} // namespace quorvex::cli
