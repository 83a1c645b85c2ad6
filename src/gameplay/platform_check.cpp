#include "gameplay/platform_check.h"

#include "gameplay/stick_to_assets.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"

namespace tt {

void PlatformCheck::OnCollisionStay(GameObject& other) {
  if (Tower::Of(world()).canMove() && other.CompareTag("Platform")) StickToAssets::OnStickToAsset.Raise();
}

}  // namespace tt
