#include "gameplay/move_by_touch.h"

#include <cstdint>

#include "core/static_data.h"
#include "core/thrown_food_tracker.h"
#include "gameplay/collision_rules.h"
#include "gameplay/food_type_index.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody_2d.h"
#include "services/achievement_manager.h"

namespace tt {

namespace {
constexpr std::int32_t kThrowsForAchievement = 1000;  // the throws that unlock "1000food"
}  // namespace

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
  // The throw that makes a thousand asks for its achievement before the count is saved.
  if (StaticData::TotalFruitThrown() == kThrowsForAchievement - 1)
    AchievementManager::UpdateAchievement("1000food");
  StaticData::CountThrow();
}

}  // namespace tt
