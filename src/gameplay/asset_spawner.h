#pragma once
// Creates the next piece of food 0.75 s after it finds none waiting, counting it off the food counter.
// Whether a piece is live or on its way (`assetExists`) is the tower's to know (gameplay/tower.h): the
// spawner starts a cycle when it is switched on, and tells the tower when it schedules a piece.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace tt {

class AssetSpawner : public Component {
 public:
  static constexpr double kSpawnDelay = 0.75;

  void OnEnable() override;
  void Update() override;

  std::vector<Template> asset;  // the kinds of food that can be spawned, held as copies of their factories
  bool alwaysSpawnAtSpawnPoint = false;

 private:
  void SpawnAssetDelay();
  void SpawnAsset();

  static constexpr std::size_t kPiecesAhead = 64;  // more than a long game's 50
  bool roomKept_ = false;                          // the block pool's room for the pieces to come
};

}  // namespace tt
