#include "scenes/ui_buttons.h"

#include <algorithm>

#include "audio/audio_control.h"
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
  AddPanel(b, look.fill, std::min(place.size.x, place.size.y) / 2);
  Button& button = b.AddComponent<Button>();
  GameObject& label =
      AddUiObject(world, name + " Text", b, {kCentre, {0, 2}, {place.size.x - 16, place.size.y - 10}});
  StyleText(label, {.size = look.textSize, .color = look.text});
  label.AddComponent<LocaliseText>(term);
  return button;
}

Button& AddRoundButton(World& world, const std::string& name, GameObject& parent, const UiPlace& place,
                       Color ring) {
  GameObject& b = AddUiObject(world, name, parent, place);
  AddPanel(b, ring, place.size.x / 2);
  const Vec2 face = place.size * (66.0f / 78.0f);
  AddPanel(AddUiObject(world, name + " Face", b, {kCentre, {0, 0}, face}), look::kWhite, face.x / 2);
  return b.AddComponent<Button>();
}

void DrawSpeaker(World& world, GameObject& button) {
  // The cone is the left half of a square turned on its corner, widening to the right; its right half
  // is hidden under a strip of the button's face. Then the box behind the cone, and two sound waves.
  AddPanel(AddUiObject(world, "Speaker Cone", button, {kCentre, {2, 0}, {22, 22}}), look::kInk, 2)
      .gameObject()
      .transform()
      .localRotation = 45;
  AddPanel(AddUiObject(world, "Speaker Cone Cut", button, {kCentre, {12, 0}, {20, 34}}), look::kWhite, 0);
  AddPanel(AddUiObject(world, "Speaker Box", button, {kCentre, {-11, 0}, {10, 12}}), look::kInk, 2);
  AddPanel(AddUiObject(world, "Speaker Wave Near", button, {kCentre, {8, 0}, {4, 12}}), look::kInk, 2);
  AddPanel(AddUiObject(world, "Speaker Wave Far", button, {kCentre, {15, 0}, {4, 22}}), look::kInk, 2);
}

void DrawPodium(World& world, GameObject& button) {
  struct Step {
    float x, height;
    Color color;
  };
  for (const Step& s :
       {Step{-13, 18, look::kMintDeep}, Step{0, 30, look::kSunny}, Step{13, 12, look::kCoral}})
    AddPanel(AddUiObject(world, "Podium Step", button, {kCentre, {s.x, -14 + s.height / 2}, {12, s.height}}),
             s.color, 2);
}

void DrawMedal(World& world, GameObject& button) {
  AddPanel(AddUiObject(world, "Medal Ribbon Left", button, {kCentre, {-6, 12}, {9, 22}}), look::kCoral, 2);
  AddPanel(AddUiObject(world, "Medal Ribbon Right", button, {kCentre, {6, 12}, {9, 22}}), look::kMintDeep, 2);
  AddPanel(AddUiObject(world, "Medal", button, {kCentre, {0, -6}, {30, 30}}), look::kSunny, 15);
  AddPanel(AddUiObject(world, "Medal Centre", button, {kCentre, {0, -6}, {14, 14}}), look::kWhite, 7);
}

void AddButtonSound(Button& button, Sounds sound) {
  button.AddListener(button.life(), [sound] { AudioControl::OnPlaySound.Raise(sound); });
}

}  // namespace tt
