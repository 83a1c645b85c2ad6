#pragma once
// The tutorial's text stands over the sky, but the camera does not zoom out while the tutorial runs, so a
// tall tower grows up behind it. While the top of the tower (its highest piece) is
// behind the card, the text, and with it its card (which fades with the text), turn see-through, so the
// player can still see where the next piece has to land; once the top is clear again they come back.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GameObject;
class TextLabel;

class SeeThroughOverTower : public Component {
 public:
  SceneRef<TextLabel> text;
  SceneRef<GameObject> card;  // the rectangle the tower's top is tested against: a child of its canvas
  float seeThroughAlpha = 0.3f;
  float margin = 30;          // canvas units around the card that count as behind it
  float leaveMargin = 60;     // and once behind, so a top wobbling at the edge does not flicker the text
  float fadeSeconds = 0.12f;  // the time constant of the change

  void Update() override;

  bool TowerBehind() const { return behind_; }

 private:
  bool TopIsBehindCard(float around) const;

  bool behind_ = false;
};

}  // namespace tt
