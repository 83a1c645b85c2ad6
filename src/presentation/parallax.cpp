#include "presentation/parallax.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_renderer.h"

namespace tt {

void Parallax::Start() {
  startpos = transform().position().x;
  if (const SpriteRenderer* sprite = gameObject().GetComponent<SpriteRenderer>())
    length = sprite->bounds().size().x;
  else
    Log("Parallax: " + gameObject().name() + " has no sprite to take its width from");
}

void Parallax::FixedUpdate() {
  const GameObject* followed = camera.get();
  if (!followed) return;
  const float c = followed->transform().position().x;
  const float t = c * (1 - parallaxEffect);
  const float d = c * parallaxEffect;
  const Vec3 at = transform().position();
  transform().SetPosition({startpos + d, at.y, at.z});
  // One width per step at most: a jump of several widths is caught up over the next steps.
  if (t > startpos + length) {
    startpos += length;
  } else if (t < startpos - length) {
    startpos -= length;
  }
}

}  // namespace tt
