#pragma once
// The controller of the menu scene. It slides the four menu panels (main menu, mode selection, credits,
// settings) in and out of view, asks the background for each panel's colour, records the game mode the
// player picks and loads the game scene 1.5 s later, after saving. Whenever the menu opens it reloads
// the saved progress, and when it starts it lifts the curtain.
//
// The back key goes one step back: from a sub-panel to the main menu (by pressing that panel's own back
// button, so its sound and achievement come too); on the main menu it saves and ends the game.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/button.h"

namespace tt {

class GameLoader : public Component {
 public:
  // The panel in view, or Loading once a mode has been chosen (nothing leads back from it).
  enum class MenuState { Main, Play, Credits, Settings, Loading };

  static constexpr Vec3 kInView{0, 0, 0};
  static constexpr Vec3 kMainParked{0, 1000, 0};      // above the view
  static constexpr Vec3 kPlayParked{0, -1000, 0};     // below
  static constexpr Vec3 kCreditsParked{-1000, 0, 0};  // to the left
  static constexpr Vec3 kSettingsParked{1000, 0, 0};  // to the right
  static constexpr double kLoadDelay = 1.5;

  // Set by the scene.
  SceneRef<GameObject> mainMenu;
  SceneRef<GameObject> playMenu;
  SceneRef<GameObject> settingsMenu;
  SceneRef<GameObject> credits;
  float menuTweenTime = 0.6f;
  // The back buttons of the three sub-panels, pressed by the back key.
  SceneRef<Button> playBack;
  SceneRef<Button> creditsBack;
  SceneRef<Button> settingsBack;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void ShowMainMenu();
  void HideMainMenu();
  void ShowPlayMenu();
  void HidePlayButton();
  void ShowCredits();
  void HideCreditsButton();
  void ShowSettings();
  void HideSettingsButton();
  void PlayTutorialFromSettings();
  void ShowLoadingBar();
  void LoadLevel(int gameMode);

  // One step back, as the back key does.
  void Back();
  MenuState state() const { return state_; }

 private:
  void Slide(const SceneRef<GameObject>& panel, Vec3 target);
  Sequence LoadImmediately();

  MenuState state_ = MenuState::Main;
};

}  // namespace tt
