#pragma once

#include <iostream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace quorvex::cli {

// Runs the command line `args` (without the program name); returns the exit status:
// 0 success, 1 a user error (message on `err`), 2 bad arguments. `in` is what `import -` reads.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::istream& in = std::cin);

} // namespace quorvex::cli
