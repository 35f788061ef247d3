/*
 * Joins file, line and reason into one message, adding ": " only when something precedes the
 * reason.
 */
#include "base/error.h"

#include "texts/messages.h"

namespace quorvex {

std::string Error::describe(Language language) const {
    std::string text = file;
    if (line > 0) {
        text += texts::atLine(line).in(language);
    }
    if (!text.empty()) {
        text += ": ";
    }
    return text + reason.in(language);
}

} // namespace quorvex
