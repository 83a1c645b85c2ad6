#pragma once
// The game scene's settings fan, on its own canvas in the top-right corner under the height card: a
// round button with three bars that fans its items out to the left (menu, replay, the sound switch and,
// in an endless game, the end-game button) and folds them back. It slides in with the HUD and out after
// the game, unless the scene keeps it.
namespace tt {

class Button;
class GameObject;
class InGameSettings;
class World;

struct SettingsFan {
  GameObject& fan;  // the toggle and its items; the part that slides
  InGameSettings& settings;
  Button& toggle;
  Button& menu;
  Button& replay;
  // A plain round button; MakeSoundSwitch makes it the sound switch, with its pictures.
  Button& sound;
  // Ends the game now; shown in endless games only (the endless explanation points at it).
  Button& endGame;
};

// With `slides` false the fan stands in its place from the start to the end of the scene, so there is
// always a button on the screen (the measured game, whose end is a long measurement, wants that).
SettingsFan AddSettingsFan(World& world, bool slides = true);

}  // namespace tt
