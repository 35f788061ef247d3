/*
 * Declares the functions that register the subcommands, each handing back an action that runs only
 * after the command line has been parsed. The context must therefore outlive the actions.
 */
#pragma once

#include "cli/cli_context.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace quorvex::cli {

// Each command adds its subcommand to `app` and returns the action to run when it was chosen.
using CommandAction = std::function<int()>;

// runCli() ties the returned action to the last subcommand of `app`, so each of these functions
// must add exactly one directly to it, or an action would run for the wrong command.
CommandAction addInitCommand(CLI::App& app, CliContext& context);
CommandAction addInfoCommand(CLI::App& app, CliContext& context);
CommandAction addDrawsCommand(CLI::App& app, CliContext& context);
CommandAction addImportCommand(CLI::App& app, CliContext& context);
CommandAction addExportCommand(CLI::App& app, CliContext& context);
CommandAction addHistoryCommand(CLI::App& app, CliContext& context);
CommandAction addFocusCommand(CLI::App& app, CliContext& context);
CommandAction addSeriesCommand(CLI::App& app, CliContext& context);
CommandAction addOverlayCommand(CLI::App& app, CliContext& context);
CommandAction addForecastCommand(CLI::App& app, CliContext& context);
CommandAction addBacktestCommand(CLI::App& app, CliContext& context);
CommandAction addStrengthCommand(CLI::App& app, CliContext& context);

} // namespace quorvex::cli
