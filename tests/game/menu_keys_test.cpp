// The menus from the keyboard alone, through the path a key takes in a window: SDL's key event, the
// translator, the window loop's delivery, the keyboard's focus, the pointer at the button's middle and
// the button, as a click would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/window_loop.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/input/sdl_event_translator.h"
#include "platform/physics/physics_system.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/button.h"
#include "platform/ui/button_finder.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/shared_state.h"

namespace tt {
namespace {

// The words on a button (its own label or a child's), or its object's name for a picture button.
std::string Words(const Button& button) {
  const GameObject& o = button.gameObject();
  if (const TextLabel* l = o.GetComponent<TextLabel>()) return l->text();
  for (const GameObject* child : o.children())
    if (const TextLabel* l = child->GetComponent<TextLabel>()) return l->text();
  return o.name();
}

class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    testing::SetProgress({.tutorialShown = true});
    StaticData::SaveData();  // the menu reads the progress again as it opens
    RegisterScenes(world.scenes());
    // As the app adds them: the keys' presses reach the pointer in the frame they arrive.
    world.AddSystem<KeyFocusSystem>();
    world.AddSystem<PointerSystem>();
    world.AddSystem<BackKeySystem>();
    world.AddSystem<UISystem>();
    world.AddSystem<PhysicsSystem>();
  }

  void Key(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    WindowEvent out;
    ASSERT_TRUE(translator.Translate(e, [] { return PointerSpace{{540, 960}, {540, 960}}; }, out));
    ASSERT_TRUE(DeliverInput(world, out));
    world.RunFrame(1.0 / 60);
  }
  void Wait(double seconds) {
    const double end = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 60);
  }
  std::string FocusedWords() {
    const Button* b = KeyFocus::Focused(world);
    return b ? Words(*b) : "(nothing)";
  }
  // Tab until the focus is on the button showing `words`; fails after a round of every button.
  void FocusOn(const std::string& words) {
    for (std::size_t i = 0; i <= PressableButtons(world).size() + 1; ++i) {
      if (FocusedWords() == words) return;
      Key(SDL_SCANCODE_TAB);
    }
    FAIL() << "no Tab reached '" << words << "'; the focus is on " << FocusedWords();
  }

  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  SdlEventTranslator translator;
  World world;
};

TEST_F(MenuKeys, TabAndEnterChooseAModeAndEscapeGoesBack) {
  world.LoadSceneNow(kMenuScene);
  Wait(2);
  EXPECT_EQ(KeyFocus::Focused(world), nullptr) << "no ring until a key asks for one";
  Key(SDL_SCANCODE_RETURN);
  Wait(1);
  EXPECT_EQ(FindButtonToPress(world, MenuLocaliser::GetText(Terms::SHORT_GAME_NAME)).button, nullptr)
      << "Enter without a focus presses nothing";

  Key(SDL_SCANCODE_DOWN);
  EXPECT_NE(KeyFocus::Focused(world), nullptr) << "the first key shows the focus";
  FocusOn(MenuLocaliser::GetText(Terms::PLAY_BUTTON));
  Key(SDL_SCANCODE_SPACE);
  Wait(2);
  ASSERT_NE(FindButtonToPress(world, MenuLocaliser::GetText(Terms::SHORT_GAME_NAME)).button, nullptr)
      << "Space on play opens the modes";
  EXPECT_NE(FocusedWords(), MenuLocaliser::GetText(Terms::PLAY_BUTTON)) << "the focus left with its panel";

  Key(SDL_SCANCODE_ESCAPE);
  Wait(2);
  EXPECT_EQ(FindButtonToPress(world, MenuLocaliser::GetText(Terms::SHORT_GAME_NAME)).button, nullptr)
      << "Escape goes back to the main menu, as before";
  FocusOn(MenuLocaliser::GetText(Terms::PLAY_BUTTON));
  Key(SDL_SCANCODE_RETURN);
  Wait(2);
  FocusOn(MenuLocaliser::GetText(Terms::LONG_GAME_NAME));
  // Shift+Tab and back again: the same button.
  Key(SDL_SCANCODE_TAB, KMOD_LSHIFT);
  EXPECT_NE(FocusedWords(), MenuLocaliser::GetText(Terms::LONG_GAME_NAME));
  Key(SDL_SCANCODE_TAB);
  EXPECT_EQ(FocusedWords(), MenuLocaliser::GetText(Terms::LONG_GAME_NAME));
  Key(SDL_SCANCODE_KP_ENTER);
  Wait(2);
  EXPECT_EQ(world.currentScene(), kGameScene);
  EXPECT_EQ(CurrentGame::Mode(), GameMode::Long);
}

// In a game nothing is focused until a key asks, so Space or Enter (a player used to them from another
// game) do nothing; a focus chosen with Tab presses the fan's button as a click does.
TEST_F(MenuKeys, InAGameEnterDoesNothingUntilAButtonIsChosen) {
  testing::SetGame({.mode = GameMode::Short});
  GameModeSettings::assets = 20;
  world.LoadSceneNow(kGameScene);
  Wait(4);
  for (SDL_Scancode code : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN}) {
    Key(code);
    Wait(0.6);
    EXPECT_FALSE(InGameSettings::settingsOpen);
    EXPECT_EQ(KeyFocus::Focused(world), nullptr);
  }
  Key(SDL_SCANCODE_TAB);
  const Button* focused = KeyFocus::Focused(world);
  ASSERT_NE(focused, nullptr);
  FocusOn("Settings Toggle");
  Key(SDL_SCANCODE_RETURN);
  Wait(0.6);
  EXPECT_TRUE(InGameSettings::settingsOpen) << "Enter on the settings button opens the fan";
}

}  // namespace
}  // namespace tt
