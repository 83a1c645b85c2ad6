#include "endless_tower.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "app/mode_start.h"
#include "core/static_data.h"
#include "gameplay/collision_rules.h"
#include "gameplay/tower.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/input/pointer.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_input.h"
#include "scenes/game_play_field.h"
#include "scenes/scenes.h"

namespace tt::bench {

namespace {
constexpr float kColumnPitch = 1.0f;  // a piece is about 1.0 across: neighbouring columns touch
constexpr float kPlatformTop = -3.5f;
// The hand lets go with the piece's centre this far above the top piece's centre (a piece is at most
// about 1.0 high), or above the platform for a column's first piece: a short fall onto its place.
constexpr float kDropAbove = 1.05f;
constexpr float kFirstDrop = 0.55f;
constexpr double kGameStartSeconds = 4;  // the game begins 3 s after the scene opens

std::filesystem::path FreshDataDir() {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("tt-bench-tower-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

EndlessTowerGame::EndlessTowerGame(std::uint64_t seed, int columns)
    : dataDir_(FreshDataDir()), columns_(std::max(1, columns)) {
  SetLogToStderr(false);
  services_ = std::make_unique<PlatformServices>(dataDir_);
  Random::Seed(seed);
  PrepareGameMode("endless");
  // A returning player: no tutorial, and endless mode already explained (its pointer would hold the
  // settings fan open, and an open fan takes no swipes).
  StaticData::MarkTutorialShown();
  StaticData::MarkEndlessModeExplained();  // saves both
  world_ = std::make_unique<World>();
  RegisterScenes(world_->scenes());
  world_->AddSystem<PointerSystem>();
  world_->AddSystem<UISystem>();
  world_->AddSystem<PhysicsSystem>();
  world_->LoadSceneNow(kGameScene);
  time_ = world_->clock().time;

  // The platform grows to the right for the columns; its left edge stays where it is.
  const PlayFieldLayout& field = GamePlayField();
  const float left = field.platformCentre.x - field.platformSize.x / 2;
  const float width = std::max(field.platformSize.x, kColumnPitch * static_cast<float>(columns_) + 0.6f);
  if (GameObject* platform = world_->FindWithTag("Platform")) {
    platform->transform().localPosition = {left + width / 2, field.platformCentre.y, 0};
    if (auto* box = platform->GetComponent<BoxCollider2D>()) box->SetSize({width, field.platformSize.y});
    if (auto* look = platform->GetComponent<SpriteRenderer>()) look->size = {width, field.platformSize.y};
  }
  firstColumnX_ = left + 0.3f + kColumnPitch / 2;
  tops_.assign(static_cast<std::size_t>(columns_), kPlatformTop - 1);  // below the platform: no piece yet
  while (world_->clock().time < time_ + kGameStartSeconds)
    Frame();
}

EndlessTowerGame::~EndlessTowerGame() {
  world_.reset();
  services_.reset();
  Screen::Reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

double EndlessTowerGame::Frame() {
  ++frame_;
  const auto start = std::chrono::steady_clock::now();
  world_->AdvanceTo(time_ + static_cast<double>(frame_) / kFps);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Hand();
  return ms;
}

void EndlessTowerGame::Hand() {
  World& w = *world_;
  Tower& tower = Tower::Of(w);
  if (GameObject* piece = carried_.get(); piece && tower.Contains(*piece)) {
    float& top = tops_[static_cast<std::size_t>(carriedColumn_)];
    top = std::max(top, piece->transform().position().y);
    carried_ = {};
  }
  if (carried_.get()) return;  // still falling onto its column
  GameObject* live = tower.LivePiece();
  if (!live) return;
  if (flicked_) {
    flicked_ = false;
    if (live->layer() != CollisionLayers::kPiece) return;  // the flick was not taken: try again
    // Carried over the next column and let go, upright and still.
    carriedColumn_ = nextColumn_;
    nextColumn_ = (nextColumn_ + 1) % columns_;
    const float top = tops_[static_cast<std::size_t>(carriedColumn_)];
    const float x = firstColumnX_ + kColumnPitch * static_cast<float>(carriedColumn_);
    const float y = top < kPlatformTop ? kPlatformTop + kFirstDrop : top + kDropAbove;
    live->transform().SetPosition({x, y, 0});
    live->transform().SetRotation(0);
    if (auto* body = live->GetComponent<Rigidbody2D>()) {
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
    }
    carried_ = SceneRef<GameObject>(*live);
    ++thrown_;
    return;
  }
  if (!tower.canMove()) return;
  // A short flick through the pointer, low in the middle of the screen (away from the HUD's buttons):
  // the game reads it as a swipe and throws the piece, counting and saving the throw.
  const Vec2 screen = Screen::size();
  const Vec2 at{screen.x * 0.5f, screen.y * 0.4f};
  Pointer::Press(w, at);
  Pointer::Move(w, at + Vec2{0, 2});
  Pointer::Release(w, at + Vec2{0, 4});
  flicked_ = true;
}

bool EndlessTowerGame::GrowTo(int pieces, double maxSeconds) {
  const double until = world_->clock().time + maxSeconds;
  while (world_->clock().time < until) {
    for (int i = 0; i < kFps; ++i)
      Frame();
    if (TowerPieces() >= pieces) return true;
  }
  return false;
}

int EndlessTowerGame::TowerPieces() const {
  return static_cast<int>(Tower::Of(*world_).PieceCount());
}

int EndlessTowerGame::AwakeBodies() {
  int awake = 0;
  for (b2Body* b = PhysicsSystem::Of(*world_)->box2d().GetBodyList(); b; b = b->GetNext())
    awake += b->GetType() == b2_dynamicBody && b->IsAwake() ? 1 : 0;
  return awake;
}

}  // namespace tt::bench
