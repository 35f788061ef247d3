#include "forecast/number_choice.h"
