#include "setups/html_reports.h"
