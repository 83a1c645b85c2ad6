// The world-space box a sprite covers (a parallax layer's width is taken from it).
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/render/sprite_renderer.h"

namespace tt {
namespace {

// Each case puts a sprite at (10, 20) and compares its box with corners worked out by hand; the
// box stays upright, with min below max, even when the sprite is turned or mirrored.
TEST(SpriteBounds, FollowPictureSizePivotTurnAndScale) {
  const TextureId wide = Textures::Add(RgbaImage(200, 100));  // 2 x 1 units at 100 pixels per unit
  struct Case {
    const char* what;
    bool picture;
    // The fraction of the picture, from its bottom-left, that sits on the object's position: {0,
    // 0} makes the 2 x 1 picture cover 10..12 by 20..21.
    Vec2 pivot;
    // In degrees: 90 swaps the extents, so 2 x 1 covers 9.5..10.5 by 19..21.
    float rotation;
    // A negative x flips about the pivot: 0..2 becomes -2..0, so the box is 8..10.
    Vec3 scale;
    Vec2 min, max;
  };
  const Case cases[] = {
      {"centred picture", true, {0.5f, 0.5f}, 0, {1, 1, 1}, {9, 19.5f}, {11, 20.5f}},
      {"scaled", true, {0.5f, 0.5f}, 0, {3, 2, 1}, {7, 19}, {13, 21}},
      {"turned a quarter", true, {0.5f, 0.5f}, 90, {1, 1, 1}, {9.5f, 19}, {10.5f, 21}},
      {"pivot bottom-left", true, {0, 0}, 0, {1, 1, 1}, {10, 20}, {12, 21}},
      {"mirrored by a negative scale", true, {0, 0}, 0, {-1, 1, 1}, {8, 20}, {10, 21}},
      {"a shape of its own size", false, {0.5f, 0.5f}, 0, {1, 1, 1}, {8.5f, 19.75f}, {11.5f, 20.25f}},
  };
  World world;
  for (const Case& c : cases) {
    GameObject& o = world.CreateObject(c.what);
    o.transform().localPosition = {10, 20, 0};
    o.transform().localRotation = c.rotation;
    o.transform().localScale = c.scale;
    SpriteRenderer& s = o.AddComponent<SpriteRenderer>();
    if (c.picture) {
      s.sprite = Sprite::FromTexture(wide, 100);
      s.sprite->pivot = c.pivot;
    } else {
      // With no sprite set, the size alone gives the box: 3 wide around 10 is 8.5..11.5. The
      // case's pivot is not applied here.
      s.size = {3, 0.5f};
    }
    const WorldBounds b = s.bounds();
    EXPECT_NEAR(b.min.x, c.min.x, 1e-4) << c.what;
    EXPECT_NEAR(b.min.y, c.min.y, 1e-4) << c.what;
    EXPECT_NEAR(b.max.x, c.max.x, 1e-4) << c.what;
    EXPECT_NEAR(b.max.y, c.max.y, 1e-4) << c.what;
  }
}

}  // namespace
}  // namespace tt
