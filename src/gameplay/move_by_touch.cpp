#include "gameplay/move_by_touch.h"

#include "core/saturating_count.h"
#include "core/static_data.h"
#include "core/thrown_food_tracker.h"
#include "gameplay/collision_rules.h"
#include "gameplay/food_type_index.h"
#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody_2d.h"
#include "services/achievement_manager.h"

namespace tt {

void MoveByTouch::Start() {
  if (Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>()) rb = *body;
  ReportRest(false);  // a new piece must first be seen at rest
  piece_ = ++lastPiece_;
  waitingPiece_ = piece_;
}

void MoveByTouch::OnDisable() {
  if (waitingPiece_ == piece_) waitingPiece_ = 0;
}

void MoveByTouch::Update() {
  const Rigidbody2D* body = rb.get();
  ReportRest(body && body->velocity().SqrMagnitude() < kRestSpeedSquared);
}

void MoveByTouch::ShootAsset(Vec2 swipe) {
  // A piece that joined the tower earlier in this frame still hears the swipe until the frame ends; it
  // is no longer the live piece and is not thrown.
  if (IsRemoved()) return;
  SwipeTaken();
  if (waitingPiece_ == piece_) waitingPiece_ = 0;
  if (Rigidbody2D* body = rb.get()) {
    body->AddImpulse(swipe * force);
    body->AddTorque(-(torque * swipe.x));  // a swipe to the right spins clockwise
  }
  gameObject().SetLayer(CollisionLayers::kPiece);
  if (const auto* kind = gameObject().GetComponent<FoodTypeIndex>()) {
    if (ThrownFoodTracker::CheckAndAddFood(kind->foodIndex))
      AchievementManager::UpdateAchievement("allFoodsThrown");
  }
  CountOne(StaticData::totalFruitThrown);
  if (StaticData::totalFruitThrown == 1000) AchievementManager::UpdateAchievement("1000food");
  StaticData::SaveData();
}

}  // namespace tt
