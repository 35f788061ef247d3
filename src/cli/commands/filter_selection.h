#pragma once

#include "cli/cli_context.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvex::cli {

// The filters a command runs on: those named by `--filter` (repeatable), or every one its flag stands for.
struct FilterSelection {
    std::vector<int> filters;
    bool every = false;
};

// Adds `--filter` and the flag to `command`; one of them is required, and they exclude each other.
std::shared_ptr<FilterSelection> addFilterSelection(CLI::App* command, const std::string& everyFlag,
                                                    const std::string& everyHelp);

// The exit status of refusing a named filter that no filter row holds; none when every one is known.
std::optional<int> refuseUnknownFilters(const FilterSelection& selection, CliContext& context);

} // namespace quorvex::cli
