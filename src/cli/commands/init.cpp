#include "app/data_folder.h"
#include "cli/commands/commands.h"

#include <nlohmann/json.hpp>

namespace quorvex::cli {

CommandAction addInitCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("init", "create the data folder with the shipped defaults");
    struct Options {
        bool force = false;
        std::string from = QUORVEX_SHIPPED_DATA;
    };
    auto options = std::make_shared<Options>();
    command->add_flag("--force", options->force, "overwrite files the folder already has");
    command->add_option("--from", options->from, "folder of the shipped data")->capture_default_str();
    return [&context, options] {
        auto installed = installShippedData(options->from, context.options.dir, options->force);
        if (!installed) {
            return context.fail(installed.error());
        }
        const nlohmann::json report{{"dir", context.options.dir},
                                    {"copied", installed.value().copied},
                                    {"kept", installed.value().kept}};
        context.out() << report.dump(2) << "\n";
        return 0;
    };
}

} // namespace quorvex::cli
