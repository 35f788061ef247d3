#include "base/files.h"

#include "base/signal_cleanup.h"
#include "texts/messages.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace quorvex {
namespace {

constexpr std::string_view temporaryMark = ".quorvex-tmp-";
constexpr std::string_view temporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t temporaryTailLength = 6;
// A taken name is skipped for another; this many in a row means something else is wrong with the folder.
constexpr int temporaryNameAttempts = 100;
// As the kernel counts links in one path before it gives up with ELOOP.
constexpr int longestLinkChain = 40;

std::filesystem::path temporaryNameBeside(const std::filesystem::path& path, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, temporaryLetters.size() - 1);
    std::string name = "." + path.filename().string() + std::string(temporaryMark);
    for (std::size_t i = 0; i < temporaryTailLength; ++i) {
        name += temporaryLetters[pick(random)];
    }
    return path.parent_path() / name;
}

bool isLeftoverTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(temporaryMark);
    // "." and at least one character of the target's name before the mark.
    if (mark == std::string_view::npos || mark < 2 || name.front() != '.') {
        return false;
    }
    const std::string_view tail = name.substr(mark + temporaryMark.size());
    return tail.size() == temporaryTailLength && std::ranges::all_of(tail, [](char c) {
               return temporaryLetters.find(c) != std::string_view::npos;
           });
}

bool isLeftoverTemporaryOf(std::string_view name, std::string_view targetName) {
    return isLeftoverTemporaryName(name) &&
           name.size() == 1 + targetName.size() + temporaryMark.size() + temporaryTailLength &&
           name.substr(1, targetName.size()) == targetName;
}

// A writer keeps a flock on its temporary file: a save under way in another program (a second
// `forecast --csv` of one file) is told from one a kill cut short, whose lock went with its process.
bool isBeingWritten(const std::filesystem::path& temporary) {
    const int descriptor = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

// Killed saves of `target` leave ".NAME.quorvex-tmp-XXXXXX" beside it; each new write of it clears them.
void removeLeftoversOf(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    for (auto entry = std::filesystem::directory_iterator(folder, ec);
         !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
        std::error_code typeError;
        if (isLeftoverTemporaryOf(entry->path().filename().string(), name) &&
            entry->symlink_status(typeError).type() == std::filesystem::file_type::regular &&
            !isBeingWritten(entry->path())) {
            std::filesystem::remove(entry->path(), typeError);
        }
    }
}

// The file a write lands in: `path` with every link followed, relative links read from their own folder.
// Only the last name is followed; the folders on the way are the same folders whatever way they are named.
std::filesystem::path finalTarget(std::filesystem::path path, int& failure) {
    for (int hop = 0; hop < longestLinkChain; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
            return path;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) {
            failure = ec.value();
            return path;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    failure = ELOOP;
    return path;
}

// The errno of a step, taken right where it failed, before any clean-up can overwrite it. A failure that set
// none (a short write can) reads as an I/O error, never as "Success".
template <class Step> int failureOf(Step&& step) {
    errno = 0;
    if (step()) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

struct CreatedFile {
    int descriptor = -1;
    std::filesystem::path path;
    int failure = 0;
};

// O_EXCL: the writer only ever writes a file it made itself, never one (or a link) that was already there.
// Mode 0666 lets the umask decide, as for any new file; mkstemp's 0600 would make every saved file private.
CreatedFile createTemporaryBeside(const std::filesystem::path& target) {
    std::mt19937 random{std::random_device{}()};
    CreatedFile created;
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        created.path = temporaryNameBeside(target, random);
        created.failure = failureOf([&] {
            created.descriptor = ::open(created.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return created.descriptor >= 0;
        });
        if (created.failure != EEXIST) {
            break;
        }
    }
    if (created.descriptor < 0) {
        created.path.clear();
    } else {
        // Without flock (some network file systems) the file is only unguarded against a clean-up.
        (void)::flock(created.descriptor, LOCK_EX | LOCK_NB);
    }
    return created;
}

// The rename is an entry of the folder: only a synced folder keeps it through a power cut.
int syncFolder(const std::filesystem::path& folder) {
    int descriptor = -1;
    const int opened = failureOf([&] {
        descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return descriptor >= 0;
    });
    if (opened != 0) {
        return opened;
    }
    const int synced = failureOf([&] { return ::fsync(descriptor) == 0; });
    ::close(descriptor);
    // Some file systems cannot sync a folder at all; there the rename is as safe as it can be made.
    return synced == EINVAL ? 0 : synced;
}

Error writeError(const std::filesystem::path& path, int failure) {
    return Error{path.string(), 0, texts::fileUnwritable(std::strerror(failure))};
}

Error unreadable(const std::filesystem::path& path) {
    return Error{path.string(), 0, texts::fileUnreadable()};
}

} // namespace

Status checkIsFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_regular_file(status)) {
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        return Error{path.string(), 0, texts::fileIsFolder()};
    }
    return Error{path.string(), 0,
                 std::filesystem::exists(status) ? texts::fileNotRegular() : texts::fileMissing()};
}

Result<std::string> readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    if (auto file = checkIsFile(path); !file) {
        return file.error();
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return unreadable(path);
    }
    if (size > maxBytes) {
        return Error{path.string(), 0, texts::fileTooLarge(size, maxBytes)};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return unreadable(path);
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return unreadable(path);
    }
    // The file may have grown after its size was taken.
    if (bytes.size() > maxBytes) {
        return Error{path.string(), 0, texts::fileTooLarge(bytes.size(), maxBytes)};
    }
    return bytes;
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    writer.write(bytes);
    return writer.commit();
}

void removeLeftoverTemporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> leftovers;
    std::error_code ec;
    for (auto entry = std::filesystem::directory_iterator(folder, ec);
         !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
        std::error_code typeError;
        if (isLeftoverTemporaryName(entry->path().filename().string()) &&
            entry->symlink_status(typeError).type() == std::filesystem::file_type::regular) {
            leftovers.push_back(entry->path());
        }
    }
    for (const auto& leftover : leftovers) {
        std::filesystem::remove(leftover, ec);
    }
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path path) : m_path(std::move(path)) {
    int failure = 0;
    m_target = finalTarget(m_path, failure);
    if (failure != 0) {
        noteFailure(failure);
        return;
    }
    removeLeftoversOf(m_target);
    const CreatedFile created = createTemporaryBeside(m_target);
    if (created.descriptor < 0) {
        noteFailure(created.failure);
        return;
    }
    m_temporary = created.path;
    m_notedTemporary = noteTemporary(m_temporary.c_str());
    noteFailure(failureOf([&] {
        m_file = ::fdopen(created.descriptor, "wb");
        return m_file != nullptr;
    }));
    if (m_file == nullptr) {
        ::close(created.descriptor);
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (m_failure == 0) {
        noteFailure(
            failureOf([&] { return std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size(); }));
    }
}

Status AtomicFileWriter::commit() {
    if (m_failure == 0) {
        noteFailure(failureOf([&] { return std::fflush(m_file) == 0; }));
        noteFailure(failureOf([&] { return ::fsync(fileno(m_file)) == 0; }));
    }
    if (m_file != nullptr) {
        std::FILE* file = std::exchange(m_file, nullptr);
        noteFailure(failureOf([&] { return std::fclose(file) == 0; }));
    }
    if (m_failure == 0) {
        noteFailure(failureOf([&] { return ::rename(m_temporary.c_str(), m_target.c_str()) == 0; }));
    }
    if (m_failure != 0) {
        discard();
        return writeError(m_path, m_failure);
    }
    m_temporary.clear();
    forgetTemporary(std::exchange(m_notedTemporary, -1));
    if (const int failure = syncFolder(m_target.parent_path()); failure != 0) {
        return writeError(m_path, failure);
    }
    return {};
}

// Only the first failure counts: it is the reason, later steps fail because of it.
void AtomicFileWriter::noteFailure(int failure) {
    if (m_failure == 0) {
        m_failure = failure;
    }
}

void AtomicFileWriter::discard() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporary.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_temporary, ec);
        m_temporary.clear();
    }
    forgetTemporary(std::exchange(m_notedTemporary, -1));
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = next;
    }
    return lines;
}

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = line.find(';'); end != std::string_view::npos; end = line.find(';', start)) {
        fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace quorvex
