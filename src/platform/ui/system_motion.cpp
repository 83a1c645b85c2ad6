#include "platform/ui/system_motion.h"

#include <cstdlib>
#include <cstring>

namespace tt {

bool SystemAsksReducedMotion() {
  if (const char* forced = std::getenv("TT_SYSTEM_REDUCED_MOTION"); forced && *forced)
    return std::strcmp(forced, "0") != 0;
  return false;  // no standard setting to ask on a desktop
}

}  // namespace tt
