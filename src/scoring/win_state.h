#pragma once
// The win: shows the win screen with the measuring bar's count and switches the spawner off.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/text_label.h"

namespace tt {

class WinState : public Component {
 public:
  WinState() { ListenWhileActive<&WinState::Win>(events::WinState::OnWin); }

  void Win();
  // "You stacked the assets " + the count + " inches high!", the same in every language.
  static std::string WinText(float count);

  SceneRef<TextLabel> gameEndText;
};

}  // namespace tt
