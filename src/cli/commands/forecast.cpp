/*
 * Runs one forecast from the command line and reports it as JSON, with a CSV file and an HTML page
 * on request. Control goes from the option checks through building the input from the session to
 * the run itself. Only a listed outcome walks the remaining combinations, and one collector then
 * feeds the report, the CSV and the page in the same pass. Other outcomes still rewrite the files
 * asked for and set the listing keys to null. The JSON is printed last, so a failed file write
 * leaves no report on the output.
 */
#include "base/files.h"
#include "cli/commands/commands.h"
#include "cli/option_values.h"
#include "cli/setting_overrides.h"
#include "draws/draw_csv.h"
#include "draws/forecast_target.h"
#include "filters/registry.h"
#include "forecast/forecast_checks.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_results.h"
#include "setups/html_reports.h"
#include "texts/cli_texts.h"
#include "texts/forecast_texts.h"
#include "texts/report_texts.h"
#include "texts/results_texts.h"

#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

// A listing goes to the JSON report up to the window's own list limit, to --csv whole (row by row), and to
// an --html page only up to this many rows: a longer page is refused before anything is written.
constexpr std::int64_t reportedCombinations = listLimit;
constexpr std::int64_t largestHtmlPage = largestPrintedListing;

// An empty text stands for an option that was not given: an empty date keeps the session's own
// forecast date, an empty choice its number choice, and an empty csv or html path means no such
// file.
struct ForecastOptions {
    std::string date;
    bool withErrors = false;
    std::string choose;
    // Later used as an index into the error counts, so it must have passed checkOptions first.
    int porog = 0;
    std::vector<std::string> overrides;
    std::string html;
    std::string csv;
};

// A steady clock, so that setting the system time during a run cannot distort the durations.
double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The checks that need no file.
ArgumentCheck checkOptions(const ForecastOptions& options) {
    // forecastInputFor dereferences the result of reading this date again without a test, and
    // relies on the refusal made here.
    if (!options.date.empty() && !readForecastDate(options.date)) {
        return ArgumentError{"--date", options.date, texts::notADate()};
    }
    // Both ends are allowed, 0 as well as registeredFilterCount itself. A negative value would
    // index the error counts out of range.
    if (options.porog < 0 || options.porog > registeredFilterCount) {
        return ArgumentError{"--porog", std::to_string(options.porog),
                             texts::errorCountOutside(registeredFilterCount)};
    }
    return checkSettingOverrides(options.overrides);
}

// Has one slot for each value a uint16_t can take, 65536 in all, so the increment needs no bounds
// check. Errors of 0, 2 and 2 give counts[0] = 1 and counts[2] = 2; an empty result gives only
// zeros.
std::vector<std::int64_t> errorCounts(const ForecastResult& result) {
    std::vector<std::int64_t> counts(std::numeric_limits<std::uint16_t>::max() + 1, 0);
    for (const std::uint16_t errors : result.errors) {
        ++counts[errors];
    }
    return counts;
}

// Error counts that no combination has are left out: counts of 1, 0, 2 become {"0": 1, "2": 2}.
// The keys are text, so the JSON object sorts "10" before "2".
nlohmann::json errorsHistogram(const std::vector<std::int64_t>& counts) {
    nlohmann::json histogram = nlohmann::json::object();
    for (std::size_t errors = 0; errors < counts.size(); ++errors) {
        if (counts[errors] > 0) {
            histogram[std::to_string(errors)] = counts[errors];
        }
    }
    return histogram;
}

std::string_view outcomeName(ForecastOutcome outcome) {
    // There is no default label, so a compiler that checks switches can point out a newly added
    // outcome. Cancelled breaks out to the last return, which also covers a value outside the
    // enumeration.
    switch (outcome) {
    case ForecastOutcome::Stopped:
        return "stopped";
    case ForecastOutcome::TooManyAfterPass1:
        return "too_many_after_pass1";
    case ForecastOutcome::NoneLeft:
        return "none_left";
    case ForecastOutcome::Listed:
        return "listed";
    case ForecastOutcome::TooManyAfterPass2:
        return "too_many_after_pass2";
    case ForecastOutcome::Cancelled:
        break;
    }
    return "cancelled";
}

// Listed, NoneLeft and Cancelled have no message; the caller then leaves the "message" key out of
// the report.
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

// The forecast target and the number choice the options ask for; the settings changed by --set.
std::variant<ForecastInput, ArgumentError, Error> forecastInputFor(Session& session,
                                                                   const ForecastOptions& options) {
    // The settings and the date go into the session first, because forecastInput below builds the
    // input from its state.
    for (const auto& [filter, setting] :
         overriddenSettings(session.state().focus.settings, options.overrides)) {
        session.setFilter(filter, setting);
    }
    // A date that reads well can still be turned down by the session. That comes back as an Error
    // and not as an ArgumentError, so the caller reports it through fail() instead of refuse().
    if (!options.date.empty() && !session.chooseForecastDate(*readForecastDate(options.date))) {
        return Error{"", 0, texts::badArgument("--date", options.date, texts::wrongForecastDate())};
    }
    const ProgramState& state = session.state();
    ForecastInput input = state.forecastInput(options.withErrors);
    if (!options.choose.empty()) {
        auto chosen = readChoice(options.choose, state.highestNumber);
        if (auto* refused = std::get_if<ArgumentError>(&chosen)) {
            return std::move(*refused);
        }
        // Replaces the choice in this input only; the number choice held by the session stays as
        // it is.
        input.chosen = std::get<ChosenNumbers>(chosen);
    }
    // The --date option is named in the message only when it was given; otherwise the date came
    // from the setup and the refusal stands by itself.
    if (auto refusal = forecastRefusal(input.draws, input.forecastDate)) {
        return Error{"", 0,
                     options.date.empty() ? *refusal : texts::badArgument("--date", options.date, *refusal)};
    }
    return input;
}

// Where the listed combinations go, filled in one pass over them.
class ListingOutputs {
public:
    // Sets up only the outputs asked for; without --csv the writer stays null, and add() and
    // commitCsv() test for that. The CSV header and the page's heading row go in here, so they
    // stand first and are present even when no combination follows.
    ListingOutputs(const ForecastOptions& options, int numbersPerDraw, Language language)
        : m_numbersPerDraw(numbersPerDraw) {
        if (!options.csv.empty()) {
            m_csv = std::make_unique<AtomicFileWriter>(options.csv);
            m_csv->write(numberColumnsHeader(numbersPerDraw) + "\n");
        }
        if (!options.html.empty()) {
            m_page.push_back(texts::resultGridHeadings(language, numbersPerDraw));
        }
        m_htmlWanted = !options.html.empty();
    }

    // Called once for each combination, in listing order. The limit holds for the JSON array only:
    // the count, the CSV and the page go on past it, and the caller compares the count with the
    // limit to report truncation.
    void add(const ListedCombination& entry) {
        ++m_count;
        // Only the first m_numbersPerDraw slots of the entry are read, so a 5-number lottery takes
        // five of them.
        const auto numbers = std::span(entry.numbers).first(static_cast<std::size_t>(m_numbersPerDraw));
        if (m_count <= reportedCombinations) {
            m_combos.push_back(std::vector<int>(numbers.begin(), numbers.end()));
        }
        if (m_csv) {
            std::string line;
            // The comma goes in front of every number but the first: 3, 17 and 40 build "3", then
            // "3,17", then "3,17,40". to_string gets the byte as an integer, so digits are written
            // and not a character.
            for (const std::uint8_t number : numbers) {
                line += (line.empty() ? "" : ",") + std::to_string(number);
            }
            m_csv->write(line + "\n");
        }
        if (m_htmlWanted) {
            m_page.push_back(resultGridRow(m_count, entry, m_numbersPerDraw));
        }
    }

    std::int64_t count() const { return m_count; }
    const nlohmann::json& combos() const { return m_combos; }
    // To be called after the last add(). Without --csv it returns an empty Status, which the
    // caller takes as success.
    Status commitCsv() { return m_csv ? m_csv->commit() : Status{}; }
    const ReportGrid& page() const { return m_page; }

private:
    int m_numbersPerDraw;
    std::int64_t m_count = 0;
    nlohmann::json m_combos = nlohmann::json::array();
    std::unique_ptr<AtomicFileWriter> m_csv;
    bool m_htmlWanted = false;
    ReportGrid m_page;
};

nlohmann::json backTestJson(const ForecastListing& listing) {
    nlohmann::json backtest = nlohmann::json::array();
    for (const BackTestPoint& point : listing.backTest) {
        // Each point is a two-element array, best value first, so its meaning hangs on the order
        // and not on keys.
        backtest.push_back({point.best, point.count});
    }
    return backtest;
}

// 2 up to the lottery's draw: a 5-number lottery has no combination with 6 winning numbers.
nlohmann::json winnersJson(const ForecastListing& listing, int numbersPerDraw) {
    // Null, and not an empty object, tells that the listing has no winners table.
    if (!listing.winners) {
        return nullptr;
    }
    nlohmann::json winners;
    for (int matches = 2; matches <= numbersPerDraw; ++matches) {
        // withMatches is indexed by the number of matches itself, so its slots 0 and 1 are passed
        // over here.
        winners[std::to_string(matches)] = listing.winners->withMatches[matches];
    }
    return winners;
}

// Takes an optional or anything else that can be tested and dereferenced. Without a value the key
// stays in the report as null.
nlohmann::json orNull(const auto& value) {
    return value ? nlohmann::json(*value) : nlohmann::json();
}

// Counts the run did not reach are null and not 0, which keeps "nothing left" apart from "never
// got there". in_play follows after_pass2: it has a value only when the second pass has a count.
// The error counts are passed in because the caller needs them too.
nlohmann::json passesJson(const ForecastResult& result, const std::vector<std::int64_t>& counts) {
    return {{"outcome", outcomeName(result.outcome)},
            {"after_pass1", orNull(result.afterPass1)},
            {"stop_filter", orNull(result.stopFilter)},
            {"stop_page", orNull(result.stopPage)},
            {"limit_pass1", result.outcome == ForecastOutcome::TooManyAfterPass1},
            {"after_pass2", orNull(result.afterPass2)},
            {"in_play", result.afterPass2 ? nlohmann::json(result.numbersInPlay) : nlohmann::json()},
            {"filters_applied", result.steps.size()},
            {"errors_histogram", result.errors.empty() ? nlohmann::json() : errorsHistogram(counts)}};
}

// Lists the combinations with `porog` errors into the report, the CSV and the page; 1 when a file fails.
int reportListing(CliContext& context, const ForecastOptions& options, const ForecastInput& input,
                  const ForecastResult& result, nlohmann::json& report) {
    ListingOutputs outputs(options, input.numbersPerDraw, context.language());
    // The callback fills `outputs` while this call runs, so the combinations and their count can
    // be read only after it returns.
    const ForecastListing listing = listRemainingCombinations(
        input, result, options.porog, [&](const ListedCombination& entry) { outputs.add(entry); });
    report["combos"] = outputs.combos();
    report["combos_total"] = outputs.count();
    report["combos_truncated"] = outputs.count() > reportedCombinations;
    report["backtest"] = backTestJson(listing);
    report["winners"] = winnersJson(listing, input.numbersPerDraw);
    // The CSV is committed before the page is built. If the page then fails, the command reports
    // failure although the new CSV has been committed.
    if (auto written = outputs.commitCsv(); !written) {
        return context.fail(written.error());
    }
    if (options.html.empty()) {
        return 0;
    }
    const std::string date = shownDate(input.forecastDate, input.dateFormat);
    // A listed outcome can still give no rows, when no combination has just the number of errors
    // asked for; the page then carries a notice in place of an empty table.
    const std::string page =
        outputs.count() == 0
            ? remainingCombinationsNotice(date, context.text(texts::remainingPageNoneLeft()),
                                          context.language(), printStampNow(input.dateFormat))
            : remainingCombinationsPage(outputs.page(), date, forecastDrawCells(input), context.language(),
                                        printStampNow(input.dateFormat));
    if (auto written = writeFileAtomically(options.html, page); !written) {
        return context.fail(written.error());
    }
    return 0;
}

// A forecast that lists nothing still writes the files asked for: an older list left in place would read as
// this forecast's.
int writeNothingListed(CliContext& context, const ForecastOptions& options, const ForecastInput& input,
                       const ForecastResult& result) {
    // Leaves a CSV with nothing but its header, the same content ListingOutputs gives for an empty
    // listing.
    if (!options.csv.empty()) {
        if (auto written = writeFileAtomically(options.csv, numberColumnsHeader(input.numbersPerDraw) + "\n");
            !written) {
            return context.fail(written.error());
        }
    }
    if (options.html.empty()) {
        return 0;
    }
    // Only the two outcomes that ran over a limit get the "too many" text; the remaining ones
    // share the other notice.
    const bool tooMany = result.outcome == ForecastOutcome::TooManyAfterPass1 ||
                         result.outcome == ForecastOutcome::TooManyAfterPass2;
    const std::string notice =
        context.text(tooMany ? texts::remainingPageTooManyLeft() : texts::remainingPageNoneLeft());
    const std::string page =
        remainingCombinationsNotice(shownDate(input.forecastDate, input.dateFormat), notice,
                                    context.language(), printStampNow(input.dateFormat));
    if (auto written = writeFileAtomically(options.html, page); !written) {
        return context.fail(written.error());
    }
    return 0;
}

// Goes from the cheapest check to the dearest step, so a mistyped option costs neither the opening
// of the folder nor a forecast run. Each failing step returns its exit status at once.
int runForecastCommand(CliContext& context, const ForecastOptions& options) {
    if (const ArgumentCheck refused = checkOptions(options)) {
        return context.refuse(*refused);
    }
    if (!context.openForReading()) {
        return exitUserError;
    }
    auto prepared = forecastInputFor(context.session, options);
    if (auto* refused = std::get_if<ArgumentError>(&prepared)) {
        return context.refuse(*refused);
    }
    if (auto* problem = std::get_if<Error>(&prepared)) {
        return context.fail(*problem);
    }
    // A reference into `prepared`, which must therefore live to the end of the command. Both error
    // alternatives were ruled out above, so std::get cannot throw here.
    const ForecastInput& input = std::get<ForecastInput>(prepared);
    const auto started = std::chrono::steady_clock::now();
    auto run = runForecast(input);
    if (!run) {
        return context.fail(run.error());
    }
    const ForecastResult& result = run.value();
    const double forecastMs = millisecondsSince(started);
    // Started before the counting, so the listing time also covers the error counts and the
    // writing of the files.
    const auto listingStarted = std::chrono::steady_clock::now();
    const std::vector<std::int64_t> counts = errorCounts(result);
    const bool listed = result.outcome == ForecastOutcome::Listed;
    // The error counts already tell how many rows the page would get, so a page that is too long
    // is refused before the listing starts. A page of exactly the largest size still goes through.
    if (listed && !options.html.empty() && counts[options.porog] > largestHtmlPage) {
        return context.fail(
            Error{options.html, 0, texts::pageTooLong(counts[options.porog], largestHtmlPage)});
    }
    nlohmann::json report = passesJson(result, counts);
    report["errors_listed"] = options.porog;
    report["target"] = {{"row", input.forecastRow},
                        {"date", shownDate(input.forecastDate, input.dateFormat)}};
    if (listed) {
        if (const int status = reportListing(context, options, input, result, report); status != 0) {
            return status;
        }
    } else {
        if (const int status = writeNothingListed(context, options, input, result); status != 0) {
            return status;
        }
        // Keeps the set of keys the same as in a listed report; only "message" comes and goes.
        for (const char* key : {"combos", "combos_total", "combos_truncated", "backtest", "winners"}) {
            report[key] = nullptr;
        }
    }
    if (const auto message = outcomeMessage(result)) {
        report["message"] = context.text(*message);
    }
    report["timings_ms"] = {{"forecast", forecastMs},
                            {"pass1", result.firstPassMilliseconds},
                            {"pass2", result.secondPassMilliseconds},
                            {"listing", millisecondsSince(listingStarted)}};
    context.print(report);
    return 0;
}

} // namespace

// The returned action holds the options through its copy of the pointer but `context` by
// reference, so the context has to outlive the action.
CommandAction addForecastCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("forecast", "run the forecast with the settings in use");
    auto options = std::make_shared<ForecastOptions>();
    command->add_option("--date", options->date, "forecast date DD.MM.YYYY (default: as the setup says)");
    command->add_flag("--with-errors", options->withErrors, "every combination meets every filter");
    command->add_option("--choose", options->choose, "all, or at least 6 numbers to play: n,n,...");
    // The range in this help text is typed by hand while checkOptions uses registeredFilterCount,
    // so the two have to be changed together.
    command->add_option("--porog", options->porog, "list the combinations with this many errors (0..287)");
    command->add_option("--set", options->overrides, "change a filter: N:COND:BASE[:BAND][:on|off]");
    command->add_option("--html", options->html,
                        "write itog_table.html of the listed combinations here (at most 100 000 rows)");
    command->add_option("--csv", options->csv, "write the listed combinations as CSV here");
    return [&context, options] { return runForecastCommand(context, *options); };
}

} // namespace quorvex::cli
