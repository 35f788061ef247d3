#include "filters/frequency_tool.h"
