/*
 * Start puts the titles in their off colours and opens the curtain, then one timed sequence runs
 * the closing to the scene change. The fades run as tweens beside the sequence, so its waits set
 * how far they overlap.
 */
#include "presentation/scene_curtain_for_video.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/tweener.h"

namespace tt {

namespace {
constexpr float kFadeSeconds = 1;
}

void SceneCurtainForVideo::Start() {
  if (Image* image = gameObject().GetComponent<Image>()) img = *image;
  // Set directly, so the later fades start from the off colours.
  if (TextLabel* t = text.get()) t->color = textOff;
  if (Image* b = downloadButton.get()) b->color = downloadButtonBGOff;
  if (TextLabel* t = downloadButtonText.get()) t->color = downloadTextOff;
  FadeImage(img.get(), kOpen);
  StartSequence("CloseCurtainProcess", CloseCurtainProcess());
}

Sequence SceneCurtainForVideo::CloseCurtainProcess() {
  co_await WaitSeconds(15);
  FadeImage(img.get(), kClosed);
  // Half the curtain's one-second fade: the title starts while it is still closing.
  co_await WaitSeconds(0.5);
  if (GameObject* spawnPoint = world().FindWithTag("SpawnPoint")) spawnPoint->SetActive(false);
  FadeText(text.get(), textOn);
  co_await WaitSeconds(1);
  FadeImage(downloadButton.get(), downloadButtonBGOn);
  FadeText(downloadButtonText.get(), downloadTextOn);
  co_await WaitSeconds(8);
  FadeText(text.get(), textOff);
  FadeImage(downloadButton.get(), downloadButtonBGOff);
  FadeText(downloadButtonText.get(), downloadTextOff);
  // Leaves the one-second fades time to end before the scene goes.
  co_await WaitSeconds(2);
  world().LoadScene(kNextScene);
}

void SceneCurtainForVideo::FadeImage(Image* image, Color to) {
  // A missing image skips its own fade and leaves the timing unchanged.
  if (!image) return;
  tweens().To(
      image->life(), [image] { return image->color; }, [image](Color c) { image->color = c; }, to,
      kFadeSeconds);
}

void SceneCurtainForVideo::FadeText(TextLabel* label, Color to) {
  if (!label) return;
  tweens().To(
      label->life(), [label] { return label->color; }, [label](Color c) { label->color = c; }, to,
      kFadeSeconds);
}

}  // namespace tt
