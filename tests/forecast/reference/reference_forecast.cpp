#include "reference_forecast.h"

namespace quorvex::reference {

ForecastResult referenceForecast(const ForecastInput&) { return {}; }

} // namespace quorvex::reference
