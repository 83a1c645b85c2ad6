#pragma once
// A backing panel that fades with the text it carries: each frame its image's alpha is `alpha` times the
// alpha of `label` (or of `image`), so a card never stays on screen after its text has faded away. With
// `hideWhenEmpty` the card also disappears while the label shows no text.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace tt {

class FadeWith : public Component {
 public:
  SceneRef<TextLabel> label;
  SceneRef<Image> image;  // followed instead of the label when set
  float alpha = 1;
  bool hideWhenEmpty = false;

  void Start() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow() {
    Image* own = gameObject().GetComponent<Image>();
    if (!own) return;
    if (const Image* i = image.get())
      own->color.a = alpha * i->color.a;
    else if (const TextLabel* l = label.get())
      own->color.a = (hideWhenEmpty && l->text().empty()) ? 0 : alpha * l->color.a;
  }
};

}  // namespace tt
