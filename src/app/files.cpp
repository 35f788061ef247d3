/*
 * Reads whole files, replaces files through a temporary one, and cuts text into lines and fields.
 * A writer opens its temporary file on construction, takes any number of writes, and puts the
 * result in place only in commit. The first failure is remembered in m_failure, turns later writes
 * into no-ops and is reported by commit. A writer destroyed without a successful commit removes
 * its temporary file and leaves the target as it was.
 */
#include "app/files.h"

#include "texts/messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace quorvex {
namespace {

// The name stays in the target's directory because a rename can replace a file in one step only
// within one file system.
std::filesystem::path temporaryNameBeside(const std::filesystem::path& path) {
    std::random_device seed;
    return path.parent_path() / ("." + path.filename().string() + ".tmp" + std::to_string(seed() % 1000000));
}

Error writeError(const std::filesystem::path& path, std::string_view why) {
    return Error{path.string(), 0, texts::fileUnwritable(why)};
}

} // namespace

Result<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    // With the error code overload nothing is thrown: a directory or a path that can't be examined
    // is also reported as missing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return Error{path.string(), 0, texts::fileMissing()};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Error{path.string(), 0, texts::fileUnreadable()};
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return Error{path.string(), 0, texts::fileUnreadable()};
    }
    return bytes;
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    writer.write(bytes);
    return writer.commit();
}

// A failed open doesn't throw; it waits in m_failure until commit.
AtomicFileWriter::AtomicFileWriter(std::filesystem::path path)
    : m_path(std::move(path)), m_temporary(temporaryNameBeside(m_path)) {
    errno = 0;
    m_file = std::fopen(m_temporary.c_str(), "wb");
    if (m_file == nullptr) {
        noteFailure();
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::write(std::string_view bytes) {
    errno = 0;
    // m_failure is tested first because m_file is null after a failed open.
    if (m_failure == 0 && std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        noteFailure();
    }
}

Status AtomicFileWriter::commit() {
    errno = 0;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. fflush comes first, as fsync doesn't see bytes still in the stdio buffer.
    if (m_failure == 0 && (std::fflush(m_file) != 0 || ::fsync(fileno(m_file)) != 0)) {
        noteFailure();
    }
    if (m_file != nullptr) {
        errno = 0;
        if (std::fclose(m_file) != 0) {
            noteFailure();
        }
        // fclose ends the stream even when it fails, so the pointer is cleared to keep discard
        // from closing it again.
        m_file = nullptr;
    }
    if (m_failure != 0) {
        discard();
        return writeError(m_path, std::strerror(m_failure));
    }
    std::error_code ec;
    std::filesystem::rename(m_temporary, m_path, ec);
    if (ec) {
        discard();
        return writeError(m_path, ec.message());
    }
    // An empty name tells discard that there is no temporary file left to remove.
    m_temporary.clear();
    return {};
}

// A failed call that left errno 0 (a short write can) is still a failure: it reads as an I/O error, never
// as "Success".
void AtomicFileWriter::noteFailure() {
    if (m_failure == 0) {
        m_failure = errno != 0 ? errno : EIO;
    }
}

// Can run twice, as it does when commit fails and the destructor follows.
void AtomicFileWriter::discard() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporary.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_temporary, ec);
    }
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // `next` is taken before `end` is moved, so a last line without LF ends the loop.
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

// "7;;x" gives "7" and an empty field; a line without ";" gives none.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = line.find(';'); end != std::string_view::npos; end = line.find(';', start)) {
        fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// The result points into the caller's text and is empty when all of it is blank.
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
