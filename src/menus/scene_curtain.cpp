#include "menus/scene_curtain.h"

#include "platform/engine/game_object.h"
#include "platform/tween/tweener.h"

namespace tt {

void SceneCurtain::FetchImage() {
  if (Image* image = gameObject().GetComponent<Image>()) img = *image;
}

void SceneCurtain::Start() {
  FetchImage();
  Image* image = img.get();
  if (!image) return;  // an object without an image has nothing to cover the screen with
  image->enabled = true;
  image->color = kOpaque;
}

void SceneCurtain::StartClose() {
  StartSequence("CloseCurtainProcess", CloseCurtainProcess());
}

Sequence SceneCurtain::CloseCurtainProcess() {
  // Fetched here too: the loader's raise may come before this component's own start in the same frame.
  if (!img) FetchImage();
  if (Image* image = img.get()) {
    tweens().To(
        image->life(), [image] { return image->color; }, [image](Color c) { image->color = c; }, kClear,
        kFadeSeconds);
  }
  co_await WaitSeconds(kFadeSeconds);
  if (Image* image = img.get()) image->enabled = false;
}

}  // namespace tt
