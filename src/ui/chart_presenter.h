#pragma once

#include "session/program_state.h"

#include <QString>

namespace quorvex::ui {

class FilterChartView;

// The shared chart's neutral state, which a reload, a page switch or a date choice leaves: no series, the
// forecast row marked over the stored draws. Target and draw count are read from the state at the call, so
// no caller can pass a target that is no longer in force.
void clearToTarget(FilterChartView& chart, const ProgramState& state);
// Emptied as above, then the title and the foot in that order.
void clearWithTitles(FilterChartView& chart, const ProgramState& state, const QString& title,
                     const QString& foot);

} // namespace quorvex::ui
