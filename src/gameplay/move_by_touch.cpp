#include "gameplay/move_by_touch.h"

#include "core/saturating_count.h"
#include "core/static_data.h"
#include "core/thrown_food_tracker.h"
#include "gameplay/collision_rules.h"
#include "gameplay/food_type_index.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody_2d.h"
#include "services/achievement_manager.h"

namespace tt {

void MoveByTouch::Awake() {
  Tower::Of(world()).PieceMade(*this);
}

void MoveByTouch::Start() {
  if (Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>()) rb = *body;
  Tower& tower = Tower::Of(world());
  tower.ReportRest(false);  // a new piece must first be seen at rest
  piece_ = tower.StartWaiting();
}

void MoveByTouch::OnDisable() {
  Tower::Of(world()).StopWaiting(piece_);
}

void MoveByTouch::Update() {
  const Rigidbody2D* body = rb.get();
  Tower::Of(world()).ReportRest(body && body->velocity().SqrMagnitude() < kRestSpeedSquared);
}

void MoveByTouch::ShootAsset(Vec2 swipe) {
  Tower& tower = Tower::Of(world());
  tower.SwipeTaken();
  tower.StopWaiting(piece_);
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
