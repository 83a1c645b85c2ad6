#pragma once
// Whether the system asks apps to keep motion down (an accessibility setting). A desktop has no
// standard setting, so there only the player's own choice (--reduce-motion, kept with the progress)
// asks. TT_SYSTEM_REDUCED_MOTION=1 stands in for the system's ask, for tests, as TT_SYSTEM_LANGUAGE
// does for its language.
namespace tt {

bool SystemAsksReducedMotion();

}  // namespace tt
