#pragma once
// Finding a button as a player sees it: by the text its label shows (the label on the button's object
// or on one of its children) or, for a button that shows a picture, by its object's name. Used by the
// headless runner's --press, which then presses it through the pointer, as a finger would.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace tt {

class Button;
class World;

struct ButtonPress {
  Button* button = nullptr;  // nullptr: none can be pressed; `why` says what went wrong
  Vec2 screen;               // the middle of the button, in screen pixels
  std::string why;
};

// The active, interactable button that shows `textOrName` (or is named so) and that a press at its
// middle would reach: it is on the screen and no other button covers it there. Among several, the
// first in drawing order that can be reached.
ButtonPress FindButtonToPress(const World& world, std::string_view textOrName);

// Every button a press could reach now, in reading order: the top row first, each row from the left.
std::vector<ButtonPress> PressableButtons(const World& world);

}  // namespace tt
