#include "platform/ui/system_motion.h"

#include <cstdlib>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

namespace tt {

bool SystemAsksReducedMotion() {
  if (const char* forced = std::getenv("TT_SYSTEM_REDUCED_MOTION"); forced && *forced)
    return std::strcmp(forced, "0") != 0;
#ifdef __EMSCRIPTEN__
  return web::PrefersReducedMotion();  // the page asks the browser each time: the setting can change
#else
  return false;  // no standard setting to ask on a desktop
#endif
}

}  // namespace tt
