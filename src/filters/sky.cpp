#include "filters/sky.h"
