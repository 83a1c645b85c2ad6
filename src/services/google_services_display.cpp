/*
 * Passes two button presses on to the installed games client, which decides how its screens
 * appear.
 */
#include "services/google_services_display.h"

#include "platform/platform_context.h"
#include "platform/services/games_client.h"

namespace tt {

void GoogleServicesDisplay::DisplayHighscores() {
  PlatformContext::Games().ShowLeaderboards();
}
void GoogleServicesDisplay::DisplayAchievements() {
  PlatformContext::Games().ShowAchievements();
}

}  // namespace tt
