#pragma once
// The promotional scene's rain of food: a random piece every 0.1 s, dropped from height 25 anywhere
// between x = -8 and 8, turned by a whole number of degrees. The pieces are not thrown; they fall and
// join the tower by the usual sticking rules. The rain stops when the object is switched off.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace tt {

class AssetSpawnerForVideo : public Component {
 public:
  static constexpr double kInterval = 0.1;
  static constexpr float kDropHeight = 25;
  static constexpr float kHalfSpread = 8;

  void Start() override { StartSequence("Spawn", Spawn()); }
  // Creates one piece.
  void SpawnAsset();

  std::vector<Template> asset;  // the kinds of food to drop, held as copies of their factories

 private:
  Sequence Spawn();
  bool warned_ = false;
};

}  // namespace tt
