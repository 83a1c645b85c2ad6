#include "scenes/promo_scene.h"

#include "gameplay/food_templates.h"
#include "gameplay/tower.h"
#include "localisation/localise_text.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "presentation/animate_characters.h"
#include "presentation/asset_spawner_for_video.h"
#include "presentation/camera_slow_zoom_out.h"
#include "presentation/scene_curtain_for_video.h"
#include "scenes/game_play_field.h"
#include "scenes/game_world_look.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kPlatformFriction = 1.5f;

Color Hidden(Color c) {
  c.a = 0;
  return c;
}

// The same platform as in the game, with the camera centred over it and a little above.
struct Stage {
  GameObject& camera;
  GameObject& platform;
};

Stage AddStage(World& world) {
  const PlayFieldLayout& field = GamePlayField();
  GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {field.platformCentre.x, 1, -10};
  camera.AddComponent<Camera>().orthographicSize = field.cameraSize;
  camera.AddComponent<CameraSlowZoomOut>();

  GameObject& platform = world.CreateObject("Platform");
  platform.SetTag("Platform");
  platform.transform().localPosition = field.platformCentre;
  platform.AddComponent<BoxCollider2D>(field.platformSize).SetFriction(kPlatformFriction);
  return {camera, platform};
}

// A first tower piece already on the platform, so that the rain has a tower to stick to from the start:
// a falling piece that lands on the bare platform is only taken in once it rests there, which a storm
// of pieces seldom lets it do.
void AddFirstTowerPiece(World& world) {
  const std::vector<Template>& kinds = SharedFoodTemplates();
  if (kinds.empty()) return;
  const Template* seed = &kinds.front();
  for (const Template& kind : kinds)
    if (kind.name == "pancakes") seed = &kind;
  const PlayFieldLayout& field = GamePlayField();
  const float top = field.platformCentre.y + field.platformSize.y / 2;
  GameObject& piece = world.Instantiate(*seed, {field.platformCentre.x, top + 0.5f, 0}, 0);
  Tower::Of(world).TakeIn(piece);
  piece.SetLayer(PhysicsSystem::kPieceLayer);
}

void AddFoodRain(World& world) {
  // Tagged as the spawn point: switching it off at the close of the clip ends the rain.
  GameObject& rain = world.CreateObject("Food Rain");
  rain.SetTag("SpawnPoint");
  AssetSpawnerForVideo& spawner = rain.AddComponent<AssetSpawnerForVideo>();
  spawner.asset = SharedFoodTemplates();
}

void AddCurtainAndTitles(World& world) {
  world.CreateObject("Menu Localiser").AddComponent<MenuLocaliser>();

  GameObject& curtainLayer = AddCanvas(world, "Curtain Canvas", 1000);
  GameObject& curtain = world.CreateObject("Video Curtain");
  curtain.SetParent(&curtainLayer);
  StretchUi(curtain);
  curtain.AddComponent<Image>(SceneCurtainForVideo::kClosed);  // closed until the scene starts
  SceneCurtainForVideo& show = curtain.AddComponent<SceneCurtainForVideo>();

  // Over the curtain, which is closed whenever they show.
  GameObject& titles = AddCanvas(world, "Title Canvas", 1001);
  GameObject& title = AddUiObject(world, "Video Title", titles, {kCentre, {0, 120}, {520, 160}});
  show.text = StyleText(title, {.size = 72, .color = look::kWhite, .wrap = false});
  title.AddComponent<AnimateCharacters>().term = Terms::GAME_TITLE;  // the menu's rippling title

  GameObject& button = AddUiObject(world, "Download Button", titles, {kCentre, {0, -90}, {420, 100}});
  show.downloadButton = AddPanel(button, look::kCoral, 50);
  GameObject& caption = AddUiObject(world, "Download Button Text", button, {kCentre, {0, 3}, {380, 90}});
  show.downloadButtonText = StyleText(caption, {.size = 44, .color = look::kWhite});
  caption.AddComponent<LocaliseText>(Terms::DOWNLOAD_NOW);

  show.textOn = look::kWhite;
  show.textOff = Hidden(look::kWhite);
  show.downloadButtonBGOn = look::kCoral;
  show.downloadButtonBGOff = Hidden(look::kCoral);
  show.downloadTextOn = look::kWhite;
  show.downloadTextOff = Hidden(look::kWhite);
}

}  // namespace

void BuildPromoScene(World& world) {
  const Stage stage = AddStage(world);
  AddWorldLook(world,
               {stage.camera, stage.platform});  // sky, parallax hills and clouds, the platform's board
  AddFirstTowerPiece(world);
  AddFoodRain(world);
  AddCurtainAndTitles(world);
}

}  // namespace tt
