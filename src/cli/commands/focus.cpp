/*
 * Shows the filter settings as JSON and writes focus files. One action serves the three
 * subcommands: it checks the --set texts, takes the write lock where a file will be written, opens
 * the data folder and then branches on the subcommand that was parsed. Showing joins each settings
 * row with the registry's facts on the filter of the same number. The two writing branches end in
 * a common report.
 */
#include "cli/commands/commands.h"
#include "cli/setting_overrides.h"
#include "filters/registry.h"
#include "setups/default_setup.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {
namespace {

std::string_view menuName(ConditionMenu menu) {
    return menu == ConditionMenu::PopupMenu1 ? "PopupMenu1" : "PopupMenu2";
}

// The spinner and the code are left out, not written as null, when the filter has none, so a
// reader of the JSON must test for those keys.
nlohmann::json registryFacts(const FilterInfo& filter) {
    nlohmann::json facts{
        {"tab_sheet", filter.tabSheet},
        {"menu", menuName(filter.menu)},
        {"kind", filter.kind == FilterKind::FourCondition ? "four-condition" : "two-condition"},
        {"button_equals", filter.buttonEquals == EqualsRule::Band ? "band" : "exact"},
        {"forecast_equals", filter.forecastEquals == EqualsRule::Band ? "band" : "exact"},
        {"overlay_skip", filter.overlaySkip},
        {"six_numbers_only", filter.sixNumbersOnly}};
    if (!filter.spinner.upDown.empty()) {
        facts["spinner"] = {{"up_down", filter.spinner.upDown},
                            {"display", filter.spinner.display},
                            {"min", filter.spinner.minimum},
                            {"max", filter.spinner.maximum},
                            {"default", filter.spinner.position}};
    }
    if (!filter.forecastCode.empty()) {
        facts["code"] = filter.forecastCode;
    }
    return facts;
}

nlohmann::json focusJson(const FocusSetup& setup, Language language) {
    // The columns by what they hold for a filter; rows 25 and 28 keep other data in them.
    static constexpr const char* columnNames[] = {"number", "controls",   "base",      "enabled", "condition",
                                                  "button", "short_name", "check_box", "band"};
    nlohmann::json rows = nlohmann::json::array();
    const std::vector<FocusFileRow> fileRows = focusFileRows(setup.settings, language);
    // Rows count from 1 because the row number is also the filter number given to findFilter,
    // while the vector counts from 0: row 25 is read from fileRows[24].
    for (int row = 1; row <= focusFileRowCount; ++row) {
        nlohmann::json entry{{"row", row}};
        for (std::size_t column = 0; column < std::size(columnNames); ++column) {
            entry[columnNames[column]] = fileRows[static_cast<std::size_t>(row - 1)][column];
        }
        // A row that no registered filter holds keeps its columns and simply gets no "filter" key.
        if (const FilterInfo* filter = findFilter(row)) {
            entry["filter"] = registryFacts(*filter);
        }
        rows.push_back(std::move(entry));
    }
    nlohmann::json numbers = nlohmann::json::array();
    for (const NumberControl& control : numberControlList()) {
        numbers.push_back({{"number", control.number},
                           {"box", checkBoxDigits(control)},
                           {"chosen", setup.numbers.chosen(control.number) ? "1" : "0"}});
    }
    return {{"rows", rows}, {"numbers", numbers}, {"notebook", setup.notebook}};
}

// The file has been written by the time this runs, since the save call is evaluated as the
// argument `written`. The caller must pass the setup that went into the file, because the count of
// enabled filters is taken from it.
int reportWritten(CliContext& context, const std::string& file, const Status& written,
                  const FocusSetup& setup) {
    if (!written) {
        return context.fail(written.error());
    }
    context.print({{"file", file}, {"enabled_filters", enabledFilterCount(setup.settings)}});
    return 0;
}

} // namespace

CommandAction addFocusCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("focus", "the filter settings (focus file) in use");
    command->require_subcommand(1);
    auto* show =
        command->add_subcommand("show", "the settings table, the number choice and the notebook as JSON");
    auto* save =
        command->add_subcommand("save", "write a focus file from the settings in use and the --set changes");
    auto* makeDefault =
        command->add_subcommand("default", "write the start-up focus file of a new data folder");
    struct Options {
        std::string file;
        std::vector<std::string> overrides;
    };
    // CLI11 fills these after this function returns and the action reads them later, so both sides
    // need them alive. The two FILE arguments can share one field because require_subcommand(1)
    // lets exactly one subcommand through.
    auto options = std::make_shared<Options>();
    save->add_option("FILE", options->file, "focus file to write")->required();
    save->add_option("--set", options->overrides, "change a filter: N:COND:BASE[:BAND][:on|off]");
    makeDefault->add_option("FILE", options->file, "focus file to write")->required();
    return [&context, show, save, options] {
        // Checked before the lock and the folder are touched; the list is empty for the
        // subcommands without --set.
        if (const ArgumentCheck refused = checkSettingOverrides(options->overrides)) {
            return context.refuse(*refused);
        }
        // The lock is taken before the setup is read, so what is written back is what the folder holds.
        if ((!show->parsed() && !context.lockForWriting()) || !context.openForReading()) {
            return exitUserError;
        }
        if (show->parsed()) {
            context.print(focusJson(context.state().focus, context.state().language));
            return 0;
        }
        if (save->parsed()) {
            // The changes go through the session, so that both the saved file and the count
            // reported below include them.
            for (const auto& [filter, setting] :
                 overriddenSettings(context.state().focus.settings, options->overrides)) {
                context.session.setFilter(filter, setting);
            }
            return reportWritten(context, options->file, context.session.saveFocusFile(options->file),
                                 context.state().focus);
        }
        // The defaults are counted here and not the session's focus, which still holds the
        // settings in use.
        return reportWritten(context, options->file, context.session.saveDefaultFocusFile(options->file),
                             defaultFocusSetup());
    };
}

} // namespace quorvex::cli
