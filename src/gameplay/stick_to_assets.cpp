#include "gameplay/stick_to_assets.h"

#include "audio/audio_button_trigger.h"
#include "core/events.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/platform_check.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace tt {

void StickToAssets::OnCollisionEnter(GameObject& other) {
  if (IsRemoved()) return;
  if (!playedSFX && !other.CompareTag("Untagged")) {
    // A glass-like piece carries its own sound; every other piece lands with the common one.
    if (AudioButtonTrigger* own = gameObject().GetComponent<AudioButtonTrigger>())
      own->PlaySound();
    else
      events::AudioControl::OnPlaySound.Raise(Sounds::foodHit);
    playedSFX = true;
  }
  Tower& tower = Tower::Of(world());
  if (!tower.Contains(other)) return;
  tower.Fasten(gameObject(), other);
  RemoveComponents();
}

void StickToAssets::RemoveComponents() {
  // Once per piece: a second call in the same frame (another tower contact, another raise) would clear
  // the flag of a spawn that has been scheduled since.
  if (IsRemoved()) return;
  GameObject& piece = gameObject();
  Tower::Of(world()).Join(piece);
  if (auto* m = piece.GetComponent<MoveByTouch>()) world().RemoveComponent(*m);
  if (auto* p = piece.GetComponent<PlatformCheck>()) world().RemoveComponent(*p);
  world().RemoveComponent(*this);
}

}  // namespace tt
