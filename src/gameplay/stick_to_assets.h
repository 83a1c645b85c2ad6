#pragma once
// Turns a live piece into a tower piece: fastened on the spot to the tower piece it touches, or taken in
// where it rests on the platform. Plays the landing sound once, on the first contact with anything tagged.
// A tower piece belongs to a welded group (see Rigidbody2D::SetWeldGroup): a piece fastened to a tower
// piece takes that piece's group, one that rests on the platform starts a new one.
#include "core/events.h"
#include "platform/engine/component.h"

namespace tt {

class Rigidbody2D;

class StickToAssets : public Component {
 public:
  StickToAssets() {
    ListenWhileActive<&StickToAssets::RemoveComponents>(events::StickToAssets::OnStickToAsset);
  }

  void OnCollisionEnter(GameObject& other) override;
  void RemoveComponents();

  bool playedSFX = false;

 private:
  int NewGroup() const;
  int GroupOf(Rigidbody2D& towerBody) const;
};

}  // namespace tt
