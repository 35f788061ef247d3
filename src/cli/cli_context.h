#pragma once

#include "base/error.h"
#include "base/folder_lock.h"
#include "session/session.h"

#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::cli {

// The options every command shares.
struct GlobalOptions {
    std::string dir = ".";
    std::string lottery; // K_N; empty: as dat.ini says
    std::string focus;   // a focus file instead of bd/1-st.ini
    std::string lang;    // ru | en; empty: as dat.ini says
};

// A refused argument: the option, the value given and why.
struct ArgumentError {
    std::string argument;
    std::string value;
    LocalizedText reason;
};
using ArgumentCheck = std::optional<ArgumentError>;

// What messages call standard input, `-` in place of a file name.
inline constexpr std::string_view standardInputName = "-";

inline constexpr int exitUserError = 1;
inline constexpr int exitBadArguments = 2;

// What a command works with: the options, the streams and, once opened, the session.
class CliContext {
public:
    CliContext(std::ostream& out, std::ostream& err, std::istream& in) : m_out(out), m_err(err), m_in(in) {}

    GlobalOptions options;
    Session session;
    // The state the commands read; every change goes through `session`.
    const ProgramState& state() const { return session.state(); }

    // --lang, else the data folder's setting (read once, nothing created), else English.
    Language language();

    // The global options that need no file: an unknown --lottery is refused before anything is read.
    ArgumentCheck checkGlobalOptions() const;

    // Reads the data folder of --dir with the overrides of the options and creates nothing: a folder
    // without bd/dat.ini is refused, a lottery without a draw file has no draws, a missing start-up focus
    // file gives the default setup. Problems with dat.ini are warnings (the defaults are used); the rest
    // are returned.
    std::vector<Error> open();
    // open(), with every remaining problem printed; false when there was one.
    bool openForReading();
    // A command that writes holds the data folder's lock until it ends, so the window or another command
    // never writes beside it. False, with the holder named, while another program holds it, or when --dir
    // has no bd/ folder to hold it in. Commands that only read never take it.
    bool lockForWriting();

    // The one way out for results: JSON on one line (text that is not UTF-8 replaced, never thrown on),
    // or text as it is.
    void print(const nlohmann::json& report);
    void printText(std::string_view text);
    // Standard input, whole, for `import -`; more than `maxBytes` is refused as a file that large would be.
    Result<std::string> readStandardInput(std::size_t maxBytes);
    // A message in the current language with "\n" line breaks, for JSON and the console alike.
    std::string text(const LocalizedText& message);

    // Print the problem in the current language and return the exit status of a user error or of bad
    // arguments.
    int fail(const Error& error);
    int refuse(const ArgumentError& error);
    void warn(const Error& error);
    // A message on standard error in the current language.
    void printMessage(const LocalizedText& message);

    // After the command: standard output flushed; a failed write is reported and turns success into 1.
    int finish(int status);

private:
    std::optional<Language> m_language;
    std::unique_ptr<DataFolderLock> m_lock;
    std::ostream& m_out;
    std::ostream& m_err;
    std::istream& m_in;
};

} // namespace quorvex::cli
