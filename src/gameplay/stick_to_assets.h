#pragma once
// Turns a live piece into a tower piece: fastened on the spot to the tower piece it touches, or taken in
// where it rests on the platform. Plays the landing sound once, on the first contact with anything tagged:
// the piece's own AudioButtonTrigger (a glass-like piece's clink) if it has one, foodHit otherwise.
// The joint and the weld group are the tower's (Tower::Fasten, Tower::Join).
#include "core/events.h"
#include "platform/engine/component.h"

namespace tt {

class StickToAssets : public Component {
 public:
  StickToAssets() {
    ListenWhileActive<&StickToAssets::RemoveComponents>(events::StickToAssets::OnStickToAsset);
  }

  void OnCollisionEnter(GameObject& other) override;
  void RemoveComponents();

  bool playedSFX = false;
};

}  // namespace tt
