/*
 * Builds the menu's four panels and connects their buttons. AddMenuPanels makes the shared parent
 * with its PanelRoom, then each builder asks for a panel area, fills the area's content and
 * returns the outer panel with the buttons the caller still needs. Presses go to the GameLoader,
 * the MenuLocaliser or the games-service display, which are held by reference or pointer. The
 * credits panel comes from its own builder and gets its back action here, while the sound button
 * leaves without one.
 */
#include "scenes/menu_panels.h"

#include <numbers>
#include <string>

#include "core/current_game.h"
#include "gameplay/food_templates.h"
#include "localisation/localise_text.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "localisation/menu_localiser.h"
#include "menus/game_loader.h"
#include "menus/language_choice_mark.h"
#include "menus/panel_room.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "presentation/animate_characters.h"
#include "presentation/sine_oscillators.h"
#include "scenes/look_palette.h"
#include "scenes/menu_credits.h"
#include "scenes/menu_panel_area.h"
#include "scenes/ui_buttons.h"
#include "scenes/ui_parts.h"
#include "scoring/load_best_height.h"
#include "services/google_services_display.h"

namespace tt {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kPanelSize{540, 960};
constexpr Vec2 kWideButton{300, 86};

const WordButtonLook kPrimary{look::kCoral, look::kWhite, 40};
const WordButtonLook kSecondary{look::kSunny, look::kInk, 34};
const WordButtonLook kBack{look::kMintDeep, look::kWhite, 32};

// The box is 1.6 times as high as the letters, so a size of 60 gives a box 96 high. The words come
// from the term through LocaliseText, so no text is set here.
GameObject& AddHeading(World& world, const std::string& name, GameObject& panel, float y, float size,
                       Color color, Terms term) {
  GameObject& o = AddUiObject(world, name, panel, {kCentre, {0, y}, {500, size * 1.6f}});
  StyleText(o, {.size = size, .color = color});
  o.AddComponent<LocaliseText>(term);
  return o;
}

// Gives the button its look, word and sound only. Each panel is left by a different loader method,
// so the caller must bind the action.
Button& AddBackButton(World& world, const std::string& name, GameObject& panel, float y) {
  Button& back = AddWordButton(world, name, panel, {kCentre, {0, y}, {240, 78}}, kBack, Terms::BACK_BUTTON);
  AddButtonSound(back, Sounds::menuBack);
  return back;
}

// A food picture that drifts and sways behind the buttons: it bobs up and down, and sideways a quarter of
// a turn later, so it goes round a small loop.
void AddDriftingFood(World& world, GameObject& panel, const char* food, Vec2 at, float size, float phase) {
  const std::optional<Sprite> picture = SharedFoodPicture(food);
  // A food without a shared picture is left out before an object is made for it, so the menu
  // simply shows one drift fewer.
  if (!picture) return;
  GameObject& o = AddUiObject(world, std::string("Drifting ") + food, panel, {kCentre, at, {size, size}});
  Image& image = o.AddComponent<Image>();
  image.sprite = picture;
  image.preserveAspect = true;
  SinMoveY& bob = o.AddComponent<SinMoveY>();
  bob.sinYAmp = 14;
  bob.offset = phase;
  // The drifts' speed scales their offset: this one's phase is bob's plus a quarter turn.
  SinMoveX& wander = o.AddComponent<SinMoveX>();
  wander.sinXAmp = 9;
  wander.offset = phase + std::numbers::pi_v<float> / 2;
  SinMoveRotate& sway = o.AddComponent<SinMoveRotate>();
  sway.sinRotSpeed = 0.8f;
  sway.sinRotAmp = 12;
  // Doubling the phase sets the tilts of the pictures further apart than their drifts: phases 1
  // and 2 give sway offsets of 2 and 4.
  sway.offset = phase * 2;
}

// The best height of each mode, in a small card: the mode's name on the left, its best on the right.
void AddBestHeights(World& world, GameObject& panel, float y) {
  GameObject& card = AddUiObject(world, "Best Heights Card", panel, {kCentre, {0, y}, {380, 140}});
  AddPanel(card, look::kCard, 28);
  struct Row {
    GameMode mode;
    Terms name;
  };
  // The order here is the order on the card, top to bottom. The loop below counts to a fixed 3, so
  // a new mode needs that count, the row spacing and the card's height changed too.
  const Row rows[] = {{GameMode::Short, Terms::SHORT_GAME_NAME},
                      {GameMode::Long, Terms::LONG_GAME_NAME},
                      {GameMode::Endless, Terms::ENDLESS_GAME_NAME}};
  for (int i = 0; i < 3; ++i) {
    // Gives 42, 0 and -42 from the card's centre. With rows 36 high the outer ones reach 60,
    // inside the card's half height of 70.
    const float rowY = 42 - 42.0f * static_cast<float>(i);
    const std::string type(GameModeName(rows[i].mode));
    GameObject& name = AddUiObject(world, "Best Name " + type, card, {kLeft, {24, rowY}, {150, 36}, kLeft});
    StyleText(name, {.size = 24, .color = look::kInk, .align = TextAlign::Left});
    name.AddComponent<LocaliseText>(rows[i].name);
    GameObject& best =
        AddUiObject(world, "Best Height " + type, card, {kRight, {-24, rowY}, {190, 36}, kRight});
    StyleText(best, {.size = 24, .color = look::kCoralDeep, .align = TextAlign::Right});
    best.AddComponent<LoadBestHeight>().scoreType = rows[i].mode;
  }
}

// In this and the next two structs, panel is the outer object that the loader moves, not the
// content that the builders fill.
struct MainMenu {
  GameObject& panel;
  Button& play;
};
struct SubPanel {
  GameObject& panel;
  Button& back;
};
struct SettingsMenu {
  GameObject& panel;
  Button& back;
  Button& sound;
};

MainMenu AddMainMenu(World& world, PanelRoom& room, GameLoader& loader) {
  const PanelArea area = AddMenuPanelArea(world, "Main Menu", room, GameLoader::kInView);
  GameObject& panel = area.content;

  // The pictures are added before the title and the buttons so that they lie behind them. The last
  // argument differs for each, so the four don't move in step.
  AddDriftingFood(world, panel, "strawberry", {-190, 200}, 84, 0);
  AddDriftingFood(world, panel, "doughnut", {196, 186}, 92, 2);
  AddDriftingFood(world, panel, "red apple", {-206, -40}, 70, 4);
  AddDriftingFood(world, panel, "cupcake", {208, -60}, 78, 1);

  GameObject& title = AddUiObject(world, "Title", panel, {kCentre, {0, 300}, {520, 130}});
  TextLabel& titleText = StyleText(title, {.size = 70, .color = look::kInk, .wrap = false});
  // The title's sunny and coral letters read on the light sky by a ring of ink.
  titleText.outlineColor = look::kInk;
  titleText.outlineWidth = 3;
  // AnimateCharacters is given the term itself, so the title has no LocaliseText, unlike the
  // headings of the other panels.
  title.AddComponent<AnimateCharacters>().term = Terms::GAME_TITLE;

  Button& play = AddWordButton(world, "Play Button", panel, {kCentre, {0, 100}, {320, 110}}, kPrimary,
                               Terms::PLAY_BUTTON);
  // The pulse sits on the button's own object, so the face and the word on it swell together.
  SinMoveScale& pulse = play.gameObject().AddComponent<SinMoveScale>();
  pulse.sinSizeAmp = 0.04f;
  AddButtonSound(play, Sounds::menuButton);
  play.Bind<&GameLoader::ShowPlayMenu>(&loader);

  Button& settings = AddWordButton(world, "Settings Button", panel, {kCentre, {0, -35}, kWideButton},
                                   kSecondary, Terms::SETTINGS_BUTTON);
  AddButtonSound(settings, Sounds::menuButton);
  settings.Bind<&GameLoader::ShowSettings>(&loader);
  Button& credits = AddWordButton(world, "Credits Button", panel, {kCentre, {0, -135}, kWideButton},
                                  kSecondary, Terms::CREDITS_BUTTON);
  AddButtonSound(credits, Sounds::menuButton);
  credits.Bind<&GameLoader::ShowCredits>(&loader);

  AddBestHeights(world, panel, -270);

  // One display component on the panel serves both round buttons below, which bind to its address;
  // it has to be added before them.
  GoogleServicesDisplay& services = panel.AddComponent<GoogleServicesDisplay>();
  // The two buttons are 78 wide with centres at -48 and 48, which leaves 18 between them.
  Button& boards =
      AddRoundButton(world, "Leaderboards Button", panel, {kCentre, {-48, -390}, {78, 78}}, look::kMint);
  DrawPodium(world, boards.gameObject());
  AddButtonSound(boards, Sounds::menuButton);
  boards.Bind<&GoogleServicesDisplay::DisplayHighscores>(&services);
  Button& medals =
      AddRoundButton(world, "Achievements Button", panel, {kCentre, {48, -390}, {78, 78}}, look::kMint);
  DrawMedal(world, medals.gameObject());
  AddButtonSound(medals, Sounds::menuButton);
  medals.Bind<&GoogleServicesDisplay::DisplayAchievements>(&services);
  return {area.panel, play};
}

SubPanel AddPlayMenu(World& world, PanelRoom& room, GameLoader& loader) {
  const PanelArea area = AddMenuPanelArea(world, "Mode Selection", room, GameLoader::kPlayParked);
  GameObject& panel = area.content;
  AddHeading(world, "Play Title", panel, 300, 60, look::kInk, Terms::PLAY_TITLE);
  AddHeading(world, "Select Game Mode", panel, 228, 30, look::kInkSoft, Terms::SELECT_GAME_MODE);
  struct Mode {
    const char* name;
    Terms term;
    Terms line;  // what the mode is, under its button
    // Passed to GameLoader::LoadLevel as it stands, so it must keep to the numbers that method
    // takes.
    int code;
  };
  const Mode modes[] = {{"Short Button", Terms::SHORT_GAME_NAME, Terms::SHORT_GAME_LINE, 1},
                        {"Long Button", Terms::LONG_GAME_NAME, Terms::LONG_GAME_LINE, 2},
                        {"Endless Button", Terms::ENDLESS_GAME_NAME, Terms::ENDLESS_GAME_LINE, 3}};
  for (int i = 0; i < 3; ++i) {
    // The buttons stand at 130, -2 and -134. Each is 84 high and its line is centred 58 lower, so
    // the line's box starts 1 below the button and ends 17 above the next one.
    const float y = 130 - 132.0f * static_cast<float>(i);
    Button& b = AddWordButton(world, modes[i].name, panel, {kCentre, {0, y}, {320, 84}},
                              i == 0 ? kPrimary : kSecondary, modes[i].term);
    GameObject& line =
        AddUiObject(world, std::string(modes[i].name) + " Line", panel, {kCentre, {0, y - 58}, {420, 30}});
    StyleText(line, {.size = 22, .color = look::kInkSoft});
    line.AddComponent<LocaliseText>(modes[i].line);
    AddButtonSound(b, Sounds::menuStartGame);
    // Copied out because the modes array is gone by the time the button is pressed. LoadLevel
    // needs this argument, hence a listener with a lambda where the other loader buttons use Bind.
    const int code = modes[i].code;
    b.AddListener(loader.life(), [&loader, code] { loader.LoadLevel(code); });
  }
  Button& back = AddBackButton(world, "Play Back Button", panel, -300);
  back.Bind<&GameLoader::HidePlayButton>(&loader);
  return {area.panel, back};
}

// One of the two language buttons: each shows its own language's name, whatever the current language.
void AddLanguageButton(World& world, GameObject& panel, MenuLocaliser& localiser, const char* name, Vec2 at,
                       const std::string& word, const char* language) {
  GameObject& b = AddUiObject(world, name, panel, {kCentre, at, {190, 76}});
  Image& face = AddPanel(b, look::kSunny, 38);
  LanguageChoiceMark& mark = b.AddComponent<LanguageChoiceMark>();
  // The mark and the listener below are given the same language string; if they differed, the
  // button would choose one language and be marked for another.
  mark.language = language;
  mark.face = face;
  mark.chosen = look::kSunny;
  mark.other = look::kLocked;
  Button& button = b.AddComponent<Button>();
  AddButtonSound(button, Sounds::menuButton);
  // The listener owns this copy, so it doesn't depend on the caller's pointer still being valid
  // when the button is pressed.
  const std::string lang = language;
  button.AddListener(localiser.life(), [&localiser, lang] { localiser.LanguageButton(lang); });
  GameObject& label = AddUiObject(world, std::string(name) + " Text", b, {kCentre, {0, 2}, {180, 66}});
  // The word is set once as plain text, with no LocaliseText that could translate it.
  StyleText(label, {.size = 30, .color = look::kInk}).SetText(word);
}

SettingsMenu AddSettingsMenu(World& world, PanelRoom& room, GameLoader& loader, MenuLocaliser& localiser) {
  const PanelArea area = AddMenuPanelArea(world, "Settings Panel", room, GameLoader::kSettingsParked);
  GameObject& panel = area.content;
  AddHeading(world, "Settings Title", panel, 300, 54, look::kInk, Terms::SETTINGS_TITLE);

  AddHeading(world, "Sound Heading", panel, 190, 30, look::kInkSoft, Terms::SETTINGS_SOUND);
  // Gets no sound, picture or action here. It is handed back through MenuPanels so that the scene
  // can turn it into the sound switch.
  Button& sound = AddRoundButton(world, "Sound Button", panel, {kCentre, {0, 120}, {96, 96}}, look::kMint);

  AddHeading(world, "Language Heading", panel, 20, 30, look::kInkSoft, Terms::SETTINGS_LANGUAGES);
  // The shown word comes from that language's own table, while the last argument is the name the
  // localiser and the mark work with. At 190 wide and 102 either side of the centre, the buttons
  // stand 14 apart.
  AddLanguageButton(world, panel, localiser, "English Button", {-102, -46},
                    Menu_ENGLISH::SETTINGS_THIS_LANGUAGE, "English");
  AddLanguageButton(world, panel, localiser, "German Button", {102, -46}, Menu_GERMAN::SETTINGS_THIS_LANGUAGE,
                    "German");

  Button& tutorial = AddWordButton(world, "Tutorial Button", panel, {kCentre, {0, -170}, kWideButton},
                                   kPrimary, Terms::SETTINGS_TUTORIAL);
  AddButtonSound(tutorial, Sounds::menuStartGame);
  // Needs no listener of its own, as the loader's method takes no argument.
  tutorial.Bind<&GameLoader::PlayTutorialFromSettings>(&loader);

  Button& back = AddBackButton(world, "Settings Back Button", panel, -300);
  back.Bind<&GameLoader::HideSettingsButton>(&loader);
  return {area.panel, back, sound};
}

}  // namespace

MenuPanels AddMenuPanels(World& world, GameObject& canvas, GameLoader& loader, MenuLocaliser& localiser) {
  // The panels' parent: it keeps the parked panels out of sight on every window shape.
  GameObject& panels = AddUiObject(world, "Menu Panels", canvas, {kCentre, {0, 0}, kPanelSize});
  // Must exist before the builders run, since each one passes it on to AddMenuPanelArea.
  PanelRoom& room = panels.AddComponent<PanelRoom>();
  const MainMenu mainMenu = AddMainMenu(world, room, loader);
  const SubPanel playMenu = AddPlayMenu(world, room, loader);
  const SettingsMenu settings = AddSettingsMenu(world, room, loader, localiser);
  const CreditsPanel credits = AddCreditsPanel(world, room);
  // AddCreditsPanel isn't given the loader, so its back button is bound here; without this line
  // the button would only make its sound.
  credits.back.Bind<&GameLoader::HideCreditsButton>(&loader);
  // The values are matched to the fields of MenuPanels by position. The first four are all
  // GameObject references and the last five all Button references, so two swapped entries would
  // still compile and connect the wrong panel or button.
  return {mainMenu.panel, playMenu.panel, settings.panel, credits.panel, playMenu.back,
          settings.back,  credits.back,   settings.sound, mainMenu.play};
}

}  // namespace tt
