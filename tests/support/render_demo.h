#pragma once
// A small scene that shows every drawing piece at once (for the offscreen-frame tests and for looking
// at the result): sky, platform, spawn pad, pieces with generated pictures, the aim line, a counter,
// a rich-text title and a rounded button. Positions are chosen so tests can probe known pixels.
#include "platform/engine/math.h"
#include "platform/render/texture_store.h"

namespace tt {
class World;
}

namespace tt::testing {

// A filled disc of `color` on a clear background, with a soft one-pixel edge, size x size pixels.
TextureId MakeDiscTexture(int size, Color color);

struct DemoLayout {
  static constexpr Vec3 kCamera{0, 0, -10};
  static constexpr float kCameraSize = 5;  // 10 units tall: 96 px per unit on a 540 x 960 screen
  static constexpr Vec2 kPlatformCentre{0, -3.5f};
  static constexpr Vec2 kPlatformSize{4, 0.5f};
  static constexpr Vec2 kPieceCentre{0.5f, -2.75f};  // resting on the platform
  static constexpr float kPieceSize = 1;             // world units across
};

inline const Color kSky = Color::FromBytes(196, 228, 236);
inline const Color kPlatformColor = Color::FromBytes(92, 84, 112);
inline const Color kPieceColor = Color::FromBytes(255, 111, 105);
inline const Color kCounterPanelColor = Color::FromBytes(150, 206, 180);

void BuildRenderDemo(World& world);

}  // namespace tt::testing
