/*
 * Replaces a lottery's draw file and history file with an accepted reading, and can take that
 * back. An import first copies the existing files into a new numbered undo folder, then writes the
 * new ones and rereads the draws; if a write fails, the copies are put back at once. Undo restores
 * from the highest number and deletes that folder, so the next older import becomes the one to
 * undo. No count is stored: the folders on disk are the record.
 */
#include "session/draw_import.h"

#include "base/files.h"
#include "session/program_state.h"
#include "texts/import_texts.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace quorvex {
namespace {

// Each import keeps the files it replaced in a numbered folder of its own here; undo takes the newest.
constexpr const char* undoFolderName = "import_undo";
constexpr int importsKeptForUndo = 5;
constexpr const char* historyFileName = "history.csv";

std::filesystem::path undoFolder(const ProgramState& state) {
    return state.drawFile().parent_path() / undoFolderName;
}

// The two files an import replaces, by the names they keep in an undo folder.
std::vector<std::filesystem::path> importedFiles(const ProgramState& state) {
    return {state.drawFile(), historyFilePath(state)};
}

// The numbers of the undo folders, oldest first; other entries are not ours and are left alone.
std::vector<int> undoSteps(const ProgramState& state) {
    std::vector<int> steps;
    std::error_code ec;
    // A missing undo folder sets the error code, so the loop does not run and the list stays
    // empty, which callers read as no imports.
    for (auto entry = std::filesystem::directory_iterator(undoFolder(state), ec);
         !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        int step = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), step);
        // The whole name must be a positive number: "12" counts, while "12a" stops short of the
        // end and "0" fails the test for a positive step.
        if (error == std::errc() && end == name.data() + name.size() && step > 0 && entry->is_directory()) {
            steps.push_back(step);
        }
    }
    // Directory order is unspecified. Sorting as numbers puts 9 before 10, and callers take the
    // last one as the newest.
    std::ranges::sort(steps);
    return steps;
}

std::filesystem::path undoStepFolder(const ProgramState& state, int step) {
    return undoFolder(state) / std::to_string(step);
}

// Copies the files an import is about to replace; a file that does not exist yet is simply not copied, and
// undo removes it again.
Result<int> keepFilesForUndo(const ProgramState& state) {
    const auto steps = undoSteps(state);
    // One above the highest number in use: with 3 to 7 on disk the new folder is 8 and sorts last.
    const int step = steps.empty() ? 1 : steps.back() + 1;
    const auto folder = undoStepFolder(state, step);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return Error{folder.string(), 0, texts::importUndoUnwritable(ec.message())};
    }
    for (const auto& file : importedFiles(state)) {
        if (!std::filesystem::exists(file, ec)) {
            continue;
        }
        auto bytes = readFileBytes(file);
        if (!bytes) {
            // A half-filled folder would count as an import, and undoing it would delete the file
            // it lacks.
            std::filesystem::remove_all(folder, ec);
            return bytes.error();
        }
        if (auto kept = writeFileAtomically(folder / file.filename(), bytes.value()); !kept) {
            std::filesystem::remove_all(folder, ec);
            return kept.error();
        }
    }
    return step;
}

void dropOldUndoSteps(const ProgramState& state) {
    const auto steps = undoSteps(state);
    std::error_code ec;
    // With 7 folders i takes 0 and 1, which leaves the newest five. Adding on the left avoids
    // subtracting from an unsigned size, which would wrap with fewer than five folders.
    for (std::size_t i = 0; i + importsKeptForUndo < steps.size(); ++i) {
        std::filesystem::remove_all(undoStepFolder(state, steps[i]), ec);
    }
}

// Puts every file back as the undo folder holds it; a file it does not hold did not exist before.
Status restoreFiles(const ProgramState& state, int step) {
    const auto folder = undoStepFolder(state, step);
    for (const auto& file : importedFiles(state)) {
        const auto kept = folder / file.filename();
        std::error_code ec;
        if (!std::filesystem::exists(kept, ec)) {
            // Removing a file that is already absent sets no error, so this also works when a
            // failed import never got as far as writing it.
            std::filesystem::remove(file, ec);
            if (ec) {
                return Error{file.string(), 0, texts::importUndoUnwritable(ec.message())};
            }
            continue;
        }
        auto bytes = readFileBytes(kept);
        if (!bytes) {
            return bytes.error();
        }
        if (auto written = writeFileAtomically(file, bytes.value()); !written) {
            return written;
        }
    }
    return {};
}

} // namespace

std::filesystem::path historyFilePath(const ProgramState& state) {
    return state.drawFile().parent_path() / historyFileName;
}

Status importDrawHistory(ProgramState& state, const DrawCsvReading& reading, bool force) {
    if (auto refused = reading.refusal(force)) {
        return *refused;
    }
    const auto rows = gridRowsFromCsv(reading.draws, state.shortDateFormat);
    // Converted before anything on disk is touched, so draws that cannot be converted leave the
    // files as they were.
    auto drawFileBytes = drawFileFromGridRows(rows, state.numbersPerDraw, state.shortDateFormat);
    if (!drawFileBytes) {
        return drawFileBytes.error();
    }
    if (auto made = ensureLotteryFolder(state.dataFolder, state.lotteryName); !made) {
        return made;
    }
    auto step = keepFilesForUndo(state);
    if (!step) {
        return step.error();
    }
    Status written = writeFileAtomically(state.drawFile(), drawFileBytes.value());
    if (written) {
        written =
            writeFileAtomically(historyFilePath(state), historyCsv(reading.draws, state.numbersPerDraw));
    }
    std::error_code ec;
    if (!written) {
        // Half an import is none: the draw file goes back to what it was.
        (void)restoreFiles(state, step.value());
        std::filesystem::remove_all(undoStepFolder(state, step.value()), ec);
        return written;
    }
    // Trimmed only after both writes succeeded, so a failed import costs no older undo step.
    dropOldUndoSteps(state);
    return reloadDraws(state);
}

int importsToUndo(const ProgramState& state) {
    return static_cast<int>(undoSteps(state).size());
}

Status undoLastImport(ProgramState& state) {
    const auto steps = undoSteps(state);
    if (steps.empty()) {
        return Error{undoFolder(state).string(), 0, texts::importNothingToUndo()};
    }
    // A failed restore returns with the undo folder still in place, so the undo can be tried
    // again.
    if (auto restored = restoreFiles(state, steps.back()); !restored) {
        return restored;
    }
    std::error_code ec;
    std::filesystem::remove_all(undoStepFolder(state, steps.back()), ec);
    return reloadDraws(state);
}

Result<HistorySummary> historySummary(const ProgramState& state) {
    HistorySummary summary{historyFilePath(state), 0, std::nullopt, std::nullopt};
    std::error_code ec;
    if (!std::filesystem::exists(summary.file, ec)) {
        return summary;
    }
    // Forced here and in the refusal below, so that a lottery mismatch alone does not refuse a
    // history that was imported with force.
    const DrawCsvReading reading = readDrawHistoryFile(
        summary.file,
        {.shape = {state.numbersPerDraw, state.highestNumber}, .dateOrder = std::nullopt, .force = true});
    if (auto refused = reading.refusal(true)) {
        return *refused;
    }
    summary.draws = static_cast<int>(reading.draws.size());
    // front() and back() need at least one draw; without any, both dates stay unset.
    if (!reading.draws.empty()) {
        summary.first = reading.draws.front().date;
        summary.last = reading.draws.back().date;
    }
    return summary;
}

} // namespace quorvex
