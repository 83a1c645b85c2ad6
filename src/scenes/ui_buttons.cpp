#include "scenes/ui_buttons.h"

#include <algorithm>

#include "audio/audio_button_trigger.h"
#include "audio/audio_caller.h"
#include "localisation/localise_text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/look_palette.h"

namespace tt {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
}

Button& AddWordButton(World& world, const std::string& name, GameObject& parent, const UiPlace& place,
                      const WordButtonLook& look, Terms term) {
  GameObject& b = AddUiObject(world, name, parent, place);
  // Half the shorter side makes the ends full half circles: a 300 by 80 button gets a radius of
  // 40.
  AddPanel(b, look.fill, std::min(place.size.x, place.size.y) / 2);
  Button& button = b.AddComponent<Button>();
  GameObject& label =
      AddUiObject(world, name + " Text", b, {kCentre, {0, 2}, {place.size.x - 16, place.size.y - 10}});
  // A word longer in one language than the button is wide ("Tutorial spielen") is drawn smaller.
  StyleText(label, {.size = look.textSize, .color = look.text}).shrinkToFit = true;
  label.AddComponent<LocaliseText>(term);
  return button;
}

Button& AddRoundButton(World& world, const std::string& name, GameObject& parent, const UiPlace& place,
                       Color ring) {
  GameObject& b = AddUiObject(world, name, parent, place);
  AddPanel(b, ring, place.size.x / 2);
  // A button 78 across gets a face 66 across, leaving a ring 6 wide all round. Both radii come
  // from the width alone, so the place must be square for a true circle.
  const Vec2 face = place.size * (66.0f / 78.0f);
  AddPanel(AddUiObject(world, name + " Face", b, {kCentre, {0, 0}, face}), look::kWhite, face.x / 2);
  return b.AddComponent<Button>();
}

namespace {
// The sunny, mint and coral parts of a picture are too light to stand out from the white face by
// themselves: each gets an ink outline, drawn under it, as the title's letters have.
constexpr float kOutline = 2.5f;

void AddOutlinedPart(World& world, const char* name, GameObject& button, Vec2 at, Vec2 size, Color color,
                     float radius) {
  AddPanel(AddUiObject(world, std::string(name) + " Outline", button,
                       {kCentre, at, {size.x + 2 * kOutline, size.y + 2 * kOutline}}),
           look::kInk, radius + kOutline);
  AddPanel(AddUiObject(world, name, button, {kCentre, at, size}), color, radius);
}
}  // namespace

void DrawPodium(World& world, GameObject& button) {
  struct Step {
    float x, height;
    Color color;
  };
  for (const Step& s :
       {Step{-13, 18, look::kMintDeep}, Step{0, 30, look::kSunny}, Step{13, 12, look::kCoral}})
    AddOutlinedPart(world, "Podium Step", button, {s.x, -14 + s.height / 2}, {12, s.height}, s.color, 2);
}

void DrawMedal(World& world, GameObject& button) {
  AddOutlinedPart(world, "Medal Ribbon Left", button, {-6, 12}, {9, 22}, look::kCoral, 2);
  AddOutlinedPart(world, "Medal Ribbon Right", button, {6, 12}, {9, 22}, look::kMintDeep, 2);
  AddOutlinedPart(world, "Medal", button, {0, -6}, {30, 30}, look::kSunny, 15);
  AddPanel(AddUiObject(world, "Medal Centre", button, {kCentre, {0, -6}, {14, 14}}), look::kWhite, 7);
}

void AddButtonSound(Button& button, Sounds sound) {
  GameObject& object = button.gameObject();
  // The three menu sounds have their own actions; any other sound is a trigger set to it.
  if (sound == Sounds::menuButton || sound == Sounds::menuBack || sound == Sounds::menuStartGame) {
    // One AudioCaller per object is enough, since it has a separate method for each menu sound. An
    // AudioButtonTrigger keeps its sound in a field, so each call that needs one adds its own.
    AudioCaller* caller = object.GetComponent<AudioCaller>();
    if (!caller) caller = &object.AddComponent<AudioCaller>();
    if (sound == Sounds::menuButton) button.Bind<&AudioCaller::OnMenuButton>(caller);
    if (sound == Sounds::menuBack) button.Bind<&AudioCaller::OnMenuBack>(caller);
    if (sound == Sounds::menuStartGame) button.Bind<&AudioCaller::OnMenuStartGame>(caller);
    return;
  }
  AudioButtonTrigger& trigger = object.AddComponent<AudioButtonTrigger>();
  trigger.sound = sound;
  button.Bind<&AudioButtonTrigger::PlaySound>(&trigger);
}

}  // namespace tt
