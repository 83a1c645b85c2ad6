/*
 * Maps a panel name to a target colour kept in newColor, then tweens the background images towards
 * it.
 */
#include "presentation/bg_flair_control.h"

#include "platform/tween/tweener.h"

namespace tt {

void BGFlairControl::ChangeFlairColor(std::string toMenu) {
  if (toMenu == "main") {
    newColor = main;
  } else if (toMenu == "settings") {
    newColor = settings;
  } else if (toMenu == "credits") {
    newColor = credits;
  } else if (toMenu == "play") {
    newColor = play;
  } else if (toMenu == "fadeOut") {
    // Only alpha changes, so the images fade out in the hue chosen last.
    newColor.a = 0;
  }
  // Any other name re-tweens to the colour chosen last.
  for (const SceneRef<Image>& bg : bgs) {
    Image* image = bg.get();
    if (!image) continue;
    tweens().To(
        image->life(), [image] { return image->color; }, [image](Color c) { image->color = c; }, newColor,
        kFadeSeconds);
  }
}

}  // namespace tt
