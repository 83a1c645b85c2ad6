#include "services/google_services_display.h"

#include "platform/platform_context.h"

namespace tt {

void GoogleServicesDisplay::DisplayHighscores() { platform::Games().ShowLeaderboards(); }
void GoogleServicesDisplay::DisplayAchievements() { platform::Games().ShowAchievements(); }

}  // namespace tt
