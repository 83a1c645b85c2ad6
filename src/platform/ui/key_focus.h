#pragma once
// Menus from the keyboard. The arrow keys and Tab move a focus between the buttons that a press could
// reach now (the panel in front: active, on the screen, not covered), in reading order, top row first;
// Enter or Space presses the focused button through the pointer at its middle, as a finger would, so
// it does exactly what a click does. Nothing is focused until a key asks for it (a player with a mouse
// sees no ring, and in a game Enter or Space does nothing until a button was chosen); a focus whose
// button can no longer be reached is dropped, and the next key starts from the first button again.
//
// The window feeds keys as they happen; KeyFocusSystem takes them at the start of each frame, before the
// pointer is read, so a press made by a key is that frame's press. Add it to the World before
// PointerSystem. The drawing system rings the focused button.
#include <vector>

#include "platform/engine/scene_ref.h"
#include "platform/engine/world.h"

namespace tt {

class Button;

enum class MenuKey {
  Next,      // Tab, an arrow down or right
  Previous,  // Shift+Tab, an arrow up or left
  Press,     // Enter or Space
};

class KeyFocus {
 public:
  static void Key(World& world, MenuKey key);
  // The button the focus is on, or nullptr.
  static const Button* Focused(const World& world);

  // Once per frame, before Pointer::BeginFrame.
  static void BeginFrame(World& world);

 private:
  struct State {
    std::vector<MenuKey> keys;
    SceneRef<const Button> focused;
  };
  static State& Of(const World& world) { return world.Local<State>(); }
};

class KeyFocusSystem : public System {
 public:
  void BeginFrame(World& world) override { KeyFocus::BeginFrame(world); }
};

}  // namespace tt
