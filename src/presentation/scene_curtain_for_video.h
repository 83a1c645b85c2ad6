#pragma once
// The promotional scene's curtain and closing titles. The curtain opens over the first second; at 15 s
// it closes again, the rain of food stops, the title fades in, then the download button; eight seconds
// later both fade out, and at 26.5 s the scene with build index 2 is loaded.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace tt {

class SceneCurtainForVideo : public Component {
 public:
  // The curtain's colour, shared with the game's curtain: open is fully transparent.
  static constexpr Color kOpen = Color::FromBytes(150, 206, 180, 0);
  static constexpr Color kClosed = Color::FromBytes(150, 206, 180, 255);
  static constexpr int kNextScene = 2;

  void Start() override;

  SceneRef<Image> img;  // the curtain: the image on its own object, taken at the start
  SceneRef<TextLabel> text;
  SceneRef<Image> downloadButton;
  SceneRef<TextLabel> downloadButtonText;
  Color textOn, textOff, downloadButtonBGOn, downloadButtonBGOff, downloadTextOn, downloadTextOff;

 private:
  Sequence CloseCurtainProcess();
  void FadeImage(Image* image, Color to);
  void FadeText(TextLabel* label, Color to);
};

}  // namespace tt
