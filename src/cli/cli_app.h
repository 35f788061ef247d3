#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quorvex::cli {

// Runs the command line `args` (without the program name); returns the exit status:
// 0 success, 1 a user error (message on `err`), 2 bad arguments.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace quorvex::cli
