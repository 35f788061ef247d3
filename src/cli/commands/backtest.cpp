#include "cli/commands/commands.h"
#include "forecast/combinations.h"
#include "forecast/forecast_checks.h"
#include "forecast/forecast_engine.h"
#include "texts/cli_texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

constexpr int firstBacktestRow = 13;

// What a forecast for stored draw `row` keeps, and whether the draw itself is among it.
struct TargetOutcome {
    std::int64_t survivors = 0;
    bool survived = false;
};

std::int64_t survivorsOf(const ForecastResult& result) {
    if (result.outcome == ForecastOutcome::Stopped) {
        return 0;
    }
    return result.afterPass2.value_or(result.afterPass1.value_or(0));
}

// `counts`: the storage of the counts, handed from one target to the next.
Result<TargetOutcome> forecastRow(ForecastInput input, int row, std::vector<std::uint16_t>& counts) {
    input.nomStrokiPrognoza = row;
    input.dataPrognoza = input.draws.cell(row, 2);
    ForecastRunOptions options;
    options.keepEveryCount = true;
    options.recycledErrors = std::move(counts);
    auto run = runForecast(input, {}, {}, std::move(options));
    if (!run) {
        return run.error();
    }
    TargetOutcome outcome;
    outcome.survivors = survivorsOf(run.value());
    const RankedDraw& ranked = input.draws.arr_RanzzirStatistika[row - 1];
    const auto index =
        combinationIndex({ranked.data(), static_cast<std::size_t>(input.kolChisel)}, input.maxChislo);
    outcome.survived = outcome.survivors > 0 && !run.value().errors.empty() &&
                       run.value().errors[static_cast<std::size_t>(index)] == 0;
    counts = std::move(run.value().errors);
    return outcome;
}

} // namespace

CommandAction addBacktestCommand(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("backtest", "forecast every stored draw from row 13 with the settings in use");
    auto from = std::make_shared<int>(firstBacktestRow);
    auto to = std::make_shared<int>(0);
    command->add_option("--from", *from, "first target row (at least 13)")
        ->check(CLI::Range(firstBacktestRow, 50));
    command->add_option("--to", *to, "last target row (default: the last stored draw)")
        ->check(CLI::Range(1, 50));
    return [&context, from, to] {
        if (*to != 0 && *from > *to) {
            return context.refuse({"--from", std::to_string(*from), texts::rangeReversed(*from, *to)});
        }
        if (!context.openForReading()) {
            return exitUserError;
        }
        const ProgramState& state = context.state();
        const ForecastInput input = state.forecastInput(false);
        const int last = *to == 0 ? state.kolTirazzey() : std::min(*to, state.kolTirazzey());
        nlohmann::json targets = nlohmann::json::array();
        int survived = 0;
        double expectedRandom = 0;
        std::vector<std::uint16_t> counts;
        for (int row = *from; row <= last; ++row) {
            auto outcome = forecastRow(input, row, counts);
            if (!outcome) {
                return context.fail(outcome.error());
            }
            survived += outcome.value().survived ? 1 : 0;
            expectedRandom += static_cast<double>(outcome.value().survivors) /
                              static_cast<double>(state.kolPerestanovokVsego);
            targets.push_back({{"row", row},
                               {"date", state.draws.cell(row, 2)},
                               {"survivors", outcome.value().survivors},
                               {"survived", outcome.value().survived}});
        }
        context.print({{"targets", targets}, {"survived", survived}, {"expected_random", expectedRandom}});
        return 0;
    };
}

} // namespace quorvex::cli
