#pragma once

#include "base/error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// What installing the shipped data did: the files copied and the ones left alone because the user
// already has them.
struct InstallReport {
    std::vector<std::string> copied;
    std::vector<std::string> kept;
};

// The shipped data folder holds bd/: refused, naming it, when not.
Status checkShippedData(const std::filesystem::path& shipped);

// Makes `target`/bd, where the folder's lock lives, so that much is there before anything is copied in.
Status makeDataFolder(const std::filesystem::path& target);

// The version of the program that last wrote the help pages of a data folder, in the folder.
inline constexpr std::string_view helpVersionFileName = "help_version.txt";

// Copies the shipped data folder (bd/, help pages; not the draw histories) into `target`. A file the
// target already has is kept unless `force`; the help pages the program ships are replaced too when
// `programVersion` ("5.6.2") is newer than the one that wrote them (a folder without a record: an older
// one), and a page the player added stays. Then a lottery folder is made for every kind still missing one.
Result<InstallReport> installShippedData(const std::filesystem::path& shipped,
                                         const std::filesystem::path& target, bool force,
                                         std::string_view programVersion);

// The shipped data beside the running program, found from its own file so that an installed tree can be
// moved: share/quorvex/data of the installed layout first, then, for a program started from its build
// folder, the source tree's data/. When neither holds bd/, the installed place, so that the error names
// where the data belongs.
std::filesystem::path shippedDataFolder();

} // namespace quorvex
