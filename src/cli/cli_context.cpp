/*
 * Gives the commands their shared surroundings: the language of messages, the opened data folder,
 * its write lock, and the standard streams with the exit statuses. Results go to the output
 * stream, while warnings, refusals and errors go to the error stream in the language that
 * language() settles. The global options must be filled in and checked before a command opens the
 * folder. finish() comes last, since only a flush shows whether the results got out.
 */
#include "cli/cli_context.h"

#include "base/dat_ini.h"
#include "base/files.h"
#include "base/lottery_kinds.h"
#include "filters/filter_settings.h"
#include "texts/cli_texts.h"
#include "texts/messages.h"

#include <cerrno>
#include <cstring>

namespace quorvex::cli {
namespace {

std::string knownLotteries() {
    std::string names;
    for (const LotteryKind& kind : lotteryKinds) {
        names += (names.empty() ? "" : ", ") + std::string(kind.lotteryName);
    }
    return names;
}

} // namespace

// The first call settles the language for the whole run, so --lang must be in `options` before the
// first message is printed. English is set first and stays when dat.ini is absent or unreadable.
Language CliContext::language() {
    if (!m_language) {
        std::error_code ec;
        const auto datIni = std::filesystem::path(options.dir) / "bd" / "dat.ini";
        m_language = Language::English;
        if (options.lang == "ru" || options.lang == "en") {
            m_language = options.lang == "ru" ? Language::Russian : Language::English;
        } else if (std::filesystem::is_regular_file(datIni, ec)) {
            if (auto read = readDatIni(datIni)) {
                m_language = read.value().language;
            }
        }
    }
    return *m_language;
}

ArgumentCheck CliContext::checkGlobalOptions() const {
    if (!options.lottery.empty() && findLotteryKind(options.lottery) == nullptr) {
        return ArgumentError{"--lottery", options.lottery, texts::unknownLotteryKind(knownLotteries())};
    }
    return std::nullopt;
}

std::vector<Error> CliContext::open() {
    const std::filesystem::path folder = options.dir;
    const auto datIni = folder / "bd" / "dat.ini";
    std::error_code ec;
    // With an error code, exists() answers false instead of throwing, so a folder that cannot be
    // looked into is refused here too.
    if (!std::filesystem::exists(datIni, ec)) {
        return {Error{std::filesystem::absolute(options.dir).string(), 0, texts::noDataFolder()}};
    }
    if (auto file = checkIsFile(datIni); !file) {
        return {file.error()};
    }
    DatIni setting = defaultDatIni;
    if (auto read = readDatIni(datIni)) {
        setting = read.value();
    } else {
        warn(read.error());
    }
    // After a failed read the language is already set, because warn() asked language() for it.
    if (!m_language && options.lang.empty()) {
        m_language = setting.language; // dat.ini was just read: language() need not read it again
    }
    // An unknown --lottery would give null here and *kind is used below, so checkGlobalOptions()
    // must have passed first.
    const LotteryKind* kind = options.lottery.empty()
                                  ? findLotteryKind(setting.numbersPerDraw, setting.highestNumber)
                                  : findLotteryKind(options.lottery);
    // A relative --focus counts from the current folder, not from --dir.
    const std::filesystem::path focus =
        options.focus.empty() ? std::filesystem::path{} : std::filesystem::absolute(options.focus);
    return session.openWithoutCreating(folder, *kind, language(), focus);
}

bool CliContext::openForReading() {
    const auto problems = open();
    for (const Error& problem : problems) {
        fail(problem);
    }
    return problems.empty();
}

bool CliContext::lockForWriting() {
    // A repeated call keeps the lock already held, which is released when the context is
    // destroyed.
    if (m_lock) {
        return true;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(options.dir) / "bd", ec)) {
        fail(Error{std::filesystem::absolute(options.dir).string(), 0, texts::noDataFolder()});
        return false;
    }
    auto taken = DataFolderLock::take(options.dir);
    if (!taken) {
        fail(taken.error());
        return false;
    }
    m_lock = std::move(taken.value());
    return true;
}

void CliContext::print(const nlohmann::json& report) {
    m_out << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

void CliContext::printText(std::string_view text) {
    m_out << text;
}

Result<std::string> CliContext::readStandardInput(std::size_t maxBytes) {
    std::string bytes;
    char buffer[1 << 16];
    // The last block is usually short: read() then fails but gcount() still tells what arrived.
    // 70000 bytes come as 65536 and then 4464; the next read gets 0 and ends the loop.
    while (m_in.read(buffer, sizeof buffer) || m_in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(m_in.gcount()));
        // Checked after each block, so endless input is stopped early. The size reported is what
        // was read so far, not the whole input.
        if (bytes.size() > maxBytes) {
            return Error{std::string(standardInputName), 0, texts::fileTooLarge(bytes.size(), maxBytes)};
        }
    }
    if (m_in.bad()) {
        return Error{std::string(standardInputName), 0, texts::fileUnreadable()};
    }
    return bytes;
}

std::string CliContext::text(const LocalizedText& message) {
    return message.in(language());
}

int CliContext::fail(const Error& error) {
    warn(error);
    return exitUserError;
}

int CliContext::refuse(const ArgumentError& error) {
    m_err << text(texts::badArgument(error.argument, error.value, error.reason)) << "\n";
    return exitBadArguments;
}

void CliContext::warn(const Error& error) {
    m_err << error.describe(language()) << "\n";
}

void CliContext::printMessage(const LocalizedText& message) {
    m_err << text(message) << "\n";
}

int CliContext::finish(int status) {
    // Cleared so that an error left by an earlier call is not reported as the reason.
    errno = 0;
    m_out.flush();
    if (m_out.fail()) {
        // If a write failed before this point, flush() does nothing on the failed stream and errno
        // stays 0; EIO is reported then.
        const int why = errno != 0 ? errno : EIO;
        m_err << text(texts::standardOutputFailed(std::strerror(why))) << "\n";
        return status == 0 ? exitUserError : status;
    }
    return status;
}

} // namespace quorvex::cli
