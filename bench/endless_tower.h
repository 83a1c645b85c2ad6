#pragma once
// An endless game in the real game scene (scene 1, every component of it running, the trace off) whose
// tower grows to a thousand pieces and more. No throw from the pad reaches over a tower a hundred pieces
// wide, so the benchmark lends a hand: each piece the real spawner makes waits on the pad until it is at
// rest, is thrown through the pointer with a short flick (the game's own swipe, throw counting and save), and
// is then carried over the top of one of the tower's columns and let go a little above it. It falls, and the
// game's own sticking welds it to the piece it lands on, in that piece's group. The columns stand side by
// side on the platform, widened to the right for them (the scene's only change), one welded group each, and
// neighbours touch where their pieces' shapes meet, so the tower is one mass to Box2D: a landing wakes
// what it touches, and a woken group wakes its neighbours. The pieces go to the columns in turn.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/platform_setup.h"
#include "platform/engine/scene_ref.h"
#include "platform/engine/world.h"

namespace tt::bench {

class EndlessTowerGame {
 public:
  static constexpr int kFps = 60;

  // `columns` columns side by side, the game started and its first piece on its way.
  EndlessTowerGame(std::uint64_t seed, int columns);
  ~EndlessTowerGame();
  EndlessTowerGame(const EndlessTowerGame&) = delete;
  EndlessTowerGame& operator=(const EndlessTowerGame&) = delete;

  // One frame of the game at 60 frames a second, then the hand's part; returns the game frame's time
  // in milliseconds (the hand's part is not in it).
  double Frame();
  // Frames until the tower holds `pieces` pieces, or `maxSeconds` of play have passed; false then.
  bool GrowTo(int pieces, double maxSeconds);

  int TowerPieces() const;
  int Thrown() const { return thrown_; }
  int AwakeBodies();
  World& world() { return *world_; }

 private:
  void Hand();

  std::filesystem::path dataDir_;
  std::unique_ptr<PlatformServices> services_;
  std::unique_ptr<World> world_;
  double time_ = 0;
  std::int64_t frame_ = 0;
  int columns_ = 1;
  float firstColumnX_ = 0;
  std::vector<float> tops_;       // the highest centre in each column so far
  SceneRef<GameObject> carried_;  // the piece the hand has let go over a column, until it joins
  int carriedColumn_ = 0;
  int nextColumn_ = 0;
  bool flicked_ = false;  // the live piece has been flicked, and is carried next frame
  int thrown_ = 0;
};

}  // namespace tt::bench
