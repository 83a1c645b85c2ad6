#pragma once
// A UI button: calls its bound operations when the pointer is pressed on it and released on it. While
// it is held with the pointer over it, it is drawn pressed (its image tinted by `pressedTint`, and it
// and its children shrunk by `pressedScale` about its pivot). The area is its object's UIRect.
//
// A press on a button belongs to the UI, not to the game: see UIInput (ui_input.h).
#include <functional>
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/engine/component.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"

namespace tt {

class Button : public Component {
 public:
  bool interactable = true;
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  float pressedScale = 0.94f;

  // Binds an operation of a component; it is skipped once that component has been destroyed.
  //   button.Bind<&InGameSettings::SettingsToggle>(&settings);
  template <auto Op, class C>
  void Bind(C* target) {
    AddListener(target->life(), [target] { (target->*Op)(); });
  }
  // Any call, owned by `owner` (checked before each call), e.g. [loader] { loader->LoadLevel(2); }.
  void AddListener(LifeRef owner, std::function<void()> fn);
  void RemoveAllListeners() { listeners_.clear(); }

  // Held down on, with the pointer over it (drawn pressed).
  bool IsPressed() const;
  // Runs the bound operations now, as a click does.
  void Click();

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<Button*>& All(const World& world) {
    return world.Local<ActiveList<Button>>().items();
  }

 private:
  friend class UIInput;
  struct Listener {
    LifeRef owner;
    std::function<void()> fn;
  };
  std::vector<Listener> listeners_;
  bool clickPending_ = false;  // released on it this frame; the click runs in its Update
};

}  // namespace tt
