#pragma once

#include "cli/cli_app.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace quorvex::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// The command line run in-process on a fresh folder (--dir given first).
class CliFixture : public ::testing::Test {
protected:
    // `input` is the command's standard input.
    CliRun run(std::vector<std::string> args, const std::string& input = {}) {
        args.insert(args.begin(), {"--dir", m_folder.path().string()});
        std::ostringstream out;
        std::ostringstream err;
        std::istringstream in(input);
        const int status = cli::runCli(args, out, err, in);
        return {status, out.str(), err.str()};
    }
    void init() { ASSERT_EQ(run({"init", "--from", std::string(QUORVEX_SOURCE_DIR) + "/data"}).status, 0); }
    std::filesystem::path path(std::string_view relative) const { return m_folder / relative; }

    TemporaryFolder m_folder;
};

} // namespace quorvex::testing
