/*
 * Queues menu keys per world, then once a frame turns them, in arrival order, into focus moves or
 * pointer presses. All keys of a frame work on one list of pressable buttons, taken before the
 * first.
 */
#include "platform/ui/key_focus.h"

#include <algorithm>

#include "platform/input/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/button_finder.h"

namespace tt {

void KeyFocus::Key(World& world, MenuKey key) {
  Of(world).keys.push_back(key);
}

const Button* KeyFocus::Focused(const World& world) {
  return Of(world).focused.get();
}

void KeyFocus::BeginFrame(World& world) {
  State& state = Of(world);
  const std::vector<ButtonPress> reachable = PressableButtons(world);
  auto at = [&](const Button* b) {
    return std::find_if(reachable.begin(), reachable.end(), [b](const ButtonPress& p) { return p.button == b; });
  };
  // A panel that slid away takes its focus with it.
  if (const Button* b = state.focused.get(); b && at(b) == reachable.end()) state.focused = {};
  for (const MenuKey key : state.keys) {
    // With no button to press, the waiting keys are discarded below, not kept for a later frame.
    if (reachable.empty()) break;
    const Button* focused = state.focused.get();
    if (key == MenuKey::Press) {
      if (!focused) continue;
      // The lookup cannot miss: a focus outside the list was dropped above, and later ones come
      // from it.
      const Vec2 middle = at(focused)->screen;
      Pointer::Press(world, middle);
      Pointer::Release(world, middle);
      continue;
    }
    if (!focused) {
      // The first key shows where the focus is before it moves anywhere.
      state.focused = *reachable.front().button;
      continue;
    }
    const auto i = static_cast<std::size_t>(at(focused) - reachable.begin());
    const std::size_t n = reachable.size();
    // Adding n first keeps the unsigned index from underflowing: of 3 buttons, Previous from 0
    // gives (0 + 3 - 1) % 3 = 2.
    const std::size_t next = key == MenuKey::Next ? (i + 1) % n : (i + n - 1) % n;
    state.focused = *reachable[next].button;
  }
  state.keys.clear();
}

}  // namespace tt
