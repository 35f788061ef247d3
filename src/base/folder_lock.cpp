#include "base/folder_lock.h"

#include "base/files.h"
#include "texts/messages.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The window takes the same file with Qt's QLockFile (stale time 0), so every step here is the one QLockFile
// takes on Unix: an exclusive create, flock() held while the lock is, and the holder judged stale only by a
// process that is gone or is another program now. Removing a stale lock is done under "<lock>.rmlock", as
// QLockFile does, so two programs never remove one lock and both believe they hold the next.
namespace quorvex {
namespace {

constexpr std::string_view removalLockSuffix = ".rmlock";
// A lock file larger than this holds no lock record of ours or of Qt's.
constexpr std::uintmax_t largestLockFile = 4096;
// An empty or garbled lock file just made may belong to a maker that has not locked or written it yet.
constexpr auto unreadableLockGrace = std::chrono::seconds(1);

// What QLockFile records: PID, program, host, and from Qt 5.10 on the machine and boot ids.
struct LockRecord {
    LockHolder holder;
    std::string machineId;
    std::string bootId;
};

std::string trimmedLine(std::string_view bytes) {
    return std::string(trimBlanks(bytes.substr(0, bytes.find('\n'))));
}

// The first line of a small system file, as QSysInfo reads the machine and boot ids.
std::string systemId(const char* path) {
    auto bytes = readFileBytes(path, largestLockFile);
    return bytes ? trimmedLine(bytes.value()) : std::string();
}

std::string machineId() {
    std::string id = systemId("/etc/machine-id");
    return id.empty() ? systemId("/var/lib/dbus/machine-id") : id;
}

std::string hostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0) {
        return {};
    }
    return name;
}

// The file name of the program a process runs, as QLockFile compares it; none when it cannot be read (the
// process is gone, a zombie or a kernel thread).
std::optional<std::string> programOf(const std::string& process) {
    std::error_code ec;
    std::string target = std::filesystem::read_symlink("/proc/" + process + "/exe", ec).string();
    if (ec) {
        return std::nullopt;
    }
    // The kernel marks a program whose file was replaced (rebuilt, updated) while it runs.
    constexpr std::string_view deleted = " (deleted)";
    if (target.ends_with(deleted)) {
        target.resize(target.size() - deleted.size());
    }
    return std::filesystem::path(target).filename().string();
}

std::string ownProgram() {
    return programOf("self").value_or(std::string());
}

std::optional<LockRecord> readLockRecord(const std::filesystem::path& lockFile) {
    auto bytes = readFileBytes(lockFile, largestLockFile);
    if (!bytes) {
        return std::nullopt;
    }
    const std::vector<std::string> lines = splitLines(bytes.value());
    const auto line = [&](std::size_t index) { return index < lines.size() ? lines[index] : std::string(); };
    LockRecord record;
    const std::string pid = line(0);
    const auto [end, failure] = std::from_chars(pid.data(), pid.data() + pid.size(), record.holder.pid);
    if (pid.empty() || failure != std::errc() || end != pid.data() + pid.size() || record.holder.pid <= 0) {
        return std::nullopt;
    }
    record.holder.program = line(1);
    record.holder.host = line(2);
    record.machineId = line(3);
    record.bootId = line(4);
    return record;
}

// As QLockFile judges it: a record without a host is taken as ours; the machine id decides where both have
// one.
bool madeOnThisMachine(const LockRecord& record) {
    bool same = record.holder.host.empty() || record.holder.host == hostName();
    if (!record.machineId.empty()) {
        if (const std::string ours = machineId(); !ours.empty()) {
            same = ours == record.machineId;
        }
    }
    return same;
}

bool isRunning(const LockHolder& holder) {
    if (holder.pid > INT_MAX) {
        return false; // no such process can exist
    }
    const auto pid = static_cast<pid_t>(holder.pid);
    if (::kill(pid, 0) == -1 && errno == ESRCH) {
        return false;
    }
    // Without /proc nothing tells a reused process number from the holder: it counts as running.
    if (!programOf("self")) {
        return true;
    }
    return programOf(std::to_string(pid)) == holder.program;
}

bool isHeld(const std::filesystem::path& lockFile) {
    const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return errno != ENOENT;
    }
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

bool isFresh(const std::filesystem::path& lockFile) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(lockFile, ec);
    return !ec && std::filesystem::file_time_type::clock::now() - written < unreadableLockGrace;
}

bool isStale(const std::filesystem::path& lockFile) {
    const auto record = readLockRecord(lockFile);
    if (!record) {
        return !isHeld(lockFile) && !isFresh(lockFile);
    }
    if (!madeOnThisMachine(*record)) {
        return false;
    }
    if (!record->bootId.empty() && record->bootId != systemId("/proc/sys/kernel/random/boot_id")) {
        return true; // the machine was restarted since
    }
    return !isRunning(record->holder);
}

// A lock file made and held by this process: `descriptor` is -1 and `failure` the errno when not made.
struct HeldFile {
    int descriptor = -1;
    int failure = 0;
};

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A stale-lock remover may have unlinked the file between its creation and the flock(): then the file this
// process locked is no longer the one others see.
bool stillInPlace(int descriptor, const std::filesystem::path& lockFile) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(lockFile.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

HeldFile createLockFile(const std::filesystem::path& lockFile) {
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return {-1, errno};
    }
    // QLockFile goes on without the flock on a file system that has none; so does this.
    (void)::flock(descriptor, LOCK_EX | LOCK_NB);
    const std::string record = std::to_string(::getpid()) + "\n" + ownProgram() + "\n" + hostName() + "\n";
    if (!writeAll(descriptor, record)) {
        const int failure = errno != 0 ? errno : EIO;
        ::unlink(lockFile.c_str());
        ::close(descriptor);
        return {-1, failure};
    }
    if (!stillInPlace(descriptor, lockFile)) {
        ::close(descriptor);
        return {-1, EEXIST};
    }
    (void)::fdatasync(descriptor);
    return {descriptor, 0};
}

void release(const std::filesystem::path& lockFile, int descriptor) {
    ::unlink(lockFile.c_str());
    ::close(descriptor);
}

// Removes the stale lock only while no one holds it: a holder keeps its flock.
bool removeUnheld(const std::filesystem::path& lockFile) {
    const int descriptor = ::open(lockFile.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return false;
    }
    const bool removed = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::unlink(lockFile.c_str()) == 0;
    ::close(descriptor);
    return removed;
}

HeldFile takeLockFile(const std::filesystem::path& lockFile, int depth);

bool removeStale(const std::filesystem::path& lockFile, int depth) {
    auto removalLock = lockFile;
    removalLock += removalLockSuffix;
    const HeldFile removal = takeLockFile(removalLock, depth + 1);
    if (removal.descriptor < 0) {
        return false;
    }
    // Judged again under the removal lock: another program may have taken over meanwhile.
    const bool removed = isStale(lockFile) && removeUnheld(lockFile);
    release(removalLock, removal.descriptor);
    return removed;
}

// `depth`: the lock itself, its removal lock, and that one's removal lock, which is never taken over.
HeldFile takeLockFile(const std::filesystem::path& lockFile, int depth) {
    constexpr int attempts = 3;
    HeldFile held;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        held = createLockFile(lockFile);
        if (held.descriptor >= 0 || held.failure != EEXIST) {
            return held;
        }
        std::error_code ec;
        const bool gone = !std::filesystem::exists(std::filesystem::symlink_status(lockFile, ec));
        if (!gone && (depth >= 2 || !isStale(lockFile) || !removeStale(lockFile, depth))) {
            return held;
        }
    }
    return held;
}

Error inUse(const std::filesystem::path& folder, const std::filesystem::path& lockFile) {
    const std::string name = std::filesystem::absolute(folder).lexically_normal().string();
    const auto record = readLockRecord(lockFile);
    if (!record) {
        return Error{"", 0, texts::dataFolderInUse(name, "", 0, "")};
    }
    const std::string otherHost = madeOnThisMachine(*record) ? std::string() : record->holder.host;
    return Error{"", 0, texts::dataFolderInUse(name, record->holder.program, record->holder.pid, otherHost)};
}

} // namespace

std::filesystem::path dataFolderLockPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "bd" / "quorvex.lock";
}

DataFolderLock::DataFolderLock(std::filesystem::path path, int descriptor)
    : m_path(std::move(path)), m_descriptor(descriptor) {}

DataFolderLock::~DataFolderLock() {
    release(m_path, m_descriptor);
}

Result<std::unique_ptr<DataFolderLock>> DataFolderLock::take(const std::filesystem::path& dataFolder) {
    const auto lockFile = dataFolderLockPath(dataFolder);
    const HeldFile held = takeLockFile(lockFile, 0);
    if (held.descriptor >= 0) {
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(lockFile, held.descriptor));
    }
    if (held.failure == EEXIST) {
        return inUse(dataFolder, lockFile);
    }
    return Error{lockFile.string(), 0, texts::fileUnwritable(std::strerror(held.failure))};
}

std::optional<LockHolder> readLockHolder(const std::filesystem::path& lockFile) {
    const auto record = readLockRecord(lockFile);
    return record ? std::optional(record->holder) : std::nullopt;
}

} // namespace quorvex
