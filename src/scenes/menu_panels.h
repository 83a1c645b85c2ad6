#pragma once
// The four panels of the menu scene on the menu's canvas, each a 540 x 960 area: the main menu in view,
// the mode selection parked below, the settings to the right and the credits to the left. Every button
// is bound to the loader (or the localiser, the games-service display, a link) here.
namespace tt {

class Button;
class GameLoader;
class GameObject;
class MenuLocaliser;
class World;

struct MenuPanels {
  GameObject& mainMenu;
  GameObject& playMenu;
  GameObject& settingsMenu;
  GameObject& credits;
  Button& playBack;
  Button& settingsBack;
  Button& creditsBack;
  // The settings' sound switch: a plain round button; MakeSoundSwitch makes it the switch, with its pictures.
  Button& soundButton;
  Button& playButton;  // the main menu's play button
};

MenuPanels AddMenuPanels(World& world, GameObject& canvas, GameLoader& loader, MenuLocaliser& localiser);

}  // namespace tt
