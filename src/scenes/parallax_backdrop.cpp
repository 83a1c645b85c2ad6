#include "scenes/parallax_backdrop.h"

#include <string>

#include "platform/engine/world.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/parallax.h"
#include "scenes/backdrop_pictures.h"
#include "scenes/look_palette.h"

namespace tt {

namespace {

// Drawing order, back to front, between the sky (-100) and the platform's stand (-20).
constexpr int kCloudOrder = -96, kFarHillOrder = -92, kNearHillOrder = -90;
// Copies on each side of the middle one: with two, the layer covers the view even while the camera is
// a whole width away from the layer's reference.
constexpr int kCopiesPerSide = 2;
// How far below the hills their solid colour reaches, so a view zoomed far out shows no gap.
constexpr float kGroundBottom = -30;

struct LayerLook {
  const char* name;
  BackdropPicture picture;
  float bottom;  // world y of the picture's lower edge
  float depth;   // world z: further back than the play field
  float effect;
  int order;
  bool filledBelow;
  Color fill;
};

Parallax& Follow(GameObject& layer, GameObject& camera, float effect) {
  Parallax& parallax = layer.AddComponent<Parallax>();
  parallax.camera = camera;
  parallax.parallaxEffect = effect;
  return parallax;
}

// The clouds, each its own sprite of the one cloud picture, over a band as wide as the hills, with the
// band's copies on either side. The layer's own sprite, never drawn, gives the band's width to the
// parallax.
Parallax& AddClouds(World& world, GameObject& camera) {
  constexpr float kBottom = 0.5f, kDepth = 45, kEffect = 0.9f;
  GameObject& layer = world.CreateObject("Clouds");
  layer.transform().localPosition = {0, kBottom + kCloudBandHeight / 2, kDepth};
  SpriteRenderer& band = layer.AddComponent<SpriteRenderer>();
  band.size = {kBackdropWidth, kCloudBandHeight};
  band.enabled = false;
  const Sprite cloud = CloudSprite();
  const std::span<const CloudPlace> places = CloudPlaces();
  for (int copy = -kCopiesPerSide; copy <= kCopiesPerSide; ++copy) {
    for (std::size_t i = 0; i < places.size(); ++i) {
      const CloudPlace& c = places[i];
      GameObject& o = world.CreateObject("Cloud");
      o.SetParent(&layer);
      o.transform().localPosition = {static_cast<float>(copy) * kBackdropWidth + c.x - kBackdropWidth / 2,
                                     c.y - kCloudBandHeight / 2, 0};
      o.transform().localScale = {c.size, c.size, 1};
      SpriteRenderer& s = o.AddComponent<SpriteRenderer>(cloud);
      s.flipX = i % 2 == 1;  // every other one mirrored, so the one cloud does not look repeated
      s.sortingOrder = kCloudOrder;
      s.backdrop = true;
    }
  }
  return Follow(layer, camera, kEffect);
}

Parallax& AddLayer(World& world, GameObject& camera, const LayerLook& look) {
  const Sprite sprite = Sprite::FromTexture(look.picture.texture, look.picture.pixelsPerUnit);
  GameObject& layer = world.CreateObject(look.name);
  layer.transform().localPosition = {0, look.bottom + look.picture.height / 2, look.depth};
  SpriteRenderer& middle = layer.AddComponent<SpriteRenderer>(sprite);
  middle.sortingOrder = look.order;
  middle.backdrop = true;
  for (int i = -kCopiesPerSide; i <= kCopiesPerSide; ++i) {
    if (i == 0) continue;
    GameObject& copy = world.CreateObject(std::string(look.name) + " Copy");
    copy.SetParent(&layer);
    copy.transform().localPosition = {static_cast<float>(i) * look.picture.width, 0, 0};
    SpriteRenderer& s = copy.AddComponent<SpriteRenderer>(sprite);
    s.sortingOrder = look.order;
    s.backdrop = true;
  }
  if (look.filledBelow) {
    // One solid band under all the copies; being one colour, it needs no copies of its own.
    GameObject& fill = world.CreateObject(std::string(look.name) + " Ground");
    fill.SetParent(&layer);
    const float height = look.bottom - kGroundBottom + 0.05f;  // overlaps the picture's edge by a hair
    fill.transform().localPosition = {0, -look.picture.height / 2 - height / 2 + 0.05f, 0};
    SpriteRenderer& s = fill.AddComponent<SpriteRenderer>();
    s.size = {look.picture.width * (2 * kCopiesPerSide + 1), height};
    s.color = look.fill;
    s.sortingOrder = look.order;
    s.backdrop = true;
  }
  return Follow(layer, camera, look.effect);
}

}  // namespace

ParallaxBackdrop AddParallaxBackdrop(World& world, GameObject& camera) {
  const Color farFill = Color::Lerp(look::kMint, look::kSkyLow, 0.3f);
  Parallax& clouds = AddClouds(world, camera);
  Parallax& far = AddLayer(world, camera,
                           {"Far Hills", FarHillsPicture(), -5.6f, 42, 0.7f, kFarHillOrder, true, farFill});
  Parallax& near =
      AddLayer(world, camera,
               {"Near Hills", NearHillsPicture(), -6.2f, 40, 0.4f, kNearHillOrder, true, look::kMintDeep});
  return {clouds, far, near};
}

}  // namespace tt
