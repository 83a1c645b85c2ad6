#include "gameplay/platform_check.h"

#include "core/events.h"
#include "gameplay/move_by_touch.h"
#include "platform/engine/game_object.h"

namespace tt {

void PlatformCheck::OnCollisionStay(GameObject& other) {
  if (MoveByTouch::canMove() && other.CompareTag("Platform")) events::StickToAssets::OnStickToAsset.Raise();
}

}  // namespace tt
