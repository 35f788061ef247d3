#include "forecast/forecast_results.h"
