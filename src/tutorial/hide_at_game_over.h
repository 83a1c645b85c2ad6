#pragma once
// When a game ends, a teaching layer gives way to the game-over screen: every picture and text under
// this object stops being drawn. Only the drawing stops; the components behind the layer keep their
// timelines, so the explanation still records itself as seen only when its own sequence ends, and the
// tutorial keeps its stage and its saved flag.
#include "platform/engine/component.h"

namespace tt {

class GameObject;

class HideAtGameOver : public Component {
 public:
  HideAtGameOver();

  void Hide();

 private:
  static void HideAll(GameObject& object);
};

}  // namespace tt
