#pragma once
// The buttons of the menus and the game scene, built the same way everywhere: a rounded face with a
// localised word, or a round face for a picture drawn from small rectangles. They only create things;
// what a button does is bound by the builder that makes it.
#include <string>

#include "core/sounds.h"
#include "localisation/terms.h"
#include "platform/engine/math.h"
#include "scenes/ui_parts.h"

namespace tt {

class Button;
class GameObject;
class World;

struct WordButtonLook {
  Color fill;
  Color text;
  float textSize = 34;
};

// A rounded button showing `term` in the current language (its label carries LocaliseText).
Button& AddWordButton(World& world, const std::string& name, GameObject& parent, const UiPlace& place,
                      const WordButtonLook& look, Terms term);

// A round button with a white face, for a picture drawn on it afterwards.
Button& AddRoundButton(World& world, const std::string& name, GameObject& parent, const UiPlace& place,
                       Color ring);

// The games-service pictures: a podium (leaderboards) and a medal (achievements).
void DrawPodium(World& world, GameObject& button);
void DrawMedal(World& world, GameObject& button);

// Plays `sound` whenever the button is pressed (through AudioCaller for the menu sounds, else through an
// AudioButtonTrigger).
void AddButtonSound(Button& button, Sounds sound);

}  // namespace tt
