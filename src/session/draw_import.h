#pragma once

#include "base/error.h"
#include "draws/draw_csv.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace quorvex {

struct ProgramState;

// The whole history a lottery's last import brought, kept beside its 50-draw file as our own plain CSV.
struct HistorySummary {
    std::filesystem::path file;
    int draws = 0;
    std::optional<std::chrono::year_month_day> first;
    std::optional<std::chrono::year_month_day> last;
};

// bd/<lottery>/bd_statist/history.csv
std::filesystem::path historyFilePath(const ProgramState& state);

// Stores an accepted reading: the last 50 draws become the draw file, all of them the history file; the
// files they replace are kept so that undoLastImport() puts them back byte for byte. Refused, with nothing
// written, when the reading has a problem (or a lottery mismatch without `force`).
Status importDrawHistory(ProgramState& state, const DrawCsvReading& reading, bool force);

// How many imports of the current lottery can be undone (the newest first).
int importsToUndo(const ProgramState& state);

// The draw file and the history file as they were before the newest import, byte for byte.
Status undoLastImport(ProgramState& state);

// The kept history of the current lottery; no file: zero draws.
Result<HistorySummary> historySummary(const ProgramState& state);

} // namespace quorvex
