/*
 * Sets the games client up in a fixed order: Start initialises it, turns on debug logging and
 * activates it before Connect asks for the sign-in.
 */
#include "services/google_play_init.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/platform_context.h"
#include "platform/services/games_client.h"

namespace tt {

void GooglePlayInit::Awake() {
  world().DontDestroyOnLoad(gameObject());
  if (onlineServicesInstance) {
    Destroy(gameObject());  // a copy from a later load: no configuration, no second sign-in
    return;
  }
  onlineServicesInstance = *this;
}

void GooglePlayInit::Start() {
  GamesClient& client = PlatformContext::Games();
  client.Initialize(ClientConfiguration{});
  client.SetDebugLogging(true);
  client.Activate();
  Connect();
}

// The outcome is only logged: a failed sign-in is not retried here and stops nothing else.
void GooglePlayInit::Connect() {
  PlatformContext::Games().SignIn(
      [](bool success) { Log(success ? "Google Play Connection Success" : "Google Play Connection Failed"); },
      false);
}

}  // namespace tt
