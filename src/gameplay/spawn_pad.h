#pragma once
// The pad on which the live piece waits. A thrown piece that comes back to rest on it (a tap, or a throw
// too weak to leave it) is waiting again: it goes back to the waiting layer, out of the tower's reach and
// held by the pad's lips, until it is thrown once more.
//
// Only a piece clear of the lips waits again. The lips reach higher than they look and a thrown piece
// passes through them, so a long piece can come to rest with an end inside one; on the waiting layer that
// lip would push it out at once, down into the tray, where it stays wedged and no throw can move it. Such
// a piece stays a thrown piece at rest, which a swipe throws as well.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Collider2D;

class SpawnPad : public Component {
 public:
  void OnCollisionStay(GameObject& other) override;

  SceneRef<Collider2D> lips;  // the lips' collider, on an object of its own
};

}  // namespace tt
