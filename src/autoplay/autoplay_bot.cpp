#include "autoplay/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "autoplay/swipe_planner.h"
#include "core/current_game.h"
#include "core/events.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/tower.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/button_finder.h"
#include "scoring/check_height.h"

namespace tt {

namespace {
// A piece's centre lands about half a piece above the surface it lands on.
constexpr float kLandingHeight = 0.5f;
// The foot of the tower: this many pieces side by side on the platform, this far apart (a little less
// than a piece, so neighbours touch and fasten to each other).
constexpr int kFootWidth = 3;
constexpr float kFootSpacing = 0.95f;
// How far beyond the top pieces' centres the aim may move towards the balance line.
constexpr float kTopReach = 0.3f;
// Mixed into the seed, so the bot's stream differs from the game's even with the same --seed.
constexpr std::uint64_t kBotStream = 0x6a09e667f3bcc908ull;
// The human-like hand draws its errors from a stream of its own, so it is not the steady hand's game
// with noise added on top but a game of its own for every seed.
constexpr std::uint64_t kHumanStream = 0xbb67ae8584caa73bull;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

AutoplayBot::AutoplayBot(std::uint64_t seed, AutoplayHand hand)
    : hand_(hand), random_(seed ^ (hand == AutoplayHand::Human ? kHumanStream : kBotStream)) {
  ListenWhileActive<&AutoplayBot::GameStarted>(events::GameManager::OnGameStart);
  ListenWhileActive<&AutoplayBot::GameOver>(events::TurnCounter::OnZeroTurns);
  ListenWhileActive<&AutoplayBot::Won>(events::WinState::OnWin);
}

void AutoplayBot::GameStarted() {
  finiteGameOn_ = !CurrentGame::Is(GameMode::Endless);
  gameOver_ = false;
}

void AutoplayBot::Quit() {
  finiteGameOn_ = false;
  world().RequestQuit();
}

void AutoplayBot::GameOver() {
  gameOver_ = true;
  if (!quitAfterGame) return;
  Invoke(
      "Quit", [this] { QuitWhenMeasured(); }, kQuitAfterGameOver);
}

void AutoplayBot::QuitWhenMeasured() {
  // A measuring bar still rising, or its win still due, ends the run once the win has been shown.
  if (CheckHeight::measuring) return;
  Quit();
}

void AutoplayBot::Won() {
  if (!quitAfterGame) return;
  CancelInvoke("Quit");
  Invoke(
      "Quit", [this] { Quit(); }, kQuitAfterGameOver);
}

bool AutoplayBot::PieceReady() const {
  const Tower& tower = Tower::Of(world());
  if (!tower.canMove()) return false;
  const GameObject* piece = tower.LivePiece();
  const Rigidbody2D* body = piece ? piece->GetComponent<Rigidbody2D>() : nullptr;
  return body && body->HasBody() && body->IsAtRest();
}

bool AutoplayBot::FindTarget(Vec2* target) const {
  const GameObject* platform = world().FindWithTag("Platform");
  const Tower::Pieces tower = Tower::Of(world()).pieces();
  const bool noTower = tower.begin() == tower.end();
  float floorY = -3.5f, centreX = 0;
  if (platform) {
    const Vec3 p = platform->transform().position();
    const auto* box = platform->GetComponent<BoxCollider2D>();
    floorY = p.y + (box ? box->size().y / 2 * platform->transform().lossyScale().y : 0);
    centreX = p.x;
  } else if (noTower) {
    return false;
  }
  // A careful player first lays a few pieces side by side on the platform, so the tower stands on a
  // wide foot, and only then builds upwards: the middle first, then the near side, then the far side.
  const float slots[kFootWidth] = {0, -kFootSpacing, kFootSpacing};
  if (platform && std::distance(tower.begin(), tower.end()) < kFootWidth) {
    for (const float slot : slots) {
      const float x = centreX + slot;
      bool taken = false;
      for (const GameObject& piece : tower) {
        const Vec3 q = piece.transform().position();
        if (std::abs(q.x - x) < kFootSpacing * 0.6f && q.y < floorY + 2 * kLandingHeight) taken = true;
      }
      if (!taken) {
        *target = {x, floorY + kLandingHeight};
        return true;
      }
    }
  }
  if (noTower) {
    *target = {centreX, floorY + kLandingHeight};
    return true;
  }
  float sumX = 0, topY = tower.begin()->transform().position().y;
  int count = 0;
  for (const GameObject& piece : tower) {
    sumX += piece.transform().position().x;
    topY = std::max(topY, piece.transform().position().y);
    ++count;
  }
  // The pieces at the top (within half a piece of the highest): the throw must come down on one of them.
  float topLeft = 1e9f, topRight = -1e9f;
  for (const GameObject& piece : tower) {
    const Vec3 p = piece.transform().position();
    if (p.y < topY - kLandingHeight) continue;
    topLeft = std::min(topLeft, p.x);
    topRight = std::max(topRight, p.x);
  }
  const float meanX = sumX / static_cast<float>(count);
  // Over the tower's balance line (the mean x of its pieces), but never far from the top, so the throw
  // comes down on the tower rather than beside it.
  *target = {std::clamp(meanX, topLeft - kTopReach, topRight + kTopReach), topY + 2 * kLandingHeight};
  return true;
}

bool AutoplayBot::PlanSwipe(Vec2* startPixels, Vec2* endPixels) {
  const GameObject* piece = Tower::Of(world()).LivePiece();
  const auto* body = piece ? piece->GetComponent<Rigidbody2D>() : nullptr;
  const auto* thrower = piece ? piece->GetComponent<MoveByTouch>() : nullptr;
  const PhysicsSystem* physics = PhysicsSystem::Of(world());
  Vec2 target;
  if (!body || !thrower || !physics || !FindTarget(&target)) return false;

  ThrowProblem problem;
  problem.from = body->position();
  problem.to = target;
  if (hand_ == AutoplayHand::Human) problem.to.x += SidewaysMiss();
  problem.mass = body->mass();
  problem.gravity = -physics->gravity().y * body->gravityScale();
  problem.force = thrower->force;
  problem.clearance = clearance;
  Vec2 swipe = SwipeFor(problem);
  if (swipe.x == 0 && swipe.y == 0) return false;

  if (hand_ == AutoplayHand::Human) {
    // Too hard or too soft by a tenth or so; a swipe never turns into its opposite.
    swipe = swipe * std::max(0.2f, 1 + human.powerError * Gauss());
  } else {
    // A hand is never exact: the length and the direction both wander a little, now and then a lot.
    const float shake = random_.Value() < missChance ? missShake : aimShake;
    const float stretch = 1 + random_.Range(-shake, shake);
    const float turn = random_.Range(-shake, shake) * 0.5f;  // radians
    const float c = std::cos(turn), s = std::sin(turn);
    swipe = Vec2{c * swipe.x - s * swipe.y, s * swipe.x + c * swipe.y} * stretch;
  }

  // View units to pixels (the camera covers the whole screen), centred low on the screen.
  const Vec2 screen = Screen::size();
  const Vec2 drag{swipe.x * screen.x, swipe.y * screen.y};
  const Vec2 centre{screen.x * random_.Range(0.4f, 0.6f), screen.y * random_.Range(0.35f, 0.5f)};
  *startPixels = centre - drag * 0.5f;
  *endPixels = centre + drag * 0.5f;
  return true;
}

double AutoplayBot::ThinkingTime() {
  if (hand_ == AutoplayHand::Human) return random_.Range(human.reactionMin, human.reactionMax);
  return random_.Range(0.2f, 0.7f);
}

float AutoplayBot::SidewaysMiss() {
  const Camera* camera = Camera::Main(world());
  if (!camera || !(human.ofViewWidth > 0)) return 0;
  const float unitsPerPixel = 2 * camera->HalfExtents().x / human.ofViewWidth;
  return Gauss() * human.sidewaysPixels * unitsPerPixel;
}

float AutoplayBot::Gauss() {
  // Box and Muller's transform of two uniform numbers; 1 - Value() is never 0, so the log is finite.
  const float u = 1 - random_.Value(), v = random_.Value();
  return std::sqrt(-2 * std::log(u)) * std::cos(kTwoPi * v);
}

bool AutoplayBot::FoldFanLeftOpen() {
  if (!InGameSettings::settingsOpen) {
    fanOpenSince_ = -1;
    return false;
  }
  if (fanOpenSince_ < 0) fanOpenSince_ = Time();
  if (Time() - fanOpenSince_ < kFoldFanAfter) return true;
  fanOpenSince_ = -1;
  const ButtonPress toggle = FindButtonToPress(world(), "Settings Toggle");
  if (toggle.button) {
    Pointer::Press(world(), toggle.screen);
    Pointer::Release(world(), toggle.screen);
  }
  return true;
}

void AutoplayBot::Update() {
  if (phase_ != Phase::Dragging && FoldFanLeftOpen()) {
    phase_ = Phase::Waiting;
    return;
  }
  switch (phase_) {
    case Phase::Waiting:
      if (gameOver_ || !PieceReady()) return;
      thinkUntil_ = Time() + ThinkingTime();
      phase_ = Phase::Thinking;
      return;
    case Phase::Thinking:
      if (Time() < thinkUntil_) return;
      if (gameOver_ || !PieceReady() || !PlanSwipe(&start_, &end_)) {
        phase_ = Phase::Waiting;
        return;
      }
      Pointer::Press(world(), start_);
      dragFrame_ = 0;
      phase_ = Phase::Dragging;
      return;
    case Phase::Dragging: {
      ++dragFrame_;
      const float along = static_cast<float>(dragFrame_) / kDragFrames;
      const Vec2 at = start_ + (end_ - start_) * std::min(along, 1.0f);
      if (dragFrame_ < kDragFrames) {
        Pointer::Move(world(), at);
        return;
      }
      Pointer::Release(world(), end_);
      phase_ = Phase::Waiting;
      return;
    }
  }
}

}  // namespace tt
