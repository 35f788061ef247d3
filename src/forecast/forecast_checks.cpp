#include "forecast/forecast_checks.h"
