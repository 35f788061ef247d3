#include "app/files.h"
#include "cli/commands/commands.h"
#include "cli/setting_overrides.h"
#include "forecast/forecast_checks.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_results.h"
#include "setups/html_reports.h"
#include "stats/forecast_target.h"
#include "texts/forecast_texts.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace quorvex::cli {
namespace {

struct ForecastOptions {
    std::string date;
    bool withErrors = false;
    std::string choose;
    int porog = 0;
    std::vector<std::string> overrides;
    std::string html;
    std::string csv;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// "all" or "n,n,...": the numbers to play; nothing when the text names a number outside the lottery.
std::optional<std::array<bool, 50>> parseChoice(const std::string& text, int maxChislo) {
    std::array<bool, 50> chosen{};
    if (text == "all") {
        for (int number = 1; number <= maxChislo; ++number) {
            chosen[number] = true;
        }
        return chosen;
    }
    std::istringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        int number = 0;
        const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), number);
        if (item.empty() || ec != std::errc() || ptr != item.data() + item.size() || number < 1 ||
            number > maxChislo) {
            return std::nullopt;
        }
        chosen[number] = true;
    }
    return chosen;
}

nlohmann::json combinationsJson(const std::vector<ListedCombination>& listed, int kolChisel) {
    nlohmann::json combos = nlohmann::json::array();
    for (const ListedCombination& combination : listed) {
        combos.push_back(
            std::vector<int>(combination.numbers.begin(), combination.numbers.begin() + kolChisel));
    }
    return combos;
}

nlohmann::json errorsHistogram(const ForecastResult& result) {
    std::vector<std::int64_t> counts(std::numeric_limits<std::uint16_t>::max() + 1, 0);
    for (const std::uint16_t errors : result.errors) {
        ++counts[errors];
    }
    nlohmann::json histogram = nlohmann::json::object();
    for (std::size_t errors = 0; errors < counts.size(); ++errors) {
        if (counts[errors] > 0) {
            histogram[std::to_string(errors)] = counts[errors];
        }
    }
    return histogram;
}

std::string combinationsCsv(const std::vector<ListedCombination>& listed, int kolChisel) {
    std::string csv;
    for (const ListedCombination& combination : listed) {
        for (int i = 0; i < kolChisel; ++i) {
            csv += (i == 0 ? "" : ",") + std::to_string(combination.numbers[i]);
        }
        csv += "\n";
    }
    return csv;
}

std::optional<LocalizedText> outcomeMessage(const ForecastResult& result) {
    switch (result.outcome) {
    case ForecastOutcome::Stopped:
        return texts::forecastStopped();
    case ForecastOutcome::TooManyAfterPass1:
        return texts::tooManyAfterFirstPass(result.afterPass1.value_or(0));
    case ForecastOutcome::TooManyAfterPass2:
        return texts::tooManyAfterSecondPass();
    default:
        return std::nullopt;
    }
}

// Builds the snapshot the options ask for; an Error when the date or the choice is refused.
Result<ForecastInput> forecastInputFor(CliContext& context, const ForecastOptions& options) {
    ProgramState& state = context.state;
    applySettingOverrides(state.focus.arr_Filtry, options.overrides);
    if (!options.date.empty()) {
        const auto date = parseSavedDate(options.date);
        const auto target =
            date ? forecastTargetForDate(state.draws, *date, state.shortDateFormat) : std::nullopt;
        if (!target) {
            return Error{"", 0, texts::wrongForecastDate()};
        }
        state.nomStrokiPrognoza = target->nomStrokiPrognoza;
        state.dataPrognoza = target->dataPrognoza;
    }
    ForecastInput input = state.forecastInput(options.withErrors);
    if (!options.choose.empty()) {
        const auto chosen = parseChoice(options.choose, state.maxChislo);
        if (!chosen) {
            return Error{
                "",
                0,
                {"неверный список чисел: " + options.choose, "wrong list of numbers: " + options.choose}};
        }
        input.chosen = *chosen;
    }
    if (auto refusal = forecastRefusal(input.draws, input.dataPrognoza, input.dateFormat)) {
        return Error{"", 0, *refusal};
    }
    return input;
}

} // namespace

CommandAction addForecastCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("forecast", "run the forecast with the settings in use");
    auto options = std::make_shared<ForecastOptions>();
    command->add_option("--date", options->date, "forecast date DD.MM.YYYY (default: as the setup says)");
    command->add_flag("--with-errors", options->withErrors, "every combination meets every filter");
    command->add_option("--choose", options->choose, "all, or the numbers to play: n,n,...");
    command->add_option("--porog", options->porog, "list the combinations with this many errors")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--set", options->overrides, "change a filter: N:COND:BASE[:BAND][:on|off]")
        ->check([](const std::string& text) { return describeSettingOverrideProblem(text); });
    command->add_option("--html", options->html, "write itog_table.html of the listed combinations here");
    command->add_option("--csv", options->csv, "write the listed combinations as CSV here");
    return [&context, options] {
        if (!context.openForReading()) {
            return exitUserError;
        }
        auto input = forecastInputFor(context, *options);
        if (!input) {
            return context.fail(input.error());
        }
        const auto started = std::chrono::steady_clock::now();
        auto run = runForecast(input.value());
        if (!run) {
            return context.fail(run.error());
        }
        const ForecastResult& result = run.value();
        const double forecastMs = millisecondsSince(started);
        const auto listingStarted = std::chrono::steady_clock::now();
        const bool listed = result.outcome == ForecastOutcome::Listed;
        const ForecastListing listing =
            listed ? listRemainingCombinations(input.value(), result, options->porog) : ForecastListing{};
        const int k = input.value().kolChisel;
        nlohmann::json report{
            {"outcome", static_cast<int>(result.outcome)},
            {"after_pass1", result.afterPass1 ? nlohmann::json(*result.afterPass1) : nlohmann::json()},
            {"stop_filter", result.stopFilter ? nlohmann::json(*result.stopFilter) : nlohmann::json()},
            {"stop_page", result.stopPage ? nlohmann::json(*result.stopPage) : nlohmann::json()},
            {"limit_pass1", result.outcome == ForecastOutcome::TooManyAfterPass1},
            {"after_pass2", result.afterPass2 ? nlohmann::json(*result.afterPass2) : nlohmann::json()},
            {"in_play", result.afterPass2 ? nlohmann::json(result.numbersInPlay) : nlohmann::json()},
            {"filters_applied", result.steps.size()},
            {"errors_histogram", result.errors.empty() ? nlohmann::json() : errorsHistogram(result)},
            {"combos", listed ? combinationsJson(listing.combinations, k) : nlohmann::json()},
            {"target", {{"row", input.value().nomStrokiPrognoza}, {"date", input.value().dataPrognoza}}}};
        if (listed) {
            nlohmann::json backtest = nlohmann::json::array();
            for (const BackTestPoint& point : listing.backTest) {
                backtest.push_back({point.best, point.count});
            }
            report["backtest"] = backtest;
            if (listing.winners) {
                nlohmann::json winners;
                for (int matches = 2; matches <= 6; ++matches) {
                    winners[std::to_string(matches)] = listing.winners->withMatches[matches];
                }
                report["winners"] = winners;
            } else {
                report["winners"] = nullptr;
            }
        } else {
            report["backtest"] = nullptr;
            report["winners"] = nullptr;
        }
        if (const auto message = outcomeMessage(result)) {
            report["message"] = message->in(context.language());
        }
        if (listed && !options->csv.empty()) {
            if (auto written = writeFileAtomically(options->csv, combinationsCsv(listing.combinations, k));
                !written) {
                return context.fail(written.error());
            }
        }
        if (listed && !options->html.empty()) {
            const auto cells = forecastDrawCells(input.value());
            const std::string page =
                remainingCombinationsPage(resultGridRows(listing, k), input.value().dataPrognoza, cells,
                                          context.language(), printStampNow(input.value().dateFormat));
            if (auto written = writeFileAtomically(options->html, page); !written) {
                return context.fail(written.error());
            }
        }
        report["timings_ms"] = {{"forecast", forecastMs},
                                {"pass1", result.firstPassMilliseconds},
                                {"pass2", result.secondPassMilliseconds},
                                {"listing", millisecondsSince(listingStarted)}};
        context.out() << report.dump() << "\n";
        return 0;
    };
}

} // namespace quorvex::cli
