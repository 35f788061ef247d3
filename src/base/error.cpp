#include "base/error.h"

namespace quorvex {

std::string Error::describe(Language language) const {
    std::string text = file;
    if (line > 0) {
        text += (language == Language::Russian ? ", строка " : ", line ") + std::to_string(line);
    }
    if (!text.empty()) {
        text += ": ";
    }
    return text + reason.in(language);
}

} // namespace quorvex
