/*
 * Welds a live piece to the platform once it can be thrown, then raises the event on which
 * StickToAssets joins it.
 */
#include "gameplay/platform_check.h"

#include "core/events.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"

namespace tt {

void PlatformCheck::OnCollisionStay(GameObject& other) {
  if (Tower::Of(world()).canMove() && other.CompareTag("Platform")) {
    Tower::Of(world()).FastenToPlatform(gameObject(), other);
    events::StickToAssets::OnStickToAsset.Raise();
  }
}

}  // namespace tt
