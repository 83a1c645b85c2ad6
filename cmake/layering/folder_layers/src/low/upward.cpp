// Reaches up a floor: the check must name this file.
#include "high/high.h"
#include "low/low.h"
int Low() { return High(); }
