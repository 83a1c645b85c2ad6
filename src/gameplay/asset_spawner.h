#pragma once
// Creates the next piece of food 0.75 s after it finds none waiting, counting it off the food counter.
//
// The spawner owns the class-wide flag `assetExists`; the pieces report to it through the named
// transitions below, and nothing else writes it. One piece is live at a time: a spawn already on its way
// is never scheduled a second time, whatever the pieces report meanwhile.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace tt {

class AssetSpawner : public Component {
 public:
  static constexpr double kSpawnDelay = 0.75;

  // True from the moment a spawn is scheduled until the live piece has joined the tower or gone.
  static bool assetExists() { return assetExists_; }
  // A spawn is scheduled and its piece not yet created.
  static bool spawnPending() { return spawnPending_; }

  // The live piece has become a tower piece: the spawner looks again on its next frame.
  static void PieceJoinedTower();
  // A piece (waiting, flying or in the tower) fell out of the world: the spawner looks again, finding
  // the live piece if there still is one, or scheduling the next. A spawn already on its way is the next
  // piece, so nothing changes then (looking again would schedule a second one for the same turn).
  static void PieceLost();
  // The values at process start, for tests and anything that restarts a run.
  static void ResetClassWideState();

  void OnEnable() override;
  void Update() override;

  std::vector<Template> asset;  // the kinds of food that can be spawned, held as copies of their factories
  bool alwaysSpawnAtSpawnPoint = false;

 private:
  void SpawnAssetDelay();
  void SpawnAsset();

  static inline bool assetExists_ = false;
  static inline bool spawnPending_ = false;
  static constexpr std::size_t kPiecesAhead = 64;  // more than a long game's 50
  std::vector<GameObject*> found_;
  bool roomKept_ = false;  // the frame's look-up of live pieces, kept with its capacity
};

}  // namespace tt
