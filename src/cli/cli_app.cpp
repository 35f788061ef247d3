#include "cli/cli_app.h"

#include "cli/commands/commands.h"
#include "texts/cli_texts.h"

#include <algorithm>
#include <map>
#include <memory>

namespace quorvex::cli {
namespace {

// The first word of the command line that is neither a global option nor its value: the command asked for.
std::string commandWord(const std::vector<std::string>& args) {
    static const std::vector<std::string> optionsWithValue{"--dir", "--lottery", "--focus", "--lang"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::ranges::find(optionsWithValue, args[i]) != optionsWithValue.end()) {
            ++i;
        } else if (!args[i].starts_with("-")) {
            return args[i];
        }
    }
    return {};
}

bool isCommand(const CLI::App& app, const std::string& word) {
    const auto commands = app.get_subcommands([](const CLI::App*) { return true; });
    return std::ranges::any_of(commands, [&](const CLI::App* command) { return command->check_name(word); });
}

void addGlobalOptions(CLI::App& app, GlobalOptions& options) {
    app.add_option("--dir", options.dir, "data folder (default: the current folder)");
    app.add_option("--lottery", options.lottery, "lottery kind K_N, for example 6_45");
    app.add_option("--focus", options.focus, "focus file to use instead of bd/1-st.ini");
    app.add_option("--lang", options.lang, "language of messages")->check(CLI::IsMember({"ru", "en"}));
    app.set_version_flag("--version", QUORVEX_VERSION);
}

// An empty value (an unset shell variable) would otherwise read as the option left out, or as 0. Put first
// among each option's checks, so it is this refusal, naming the option, that the user sees; the name of the
// refused option is kept in `refused`.
void refuseEmptyValues(CLI::App& app, const std::shared_ptr<std::string>& refused) {
    for (CLI::Option* option : app.get_options([](CLI::Option* o) { return o->get_type_size_max() > 0; })) {
        option->transform(CLI::Validator(
            [refused, name = option->get_name()](std::string& value) {
                if (!value.empty()) {
                    return std::string();
                }
                *refused = name;
                return std::string("empty value");
            },
            ""));
    }
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        refuseEmptyValues(*command, refused);
    }
}

// The --lang of a command line whose parsing stopped early, so that the refusal is in the language asked for.
std::string languageAsked(const std::vector<std::string>& args) {
    std::string language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lang" && i + 1 < args.size()) {
            language = args[i + 1];
        } else if (args[i].starts_with("--lang=")) {
            language = args[i].substr(7);
        }
    }
    return language == "ru" || language == "en" ? language : std::string();
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in) {
    CliContext context(out, err, in);
    CLI::App app{"Quorvex Lotto on the command line: draws, filters and forecasts of a data folder"};
    app.name("quorvex-cli");
    app.require_subcommand(1);
    app.fallthrough();
    addGlobalOptions(app, context.options);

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
    add(addHistoryCommand);
    add(addFocusCommand);
    add(addSeriesCommand);
    add(addOverlayCommand);
    add(addForecastCommand);
    add(addBacktestCommand);
    add(addStrengthCommand);

    const auto emptyValueOf = std::make_shared<std::string>();
    refuseEmptyValues(app, emptyValueOf);

    std::vector<std::string> reversed;
    for (auto arg = args.rbegin(); arg != args.rend(); ++arg) {
        // "--date=" is "--date" with an empty value, and is refused as one.
        if (arg->starts_with("--") && arg->size() > 3 && arg->ends_with("=")) {
            reversed.emplace_back();
            reversed.push_back(arg->substr(0, arg->size() - 1));
        } else {
            reversed.push_back(*arg);
        }
    }
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        context.options.lang = languageAsked(args);
        if (!emptyValueOf->empty()) {
            return context.refuse({*emptyValueOf, "", texts::emptyValue()});
        }
        if (const std::string word = commandWord(args); !word.empty() && !isCommand(app, word)) {
            err << context.text(texts::unknownCommand(word)) << "\n";
            return exitBadArguments;
        }
        const int status = app.exit(error, out, err);
        return context.finish(status == 0 ? 0 : exitBadArguments);
    }
    if (const ArgumentCheck refused = context.checkGlobalOptions()) {
        return context.refuse(*refused);
    }
    for (auto& [command, action] : actions) {
        if (command->parsed()) {
            return context.finish(action());
        }
    }
    return exitBadArguments;
}

} // namespace quorvex::cli
