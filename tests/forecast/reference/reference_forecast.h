#pragma once

#include "forecast/forecast_input.h"
#include "forecast/forecast_result.h"

namespace quorvex::reference {

ForecastResult referenceForecast(const ForecastInput& input);

} // namespace quorvex::reference
