/*
 * Plays bot games without drawing and measures how the tower behaves. GameWorld sets up a seeded
 * world; PlayGame runs it through RunHeadless and sums up the whole game, while PlayUntilPieces
 * steps it by hand to a wanted crowd, takes stock of the Box2D world and then times further
 * frames. Both rely on PieceWatch, which learns of pieces coming and going only when Look is
 * called, so it has to run after each step that should count.
 */
#include "stacking_games.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "autoplay/autoplay_bot.h"
#include "core/current_game.h"
#include "core/static_data.h"
#include "gameplay/tower.h"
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
using Clock = std::chrono::steady_clock;

// Every piece seen so far that is still alive; one that dies has fallen out (nothing else removes a
// piece during a game).
class PieceWatch {
 public:
  // Keeps a reference, so the result must outlive the watch.
  explicit PieceWatch(StackingResult& result) : result_(result) {}

  void Look(const World& world) {
    // The dead go first, before new pieces are remembered. Remember knows a piece by its address,
    // and a new piece may get the address of a dead one; in the other order it would be taken for
    // the old one and not counted as spawned. Each dead piece is erased as it is counted, so it is
    // lost once.
    std::erase_if(alive_, [this](const auto& seen) {
      if (Alive(seen.second)) return false;
      ++result_.lost;
      return true;
    });
    for (const char* tag : {"Asset", "StuckAsset"}) {
      const std::vector<GameObject*> pieces = world.FindAllWithTag(tag);
      // Made a string so that the text is compared, not two pointers. Only pieces tagged Asset
      // count towards maxLive.
      if (tag == std::string("Asset"))
        result_.maxLive = std::max(result_.maxLive, static_cast<int>(pieces.size()));
      for (const GameObject* piece : pieces) {
        Remember(*piece);
        const auto* body = piece->GetComponent<Rigidbody2D>();
        // Pieces at or below the watch floor are left out, so the speed of a long fall doesn't
        // become the maximum.
        if (body && body->HasBody() && body->position().y > kWatchFloor)
          result_.maxSpeed = std::max(result_.maxSpeed, body->velocity().Magnitude());
      }
    }
  }
  int InWorld() const { return static_cast<int>(alive_.size()); }

 private:
  void Remember(const GameObject& piece) {
    for (const auto& seen : alive_)
      if (seen.first == &piece) return;
    // The address serves as identity and the LifeRef tells whether the piece still lives, so a
    // stale address is never followed.
    alive_.emplace_back(&piece, piece.life());
    ++result_.spawned;
  }

  StackingResult& result_;
  std::vector<std::pair<const GameObject*, LifeRef>> alive_;
};

// The game scene with the bot, as the command line sets it up.
std::unique_ptr<World> GameWorld(const std::string& mode, std::uint64_t seed,
                                 AutoplayHand hand = AutoplayHand::Steady) {
  SetLogToStderr(false);
  Random::Seed(seed);
  PrepareGameMode(mode);
  auto world = std::make_unique<World>();
  RegisterScenes(world->scenes());
  world->AddSystem<PointerSystem>();
  world->AddSystem<UISystem>();
  world->AddSystem<PhysicsSystem>();
  GameObject& bot = world->CreateObject("Autoplay Bot");
  world->DontDestroyOnLoad(bot);
  bot.AddComponent<AutoplayBot>(seed, hand);
  // Loaded last, when the systems and the bot are already in place.
  world->LoadSceneNow(kGameScene);
  return world;
}

}  // namespace

StackingResult PlayGame(const std::string& mode, std::uint64_t seed, AutoplayHand hand) {
  // The total runs on from game to game, so this game's throws are a difference: 300 before and
  // 318 after make 18.
  const int thrownBefore = StaticData::TotalFruitThrown();
  StackingResult result;
  // Started before the world is built, so wallSeconds includes the set-up.
  const auto wallStart = Clock::now();
  const std::unique_ptr<World> world = GameWorld(mode, seed, hand);
  PieceWatch watch(result);
  FeelWatch feel;
  FrameHooks hooks;
  // Holds references to the locals above, which all live until RunHeadless has returned.
  hooks.after = [&](double) {
    watch.Look(*world);
    feel.Look(*world);
  };
  RunHeadless(*world, kFps, kAutoplayHeadlessSeconds, hooks);
  // The feel figures are closed at the final clock time before they are read.
  feel.Finish(world->clock().time);
  result.feel = feel.result();

  const Tower& tower = Tower::Of(*world);
  result.inTower = static_cast<int>(tower.PieceCount());
  for (const GameObject& piece : tower.pieces())
    if (const auto* body = piece.GetComponent<Rigidbody2D>(); body && body->IsSleeping()) ++result.asleep;
  // Measured from each piece's transform position, not from its upper edge.
  for (const GameObject& piece : tower.pieces())
    result.finalHeight =
        std::max(result.finalHeight, piece.transform().position().y - ConstantHeightCheck::kHeightZero);
  result.bestHeight = CurrentGame::HighestY();
  result.thrown = StaticData::TotalFruitThrown() - thrownBefore;
  result.ended = world->quitRequested();  // the bot quits once the game is over
  result.seconds = world->clock().time;
  result.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
  return result;
}

CrowdedWorld PlayUntilPieces(const std::string& mode, std::uint64_t seed, int pieces, int frames) {
  StackingResult seen;
  const std::unique_ptr<World> world = GameWorld(mode, seed);
  PieceWatch watch(seen);
  const double dt = 1.0 / kFps;
  // A game that ends or runs out of time first leaves fewer pieces than asked for, so crowd.pieces
  // tells what was really reached.
  while (watch.InWorld() < pieces && !world->quitRequested() &&
         world->clock().time < kAutoplayHeadlessSeconds) {
    world->AdvanceTo(world->clock().time + dt);
    watch.Look(*world);
  }
  CrowdedWorld crowd;
  // The counts are taken before the timed frames, which may change them.
  crowd.pieces = watch.InWorld();
  crowd.seconds = world->clock().time;
  b2World& box2d = PhysicsSystem::Of(*world)->box2d();
  // Box2D keeps a contact once two fixtures' bounding boxes overlap, so this can be well above
  // touching, where the shapes really meet.
  crowd.contacts = box2d.GetContactCount();
  for (b2Contact* c = box2d.GetContactList(); c; c = c->GetNext())
    crowd.touching += c->IsTouching() ? 1 : 0;
  for (b2Body* b = box2d.GetBodyList(); b; b = b->GetNext()) {
    // Only dynamic bodies count, here and for fixtures; a body with three fixtures adds three.
    crowd.awake += b->IsAwake() && b->GetType() == b2_dynamicBody ? 1 : 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      crowd.fixtures += b->GetType() == b2_dynamicBody ? 1 : 0;
  }
  const PhysicsSystem& physics = *PhysicsSystem::Of(*world);
  const std::int64_t stepsBefore = physics.steps();
  const auto start = Clock::now();
  // The watch isn't called here, so its cost stays out of the timing.
  for (int i = 0; i < frames; ++i)
    world->AdvanceTo(world->clock().time + dt);
  const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  crowd.frameMicros = micros / frames;
  // The whole frame time shared among the physics steps, not the solver alone: 30000 µs over 300
  // frames and 600 steps is 100 a frame and 50 a step. The floor of 1 avoids dividing by zero when
  // no step ran; frames itself must be above 0.
  crowd.stepMicros = micros / static_cast<double>(std::max<std::int64_t>(1, physics.steps() - stepsBefore));
  return crowd;
}

}  // namespace tt::bench
