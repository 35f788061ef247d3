#include "session/data_folder.h"

#include "base/files.h"
#include "base/lottery_kinds.h"
#include "session/program_state.h"
#include "texts/messages.h"

#include <algorithm>
#include <charconv>

namespace quorvex {
namespace {

// The draw histories are the source of the shipped draw files, not part of a working folder.
bool isShippedOnlyForBuilding(const std::filesystem::path& relative) {
    return !relative.empty() && *relative.begin() == "history";
}

// help_en/, help_ru/: the pages the program ships and replaces when it is newer.
bool isHelpPage(const std::filesystem::path& relative) {
    return !relative.empty() && relative.begin()->string().starts_with("help_");
}

// "5.10.0" as {5, 10, 0}, so that versions compare as numbers; what does not read counts as 0.
std::vector<int> versionParts(std::string_view version) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (start <= version.size()) {
        const std::size_t dot = std::min(version.find('.', start), version.size());
        int part = 0;
        std::from_chars(version.data() + start, version.data() + dot, part);
        parts.push_back(part);
        start = dot + 1;
    }
    return parts;
}

// The help pages were written by an older program, or by one from before the record was kept.
bool helpPagesOlderThan(const std::filesystem::path& target, std::string_view programVersion) {
    const auto recorded = readFileBytes(target / helpVersionFileName);
    if (!recorded) {
        return true;
    }
    std::string written = recorded.value();
    std::erase_if(written, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
    return versionParts(written) < versionParts(programVersion);
}

std::filesystem::path runningProgramFolder() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : program.parent_path();
}

} // namespace

Status checkShippedData(const std::filesystem::path& shipped) {
    std::error_code ec;
    if (!std::filesystem::is_directory(shipped / "bd", ec)) {
        return Error{(shipped / "bd").string(), 0, texts::fileMissing()};
    }
    return {};
}

Status makeDataFolder(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::create_directories(target / "bd", ec);
    if (ec) {
        return Error{(target / "bd").string(), 0, texts::fileUnwritable(ec.message())};
    }
    return {};
}

Result<InstallReport> installShippedData(const std::filesystem::path& shipped,
                                         const std::filesystem::path& target, bool force,
                                         std::string_view programVersion) {
    if (auto checked = checkShippedData(shipped); !checked) {
        return checked.error();
    }
    std::error_code ec;
    InstallReport report;
    const bool refreshHelp = helpPagesOlderThan(target, programVersion);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        const auto relative = std::filesystem::relative(entry.path(), shipped);
        if (!entry.is_regular_file() || isShippedOnlyForBuilding(relative)) {
            continue;
        }
        const auto destination = target / relative;
        if (std::filesystem::exists(destination, ec)) {
            // A folder where a file belongs is no file of the user's to keep, nor one to write over.
            if (auto file = checkIsFile(destination); !file) {
                return file.error();
            }
            if (!force && !(refreshHelp && isHelpPage(relative))) {
                report.kept.push_back(relative.generic_string());
                continue;
            }
        }
        std::filesystem::create_directories(destination.parent_path(), ec);
        if (!ec) {
            std::filesystem::copy_file(entry.path(), destination,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        if (ec) {
            return Error{destination.string(), 0, texts::fileUnwritable(ec.message())};
        }
        report.copied.push_back(relative.generic_string());
    }
    if (refreshHelp || force) {
        if (auto stamped =
                writeFileAtomically(target / helpVersionFileName, std::string(programVersion) + "\n");
            !stamped) {
            return stamped.error();
        }
    }
    for (const auto& kind : lotteryKinds) {
        if (auto made = ensureLotteryFolder(target, kind.lotteryName); !made) {
            return made.error();
        }
    }
    return report;
}

std::filesystem::path shippedDataFolder() {
    // Both places are relative to the program's folder (set by the build), never a path of the machine
    // that built it.
    const auto programFolder = runningProgramFolder();
    const auto installed = (programFolder / QUORVEX_DATA_FROM_INSTALLED_BIN).lexically_normal();
    const auto buildTree = (programFolder / QUORVEX_DATA_FROM_BUILD_BIN).lexically_normal();
    std::error_code ec;
    for (const auto& candidate : {installed, buildTree}) {
        if (std::filesystem::is_directory(candidate / "bd", ec)) {
            return candidate;
        }
    }
    return installed;
}

} // namespace quorvex
