/*
 * While the live piece is at rest, touching an object tagged "Platform" raises
 * StickToAssets::OnStickToAsset on each contact callback.
 */
#include "gameplay/platform_check.h"

#include "gameplay/move_by_touch.h"
#include "gameplay/stick_to_assets.h"
#include "platform/engine/game_object.h"

namespace tt {

void PlatformCheck::OnCollisionStay(GameObject& other) {
  if (MoveByTouch::canMove() && other.CompareTag("Platform")) StickToAssets::OnStickToAsset.Raise();
}

}  // namespace tt
