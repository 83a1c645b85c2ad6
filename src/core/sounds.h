#pragma once
// The sounds of the game; each value indexes one audio source of the audio controller.
#include <cstdint>

namespace tt {

enum class Sounds : std::int32_t {
  music = 0,
  menuButton = 1,
  menuStartGame = 2,
  foodHit = 3,
  foodHitGlass = 4,
  spawnNew = 5,
  gameOver = 6,
  menuBack = 7,
};

}  // namespace tt
