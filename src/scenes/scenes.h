#pragma once
// The scenes of the game by build index, registered with the engine.
namespace tt {

class SceneRegistry;

inline constexpr int kMenuScene = 0;
inline constexpr int kGameScene = 1;
inline constexpr int kMeasuredGameScene = 2;  // the promotional scene ends in it
inline constexpr int kPromoScene = 3;

void RegisterScenes(SceneRegistry& registry);

}  // namespace tt
