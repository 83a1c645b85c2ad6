#include "presentation/camera_control.h"

#include "core/number_text.h"
#include "core/static_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "platform/tween/tweener.h"
#include "scoring/constant_height_check.h"

namespace tt {

void CameraControl::CameraTweenIn() {
  Transform& t = transform();
  tweens().To(
      life(), [&t] { return t.localPosition; }, [&t](Vec3 p) { t.localPosition = p; }, kWorkingPlace,
      kSlideSeconds);
}

bool CameraControl::TowerUnderHud(const Camera& cam) {
  const float top = ConstantHeightCheck::viewHeight + ConstantHeightCheck::kHeightZero + kPieceReach;
  return top > cam.transform().position().y + cam.HalfExtents().y - kHudBand;
}

void CameraControl::ChangeCameraZoom() {
  Camera* cam = gameObject().GetComponent<Camera>();
  const float target = ZoomFor(ConstantHeightCheck::viewHeight);
  // While the tutorial runs the view keeps still, so its hints stay where they point, until the tower
  // grows up behind the HUD: then it widens as a game's does, and never narrows again.
  if (!StaticData::TutorialShown() && (!cam || target <= cam->orthographicSize || !TowerUnderHud(*cam)))
    return;
  Log(NumberText(target));
  if (!cam) return;
  tweens().To(
      cam->life(), [cam] { return cam->orthographicSize; }, [cam](float s) { cam->orthographicSize = s; },
      target, kZoomSeconds);
}

}  // namespace tt
