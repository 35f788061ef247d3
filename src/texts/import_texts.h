#pragma once

#include "texts/localized_text.h"

#include <string_view>

// The import of a draw history beyond its reading: undo, the kept whole history.
namespace quorvex::texts {

LocalizedText importNothingToUndo();
LocalizedText importUndoUnwritable(std::string_view reason);
// The command line's import was given no file.
LocalizedText importFileMissing();
// After a refusal for looking like another lottery's history.
LocalizedText importForceHint();

} // namespace quorvex::texts
