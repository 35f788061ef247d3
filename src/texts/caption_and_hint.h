#pragma once

#include "texts/localized_text.h"

namespace quorvex {

// A control's caption and its hint (tool tip).
struct CaptionAndHint {
    LocalizedText caption;
    LocalizedText hint;
};

} // namespace quorvex
