/*
 * Builds one canvas with a full-size ground and four round blobs, and hands the blobs' images to a
 * BGFlairControl on that canvas together with a colour for each menu panel. The control must exist
 * before the loop, which adds each blob's image to its list. Each blob also gets its own SinMoveY,
 * so its drift is set up apart from its colour.
 */
#include "scenes/menu_background.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "presentation/bg_flair_control.h"
#include "presentation/sine_oscillators.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {
constexpr Vec2 kTopLeft{0, 1}, kBottomRight{1, 0}, kLeft{0, 0.5f}, kTopRight{1, 1};

struct Blob {
  const char* name;
  Vec2 anchor;
  Vec2 position;
  float size;
  float drift;  // how far it drifts up and down
  float phase;
};
}  // namespace

void AddMenuBackground(World& world) {
  GameObject& canvas = AddCanvas(world, "Menu Background Canvas", 0);
  GameObject& ground = world.CreateObject("Menu Ground");
  ground.SetParent(&canvas);
  StretchUi(ground);
  ground.AddComponent<Image>(look::kPaper);

  BGFlairControl& flair = canvas.AddComponent<BGFlairControl>();
  flair.main = Color::FromBytes(255, 214, 130);
  flair.play = Color::FromBytes(255, 160, 150);
  flair.settings = Color::FromBytes(150, 206, 180);
  flair.credits = Color::FromBytes(160, 205, 235);
  // Starts from the main menu's colour, as that is the panel built in view.
  flair.newColor = flair.main;

  // Big rounded shapes in the corners: they stand out of the screen, so only their curves show.
  const Blob blobs[] = {
      {"Background Blob Top", kTopLeft, {-60, 80}, 420, 18, 0},
      {"Background Blob Right", kTopRight, {110, -330}, 300, 24, 2},
      {"Background Blob Bottom", kBottomRight, {60, -90}, 520, 16, 4},
      {"Background Blob Left", kLeft, {-120, -160}, 260, 22, 1},
  };
  for (const Blob& b : blobs) {
    GameObject& o = AddUiObject(world, b.name, canvas, {b.anchor, b.position, {b.size, b.size}});
    // A corner radius of half the side turns the square into a circle: 420 wide gets a radius of
    // 210.
    Image& image = AddPanel(o, Color::FromBytes(255, 240, 200), b.size / 2);
    flair.bgs.push_back(image);
    SinMoveY& drift = o.AddComponent<SinMoveY>();
    drift.sinYAmp = b.drift;
    drift.offset = b.phase;
  }
}

}  // namespace tt
