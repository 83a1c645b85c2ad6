#include "gameplay/stuck_piece_check.h"

#include <string>

#include "core/events.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/out_of_bounds.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt {

StuckPieceCheck::StuckPieceCheck() {
  ListenWhileActive<&StuckPieceCheck::Thrown>(events::InputControl::OnShoot);
}

// Heard just before the tower hands the swipe to the live piece, which is where it is now.
void StuckPieceCheck::Thrown(Vec2 swipe) {
  throwToCheck_ = false;
  GameObject* piece = Tower::Of(world()).LivePiece();
  const auto* body = piece ? piece->GetComponent<Rigidbody2D>() : nullptr;
  const auto* thrower = piece ? piece->GetComponent<MoveByTouch>() : nullptr;
  if (!body || !body->HasBody() || !thrower || !(body->mass() > 0)) return;
  const Vec2 launch = swipe * (thrower->force / body->mass());
  // A tap, a sideways push or a swipe into the pad may leave a free piece where it lies.
  if (!(launch.y >= kLiftSpeed)) return;
  watched_ = *piece;
  throwToCheck_ = true;
  thrownFrom_ = body->position();
  thrownAt_ = Time();
}

void StuckPieceCheck::Update() {
  GameObject* piece = Tower::Of(world()).LivePiece();
  if (!piece) {
    watched_ = {};
    throwToCheck_ = false;
    return;
  }
  if (watched_.get() != piece) {  // a new piece, or the first seen
    watched_ = *piece;
    lastSettled_ = Time();
    restingSince_ = -1;
    throwToCheck_ = false;
  }
  const auto* body = piece->GetComponent<Rigidbody2D>();
  if (!body || !body->HasBody()) return;
  if (!body->IsAtRest()) {
    restingSince_ = -1;
  } else if (restingSince_ < 0) {
    restingSince_ = Time();
  } else if (Time() - restingSince_ >= kSettledSeconds) {
    lastSettled_ = Time();
  }
  if (throwToCheck_ && Time() - thrownAt_ >= kLookAfter) {
    throwToCheck_ = false;
    if ((body->position() - thrownFrom_).Magnitude() < kMovedAtLeast) {
      TakeOut(*piece, "a throw could not move it");
      return;
    }
  }
  if (Time() - lastSettled_ > kRestlessSeconds) TakeOut(*piece, "it never came to rest");
}

void StuckPieceCheck::TakeOut(GameObject& piece, const char* why) {
  Log(std::string("Stuck piece taken out: ") + why);
  watched_ = {};
  throwToCheck_ = false;
  OutOfBounds::Remove(piece);
}

}  // namespace tt
