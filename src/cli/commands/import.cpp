/*
 * Replaces the stored draws with those of a CSV history, or puts back the ones the last import
 * replaced. The action takes the write lock and opens the folder before it chooses between the
 * two. An import reads the whole CSV first, asks the reading whether it has to be refused, and
 * only then hands it to the session. Both ways report the stored draws as they stand afterwards,
 * and an import adds what it found out about the file.
 */
#include "cli/commands/commands.h"
#include "draws/draw_csv.h"
#include "draws/draw_csv_names.h"
#include "texts/import_texts.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

struct ImportOptions {
    std::string file; // "-": standard input
    std::string dateOrder;
    bool force = false;
    bool undo = false;
};

// Opens the data folder for an import: the stored draw file of the target lottery is replaced, so its damage
// does not stop the import; every other problem does.
bool openForImport(CliContext& context) {
    // open() has to come first: the path of the draw file is taken from the state afterwards, even
    // when problems were returned.
    auto problems = context.open();
    const std::string drawFile = context.state().drawFile().string();
    // Compares path texts, so a problem is forgiven only if it names the file exactly as
    // drawFile() spells it.
    std::erase_if(problems, [&](const Error& problem) { return problem.file == drawFile; });
    // Each remaining problem is reported; the status fail() returns is not needed, as the caller
    // returns its own.
    for (const Error& problem : problems) {
        context.fail(problem);
    }
    return problems.empty();
}

DrawCsvReading readHistory(CliContext& context, const ImportOptions& options) {
    const ProgramState& state = context.state();
    const DrawCsvOptions reading{.shape = {state.numbersPerDraw, state.highestNumber},
                                 .dateOrder = dateOrderNamed(options.dateOrder),
                                 .force = options.force};
    if (options.file != standardInputName) {
        return readDrawHistoryFile(options.file, reading);
    }
    auto bytes = context.readStandardInput(largestDrawCsvBytes);
    // A failed read is packed into an otherwise empty reading, so importHistory meets it in the
    // same form as problems found in the CSV.
    if (!bytes) {
        DrawCsvReading refused;
        refused.problems.push_back(bytes.error());
        return refused;
    }
    return readDrawHistory(bytes.value(), std::string(standardInputName), reading);
}

nlohmann::json columnsOf(const DrawCsvReading& reading) {
    auto columns = nlohmann::json::array();
    for (const CsvColumn& column : reading.columns) {
        nlohmann::json entry{{"name", column.name}, {"role", columnRoleName(column.role)}};
        // Columns of other roles get no "number" key at all.
        if (column.role == ColumnRole::Number) {
            entry["number"] = column.number;
        }
        columns.push_back(std::move(entry));
    }
    return columns;
}

// The stored draws as the import and the undo leave them.
nlohmann::json storedDraws(CliContext& context) {
    const ProgramState& state = context.state();
    // Rows count from 1, so with 50 stored draws the dates come from rows 1 and 50. With none
    // stored no row is looked up, and both dates are empty texts.
    const bool any = state.drawsStored() > 0;
    const auto shownDateOfRow = [&](int row) {
        return any ? state.shortDateFormat.format(state.draws.draw(row).date) : std::string{};
    };
    return {{"lottery", state.lotteryName},
            {"draws_stored", state.drawsStored()},
            {"first_date", shownDateOfRow(1)},
            {"last_date", shownDateOfRow(state.drawsStored())},
            {"undo_available", context.session.importsToUndo()}};
}

// Every refused line is told, not only the first: one run shows the player all there is to mend.
int refuse(CliContext& context, const DrawCsvReading& reading, const Error& refusal) {
    for (const Error& problem : reading.problems) {
        context.warn(problem);
    }
    // The refusal itself and the --force hint are shown only when no single line was refused;
    // otherwise the lines are the reason given.
    if (reading.problems.empty()) {
        context.warn(refusal);
        context.printMessage(texts::importForceHint());
    }
    return exitUserError;
}

int importHistory(CliContext& context, const ImportOptions& options) {
    const DrawCsvReading reading = readHistory(context, options);
    // Asked before importDraws, so a refused history leaves the stored draws as they were.
    if (auto refusal = reading.refusal(options.force)) {
        return refuse(context, reading, *refusal);
    }
    if (auto imported = context.session.importDraws(reading, options.force); !imported) {
        return context.fail(imported.error());
    }
    // Taken after the import, so it describes the new draws. The two counts can differ: a history
    // of 2000 draws gives draws_read 2000, while only its last 50 are stored.
    nlohmann::json report = storedDraws(context);
    report["draws_read"] = reading.draws.size();
    report["encoding"] = encodingName(reading.encoding);
    report["header_line"] = reading.headerLine;
    report["columns"] = columnsOf(reading);
    report["date_order"] = dateOrderName(reading.dateOrder);
    report["date_order_guessed"] = reading.dateOrderGuessed;
    report["history_draws"] = reading.draws.size();
    report["lottery_check"] = {{"highest_number", reading.highestNumber},
                               {"chance_no_higher", reading.chanceOfNoHigher},
                               {"looks_like_another", reading.lotteryMismatch.has_value()}};
    context.print(report);
    return 0;
}

int undoImport(CliContext& context) {
    if (auto undone = context.session.undoImport(); !undone) {
        return context.fail(undone.error());
    }
    context.print(storedDraws(context));
    return 0;
}

} // namespace

CommandAction addImportCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "import", "replace the stored draws with a history file's last 50 draws, or undo the last import");
    auto options = std::make_shared<ImportOptions>();
    command->add_option("FILE", options->file, "the history (CSV as sites give it); - reads standard input");
    // Any other value is turned down during parsing, so readHistory sees "dmy", "mdy" or an empty
    // text.
    command->add_option("--date-order", options->dateOrder, "day/month order of slash dates")
        ->check(CLI::IsMember({"dmy", "mdy"}));
    command->add_flag("--force", options->force, "import a history that looks like another lottery's");
    // Has to be added after the three others, because CLI11 looks up excluded options by name at
    // this moment and throws if one does not exist yet.
    command->add_flag("--undo", options->undo, "put back the draws the last import replaced")
        ->excludes("FILE")
        ->excludes("--date-order")
        ->excludes("--force");
    return [&context, options] {
        // FILE is not marked as required, since --undo works without it; its absence is caught
        // here.
        if (!options->undo && options->file.empty()) {
            return context.refuse({"FILE", "", texts::importFileMissing()});
        }
        // The lock comes first, and without it the folder is not opened at all.
        if (!context.lockForWriting() || !openForImport(context)) {
            return exitUserError;
        }
        return options->undo ? undoImport(context) : importHistory(context, *options);
    };
}

} // namespace quorvex::cli
