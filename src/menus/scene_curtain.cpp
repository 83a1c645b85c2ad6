#include "menus/scene_curtain.h"

#include "platform/engine/game_object.h"
#include "platform/tween/tweener.h"

namespace tt {

void SceneCurtain::Start() {
  img = gameObject().GetComponent<Image>();
  if (!img) return;  // an object without an image has nothing to cover the screen with
  img->enabled = true;
  img->color = kOpaque;
}

void SceneCurtain::StartClose() {
  StartSequence("CloseCurtainProcess", CloseCurtainProcess());
}

Sequence SceneCurtain::CloseCurtainProcess() {
  // Fetched here too: the loader's raise may come before this component's own start in the same frame.
  if (!img) img = gameObject().GetComponent<Image>();
  if (Image* image = img) {
    tweens().To(
        life(), [image] { return image->color; }, [image](Color c) { image->color = c; }, kClear,
        kFadeSeconds);
  }
  co_await WaitSeconds(kFadeSeconds);
  if (img) img->enabled = false;
}

}  // namespace tt
