/*
 * Fills a data folder from the shipped files and reports which were copied and which were kept.
 * The steps depend on their order: check the source, make the folder, take the lock, copy.
 */
#include "cli/commands/commands.h"
#include "session/data_folder.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addInitCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("init", "create the data folder with the shipped defaults");
    struct Options {
        bool force = false;
        std::string from; // empty: the data shipped beside this program
    };
    auto options = std::make_shared<Options>();
    command->add_flag("--force", options->force, "overwrite files the folder already has");
    command->add_option("--from", options->from,
                        "folder of the shipped data (default: the one installed with this program)");
    return [&context, options] {
        const std::filesystem::path from =
            options->from.empty() ? shippedDataFolder() : std::filesystem::path(options->from);
        // Checked before anything is created, so a wrong --from leaves no new folder behind.
        if (auto checked = checkShippedData(from); !checked) {
            return context.fail(checked.error());
        }
        // The folder has to be made before the lock on it is asked for, and the copying waits
        // until that lock is held.
        if (auto made = makeDataFolder(context.options.dir); !made) {
            return context.fail(made.error());
        }
        if (!context.lockForWriting()) {
            return exitUserError;
        }
        // Without --force, files the folder already has stay as they are and are reported under
        // "kept".
        auto installed = installShippedData(from, context.options.dir, options->force, QUORVEX_VERSION);
        if (!installed) {
            return context.fail(installed.error());
        }
        const nlohmann::json report{{"dir", context.options.dir},
                                    {"copied", installed.value().copied},
                                    {"kept", installed.value().kept}};
        context.print(report);
        return 0;
    };
}

} // namespace quorvex::cli
