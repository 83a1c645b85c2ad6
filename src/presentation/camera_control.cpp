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

void CameraControl::ChangeCameraZoom() {
  if (!StaticData::TutorialShown()) return;  // the view keeps still while the tutorial runs
  Camera* cam = gameObject().GetComponent<Camera>();
  const float target = ZoomFor(ConstantHeightCheck::viewHeight);
  Log(NumberText(target));
  if (!cam) return;
  tweens().To(
      cam->life(), [cam] { return cam->orthographicSize; }, [cam](float s) { cam->orthographicSize = s; },
      target, kZoomSeconds);
}

}  // namespace tt
