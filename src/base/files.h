#pragma once

#include "base/error.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

inline constexpr std::uintmax_t anySize = std::numeric_limits<std::uintmax_t>::max();

// Refused, naming `path`, unless it is a regular file (or a link to one): a folder or a device is called what
// it is, not "file not found".
Status checkIsFile(const std::filesystem::path& path);

// The whole file as bytes. A file of more than `maxBytes` is refused before it is read, so a stray huge file
// in place of a small one costs neither the memory nor the time of reading it.
Result<std::string> readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes = anySize);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so an interrupted
// write leaves either the old file or the new one, never a mix. A `path` that is a link (a file kept on a
// synced drive) stays a link: the file it finally names is the one replaced, the temporary made beside
// that file, and a dangling link's target is created.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The temporary files of the writers below are named ".NAME.quorvex-tmp-XXXXXX" beside the target NAME, X a
// letter or digit. A save killed half way leaves one behind; this removes the files of exactly that pattern
// directly in `folder` and nothing else. A missing folder is left missing.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

// The same for a file written piece by piece, so a long listing never has to be held whole: the pieces go
// to a temporary file beside `path`, commit() renames it over `path`. Without a commit the temporary file is
// removed and `path` stays as it was. Before it starts, the writer removes what killed saves of the same
// target left beside it (regular files of exactly its pattern that no writer still holds open); while it
// runs its temporary file is noted for removeTemporariesOnSignals() (base/signal_cleanup.h).
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // A failure is kept and reported by commit(); later pieces are dropped.
    void write(std::string_view bytes);
    Status commit();

private:
    void noteFailure(int error);
    void discard();

    std::filesystem::path m_path;   // as given, for the messages
    std::filesystem::path m_target; // the file written: `m_path` with its links followed
    std::filesystem::path m_temporary;
    int m_notedTemporary = -1;
    std::FILE* m_file = nullptr;
    int m_failure = 0; // errno of the first step that failed, taken right at the failing call
};

// Lines as a text-file reader sees them: split at LF, a CR before it dropped, no extra empty line
// after a final line break.
std::vector<std::string> splitLines(std::string_view bytes);

std::string_view trimBlanks(std::string_view text);

// The fields of a line of the program's files: each field ends with ";"; text after the last ";" is not a
// field.
std::vector<std::string> splitFields(std::string_view line);

} // namespace quorvex
