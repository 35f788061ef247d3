#pragma once

#include "setups/focus_file.h"

#include <span>

namespace quorvex {

// A filter the start-up setup switches on, with its condition.
struct DefaultFilterSetting {
    int number;
    std::string_view condition;
    int base;
    int band;
};

// The filters the start-up setup switches on. Chosen so that each lets at least 80 % of the last 50 real
// draws of every shipped history through, and so that one file serves every lottery kind: filters 1 and
// 2, which every forecast applies, are set loosely.
std::span<const DefaultFilterSetting> defaultEnabledFilters();

// The start-up setup bd/1-st.ini, built from the registry: every filter off with its spinner's default as
// base; the filters above switched on; every number chosen; an empty notebook.
FocusSetup defaultFocusSetup();

} // namespace quorvex
