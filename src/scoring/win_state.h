#pragma once
// The win: shows the win screen with the measuring bar's count and switches the spawner off.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/events/event.h"
#include "platform/ui/text_label.h"

namespace tt {

class WinState : public Component {
 public:
  static inline Event<> OnWin{"WinState.OnWin"};

  WinState() { ListenWhileActive<&WinState::Win>(OnWin); }

  void Win();
  // "You stacked the assets " + the count + " inches high!", the same in every language.
  static std::string WinText(float count);

  SceneRef<TextLabel> gameEndText;
};

}  // namespace tt
