/*
 * Builds what a throw needs: two helper objects that are left active, and a spawner and an aim
 * line that are fully set up, switched off and handed back for other builders to use.
 */
#include "scenes/game_throwing_objects.h"

#include "gameplay/asset_spawner.h"
#include "gameplay/flick_power_display.h"
#include "gameplay/food_templates.h"
#include "gameplay/input_control.h"
#include "gameplay/stuck_piece_check.h"
#include "platform/engine/world.h"
#include "platform/render/line_renderer.h"

namespace tt {

namespace {
// Calm blue-green for a short line, through yellow, to red for a long one.
ColorGradient AimGradient() {
  // Stops rise from 0 to 1, with yellow exactly halfway.
  return ColorGradient({{0.0f, Color::FromBytes(90, 200, 170)},
                        {0.5f, Color::FromBytes(250, 210, 70)},
                        {1.0f, Color::FromBytes(230, 60, 50)}});
}
}  // namespace

ThrowingObjects AddThrowingObjects(World& world) {
  world.CreateObject("Input Control").AddComponent<InputControl>();
  world.CreateObject("Stuck Piece Check").AddComponent<StuckPieceCheck>();

  GameObject& spawner = world.CreateObject("Asset Spawner");
  spawner.SetTag("AssetSpawner");
  AssetSpawner& assetSpawner = spawner.AddComponent<AssetSpawner>();
  assetSpawner.asset = SharedFoodTemplates();
  // Switched off last, with tag and templates already set, so whoever switches it on has nothing
  // left to fill in.
  spawner.SetActive(false);

  GameObject& aimLine = world.CreateObject("Flick Power Display");
  aimLine.AddComponent<LineRenderer>().sortingOrder = 10;  // over the food
  aimLine.AddComponent<FlickPowerDisplay>().powerGradient = AimGradient();
  aimLine.SetActive(false);

  // The scene builder passes these references to the game flow and on to scenes built on top.
  return {spawner, aimLine};
}

}  // namespace tt
