#pragma once
// A full-screen image in the curtain colour that covers the menu when it opens and fades away once the
// menu's loader has started, so the menu never pops into view.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/image.h"

namespace tt {

class SceneCurtain : public Component {
 public:
  static constexpr Color kOpaque = Color::FromBytes(150, 206, 180, 255);
  static constexpr Color kClear = Color::FromBytes(150, 206, 180, 0);
  static constexpr float kFadeSeconds = 2;

  SceneCurtain() { ListenWhileActive<&SceneCurtain::StartClose>(events::SceneCurtain::OnCloseCurtain); }

  void Start() override;
  void StartClose();

  SceneRef<Image> img;  // the image of its own object, fetched when it starts

 private:
  void FetchImage();
  Sequence CloseCurtainProcess();
};

}  // namespace tt
