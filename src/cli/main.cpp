/*
 * Sets up the signal cleanup before runCli gets the arguments without the program name.
 */
#include "base/signal_cleanup.h"
#include "cli/cli_app.h"

#include <iostream>

int main(int argc, char** argv) {
    quorvex::removeTemporariesOnSignals();
    return quorvex::cli::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
