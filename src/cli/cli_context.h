#pragma once

#include "app/error.h"
#include "app/program_state.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorvex::cli {

// The options every command shares.
struct GlobalOptions {
    std::string dir = ".";
    std::string lottery; // K_N; empty: as dat.ini says
    std::string focus;   // a focus file instead of bd/1-st.ini
    std::string lang;    // ru | en; empty: as dat.ini says
};

// What a command works with: the options, the streams and, once opened, the program state.
class CliContext {
public:
    CliContext(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    GlobalOptions options;
    ProgramState state;

    std::ostream& out() { return m_out; }
    Language language() const;

    // Reads dat.ini, the lottery folder and the draw file of the data folder with the overrides of the
    // options. Problems with dat.ini are warnings (the defaults are used); the rest are returned.
    std::vector<Error> open();
    // open(), with every remaining problem printed; false when there was one.
    bool openForReading();

    // Prints the error in the current language and returns the exit status of a user error.
    int fail(const Error& error);
    void warn(const Error& error);

private:
    std::ostream& m_out;
    std::ostream& m_err;
};

inline constexpr int exitUserError = 1;
inline constexpr int exitBadArguments = 2;

} // namespace quorvex::cli
