#include "cli/cli_app.h"

#include "cli/commands/commands.h"

#include <map>

namespace quorvex::cli {

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliContext context(out, err);
    CLI::App app{"Quorvex Lotto on the command line: draws, filters and forecasts of a data folder"};
    app.name("quorvex-cli");
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--dir", context.options.dir, "data folder (default: the current folder)");
    app.add_option("--lottery", context.options.lottery, "lottery kind K_N, for example 6_45");
    app.add_option("--focus", context.options.focus, "focus file to use instead of bd/1-st.ini");
    app.add_option("--lang", context.options.lang, "language of messages")
        ->check(CLI::IsMember({"ru", "en"}));

    std::map<CLI::App*, CommandAction> actions;
    const auto add = [&](auto adder) {
        CommandAction action = adder(app, context);
        actions[app.get_subcommands({}).back()] = std::move(action);
    };
    add(addInitCommand);
    add(addInfoCommand);
    add(addDrawsCommand);
    add(addImportCommand);
    add(addExportCommand);
    add(addFocusCommand);
    add(addSeriesCommand);
    add(addOverlayCommand);
    add(addForecastCommand);
    add(addBacktestCommand);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error, out, err);
        return status == 0 ? 0 : exitBadArguments;
    }
    for (auto& [command, action] : actions) {
        if (command->parsed()) {
            return action();
        }
    }
    return exitBadArguments;
}

} // namespace quorvex::cli
