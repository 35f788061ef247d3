#pragma once

#include "forecast/forecast_input.h"
#include "forecast/forecast_result.h"

namespace quorvex::reference {

// Both filtering passes and the limits between and after them, read literally: one combination at a
// time, one filter block at a time. Throws std::invalid_argument on what no filter control or draw editor
// produces: a base or band that is no whole number, a draw cell that is no number, an unreadable forecast
// date where filter 291 or 292 needs it, a lottery other than 5 or 6 out of at most 49, a forecast row
// before row 1.
ForecastResult referenceForecast(const ForecastInput& input);

} // namespace quorvex::reference
