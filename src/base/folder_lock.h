#pragma once

#include "base/error.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quorvex {

// One writer per data folder: the window holds this lock while it is open (with Qt's QLockFile), a command
// line command that writes holds it while it runs. Both use the same file and the same way of taking it, so
// either one sees the other: the file is made exclusively, holds "PID\nPROGRAM\nHOST\n" and is kept locked
// with flock(); a lock whose process is gone is taken over.
std::filesystem::path dataFolderLockPath(const std::filesystem::path& dataFolder);

// Who holds a lock, as its file says.
struct LockHolder {
    long long pid = 0;
    std::string program;
    std::string host;
};

class DataFolderLock {
public:
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `dataFolder`. Refused, naming the folder and the program holding it, while a
    // living process holds it; a stale one is taken over.
    static Result<std::unique_ptr<DataFolderLock>> take(const std::filesystem::path& dataFolder);

private:
    DataFolderLock(std::filesystem::path path, int descriptor);

    std::filesystem::path m_path;
    int m_descriptor = -1;
};

// The holder named in a lock file, when it can be read.
std::optional<LockHolder> readLockHolder(const std::filesystem::path& lockFile);

} // namespace quorvex
