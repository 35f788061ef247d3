#include "texts/import_texts.h"

#include <string>

namespace quorvex::texts {

LocalizedText importNothingToUndo() {
    return {"отменять нечего: импортов тиражей этой лотереи не было (или все уже отменены)",
            "nothing to undo: no draws were imported into this lottery (or every import was undone)"};
}

LocalizedText importUndoUnwritable(std::string_view reason) {
    return {"не удалось сохранить прежние тиражи для отмены импорта: " + std::string(reason),
            "the draws replaced could not be kept for undoing the import: " + std::string(reason)};
}

LocalizedText importFileMissing() {
    return {"укажите файл с историей тиражей (или - для стандартного ввода), либо --undo",
            "name the history file (or - for standard input), or give --undo"};
}

LocalizedText importForceHint() {
    return {"если это всё же история этой лотереи, повторите импорт с --force",
            "if this is this lottery's history all the same, import it again with --force"};
}

} // namespace quorvex::texts
