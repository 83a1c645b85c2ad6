#include "stacking_games.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "autoplay/autoplay_bot.h"
#include "core/static_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"
#include "scoring/best_height_tracker.h"
#include "scoring/constant_height_check.h"

namespace tt::bench {
namespace {

constexpr int kFps = 60;

// Every piece seen so far that is still alive; one that dies has fallen out (nothing else removes a
// piece during a game).
class PieceWatch {
 public:
  explicit PieceWatch(StackingResult& result) : result_(result) {}

  void Look(const World& world) {
    std::erase_if(alive_, [this](const auto& seen) {
      if (Alive(seen.second)) return false;
      ++result_.lost;
      return true;
    });
    for (const char* tag : {"Asset", "StuckAsset"}) {
      for (const GameObject* piece : world.FindAllWithTag(tag)) {
        Remember(*piece);
        const auto* body = piece->GetComponent<Rigidbody2D>();
        if (body && body->HasBody() && body->position().y > kWatchFloor)
          result_.maxSpeed = std::max(result_.maxSpeed, body->velocity().Magnitude());
      }
    }
  }

 private:
  void Remember(const GameObject& piece) {
    for (const auto& seen : alive_)
      if (seen.first == &piece) return;
    alive_.emplace_back(&piece, piece.life());
    ++result_.spawned;
  }

  StackingResult& result_;
  std::vector<std::pair<const GameObject*, LifeRef>> alive_;
};

}  // namespace

StackingResult PlayShortGame(std::uint64_t seed) {
  SetLogToStderr(false);
  Random::Seed(seed);
  PrepareGameMode("short");
  const int thrownBefore = StaticData::totalFruitThrown;
  StackingResult result;
  World world;
  RegisterScenes(world.scenes());
  world.AddSystem<PointerSystem>();
  world.AddSystem<UISystem>();
  world.AddSystem<PhysicsSystem>();
  GameObject& bot = world.CreateObject("Autoplay Bot");
  world.DontDestroyOnLoad(bot);
  bot.AddComponent<AutoplayBot>(seed);
  world.LoadSceneNow(kGameScene);

  PieceWatch watch(result);
  FrameHooks hooks;
  hooks.after = [&](double) { watch.Look(world); };
  RunHeadless(world, kFps, kAutoplayHeadlessSeconds, hooks);

  const std::vector<GameObject*> tower = world.FindAllWithTag("StuckAsset");
  result.inTower = static_cast<int>(tower.size());
  for (const GameObject* piece : tower)
    result.finalHeight =
        std::max(result.finalHeight, piece->transform().position().y - ConstantHeightCheck::kHeightZero);
  result.bestHeight = BestHeightTracker::highestY;
  result.thrown = StaticData::totalFruitThrown - thrownBefore;
  result.seconds = world.clock().time;
  return result;
}

}  // namespace tt::bench
