#include "gameplay/input_control.h"

#include "core/saturating_count.h"
#include "gameplay/move_by_touch.h"
#include "menus/in_game_settings.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_input.h"
#include "tutorial/tutorial_control.h"

namespace tt {

namespace {
Vec3 PointerInView(const World& world) {
  const Camera* cam = Camera::Main(world);
  const Vec2 p = Pointer::State(world).position;
  return cam ? cam->ScreenToViewportPoint(Vec3(p.x, p.y, 0)) : Vec3(p.x, p.y, 0);
}
}  // namespace

void InputControl::Update() {
  if (InGameSettings::settingsOpen) return;
  if (TutorialControl::tutorialIsOn) {
    Tutorial();
    return;
  }
  ReadSwipe();
}

void InputControl::Tutorial() {
  if (TutorialControl::tutorialStage != 1) return;
  ReadSwipe();
}

void InputControl::ReadSwipe() {
  // A press that landed on a button belongs to the UI: it is neither a swipe nor an aim.
  const PointerState pointer = UIInput::GamePointer(world());
  if (pointer.wentDown) startSwipe = PointerInView(world());
  if (pointer.wentUp) {
    endSwipe = PointerInView(world());
    if (MoveByTouch::canMove()) Swipe();
  }
}

void InputControl::Swipe() {
  if (TutorialControl::tutorialIsOn) {
    CountOne(swipes);
    if (swipes > 2) TutorialControl::OnSwipe.Raise();
  }
  const Vec2 swipe{endSwipe.x - startSwipe.x, endSwipe.y - startSwipe.y};
  MoveByTouch::SwipeTaken();
  OnShoot.Raise(swipe);
}

}  // namespace tt
