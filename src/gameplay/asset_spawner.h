#pragma once
// Creates the next piece of food 0.75 s after it finds none waiting, counting it off the food counter.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace tt {

class AssetSpawner : public Component {
 public:
  static inline Event<> OnSpawnAsset{"AssetSpawner.OnSpawnAsset"};
  // True from the moment a spawn is scheduled until the live piece has joined the tower or gone.
  static inline bool assetExists = false;
  static constexpr double kSpawnDelay = 0.75;

  void OnEnable() override { assetExists = false; }
  void Update() override;

  std::vector<const Template*> asset;  // the kinds of food that can be spawned
  bool alwaysSpawnAtSpawnPoint = false;

 private:
  void SpawnAssetDelay();
  void SpawnAsset();
};

}  // namespace tt
