#pragma once

#include "texts/localized_text.h"

namespace quorvex::texts {

// A change asked for while a forecast or another long job reads the inputs.
LocalizedText inputsHeldByJob();

} // namespace quorvex::texts
