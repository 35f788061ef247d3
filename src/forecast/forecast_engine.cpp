#include "forecast/forecast_engine.h"
