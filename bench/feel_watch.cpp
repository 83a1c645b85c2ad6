/*
 * Turns repeated looks at a running world into counts of fall-outs and a list of sways. Look first
 * settles which known pieces have left, then which have joined, and last updates the sway being
 * followed. That order matters, since a landing counts only if pieces still stand after the falls.
 * Falls gather in the fallOut fields until CloseFallOut judges them, and follow_ gathers one sway
 * until EndSway stores it. Finish comes after the last Look, so that what is still open reaches
 * the result.
 */
#include "feel_watch.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt::bench {

namespace {
constexpr float kRadiansPerDegree = 0.017453293f;

// A piece without a body counts as still. Turning is converted from degrees: 2 degrees per second
// is about 0.035 and passes, 3 is about 0.052 and does not.
bool IsStill(const GameObject& piece) {
  const auto* body = piece.GetComponent<Rigidbody2D>();
  if (!body || !body->HasBody()) return true;
  return body->velocity().Magnitude() < kStillSpeed &&
         std::abs(body->angularVelocity() * kRadiansPerDegree) < kStillSpeed;
}
}  // namespace

void FeelWatch::Look(const World& world) {
  const double time = world.clock().time;
  // The window runs from the first fall, not the latest, and is closed before new falls are
  // counted, so a later fall opens a fall-out of its own.
  if (fallOutStart_ >= 0 && time - fallOutStart_ > kCollapseWindow) CloseFallOut();

  // Pieces that have left the tower since the last look.
  int standing = 0;
  for (const TowerPiece& p : tower_) standing += p.fallen ? 0 : 1;
  for (TowerPiece& p : tower_) {
    if (p.fallen) continue;
    // Alive is tested first because the object pointer may be read only while its life lasts.
    const bool gone = !Alive(p.life) || p.object->transform().position().y < p.joinedY - kFallDrop;
    if (!gone) continue;
    p.fallen = true;
    PieceFell(time, standing);
    --standing;
  }
  // Fallen pieces that still exist stay listed, or the search below would take them for new ones.
  // Dead ones go, so that a new object at the same address is not taken for a known one.
  std::erase_if(tower_, [](const TowerPiece& p) { return p.fallen && !Alive(p.life); });

  // Pieces that have joined since the last look.
  bool landed = false;
  world.FindAllWithTag("StuckAsset", found_);
  for (const GameObject* piece : found_) {
    const bool known = std::any_of(tower_.begin(), tower_.end(), [&](const TowerPiece& p) { return p.object == piece; });
    if (known) continue;
    tower_.push_back({piece, piece->life(), piece->transform().position().y, false});
    landed = landed || standing > 0;
    ++standing;
  }
  if (landed) {
    // The old sway is stored first, as FollowTop overwrites follow_.
    EndSway(time);
    FollowTop(world, time);
  }

  if (!follow_.active) return;
  if (!Alive(follow_.life)) {
    EndSway(time);
    return;
  }
  const double since = time - follow_.since;
  const float x = follow_.object->transform().position().x;
  if (since <= kSwaySeconds) {
    follow_.minX = std::min(follow_.minX, x);
    follow_.maxX = std::max(follow_.maxX, x);
    if (Alive(follow_.baseLife)) {
      const float bend = BendOf();
      follow_.minBend = std::min(follow_.minBend, bend);
      follow_.maxBend = std::max(follow_.maxBend, bend);
    }
  }
  if (IsStill(*follow_.object)) {
    if (follow_.stillSince < 0) follow_.stillSince = time;
  } else {
    // Moving again discards the earlier stillness, so only the last unbroken still stretch counts.
    follow_.stillSince = -1;
  }
  if (since >= kStillLimit) EndSway(time);
}

void FeelWatch::FollowTop(const World&, double time) {
  const TowerPiece* top = nullptr;
  for (const TowerPiece& p : tower_) {
    if (p.fallen || !Alive(p.life)) continue;
    if (!top || p.object->transform().position().y > top->object->transform().position().y) top = &p;
  }
  if (!top) return;
  follow_ = {};
  follow_.object = top->object;
  follow_.life = top->life;
  follow_.since = time;
  follow_.minX = follow_.maxX = top->object->transform().position().x;
  follow_.active = true;
  const auto* topBody = top->object->GetComponent<Rigidbody2D>();
  const int group = topBody ? topBody->weldGroup() : 0;
  const TowerPiece* base = top;
  for (const TowerPiece& p : tower_) {
    // Group 0 means no weld group here, so the top piece stays its own base.
    if (p.fallen || !Alive(p.life) || group == 0) continue;
    const auto* body = p.object->GetComponent<Rigidbody2D>();
    if (body && body->weldGroup() == group &&
        p.object->transform().position().y < base->object->transform().position().y)
      base = &p;
  }
  follow_.base = base->object;
  follow_.baseLife = base->life;
  follow_.minBend = follow_.maxBend = BendOf();
}

float FeelWatch::BendOf() const {
  return follow_.base->transform().InverseTransformPoint(follow_.object->transform().position()).x;
}

void FeelWatch::EndSway(double time) {
  if (!follow_.active) return;
  follow_.active = false;
  Sway sway;
  sway.travel = follow_.maxX - follow_.minX;
  sway.bend = follow_.maxBend - follow_.minBend;
  sway.becameStill = follow_.stillSince >= 0;
  sway.stillAfter = (sway.becameStill ? follow_.stillSince : time) - follow_.since;
  result_.sways.push_back(sway);
}

void FeelWatch::PieceFell(double time, int standingBefore) {
  if (fallOutStart_ < 0) {
    fallOutStart_ = time;
    fallOutTower_ = standingBefore;
    fallOutCount_ = 0;
  }
  ++fallOutCount_;
}

void FeelWatch::CloseFallOut() {
  if (fallOutCount_ >= 2) ++result_.fallOuts;
  result_.largestFallOut = std::max(result_.largestFallOut, fallOutCount_);
  // With 5 standing, losing 3 is a collapse (6 > 5); with 4, losing 2 is not (4 > 4 fails).
  if (fallOutTower_ >= kCollapseMinTower && 2 * fallOutCount_ > fallOutTower_) ++result_.collapses;
  fallOutStart_ = -1;
  fallOutCount_ = 0;
}

void FeelWatch::Finish(double time) {
  if (fallOutStart_ >= 0) CloseFallOut();
  EndSway(time);
}

}  // namespace tt::bench
