#include "gameplay/input_control.h"

#include "core/events.h"
#include "core/saturating_count.h"
#include "core/tutorial_progress.h"
#include "gameplay/tower.h"
#include "menus/in_game_settings.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_input.h"

namespace tt {

namespace {
Vec3 InView(const World& world, Vec2 p) {
  const Camera* cam = Camera::Main(world);
  return cam ? cam->ScreenToViewportPoint(Vec3(p.x, p.y, 0)) : Vec3(p.x, p.y, 0);
}
}  // namespace

void InputControl::Update() {
  if (InGameSettings::settingsOpen) return;
  if (TutorialProgress::tutorialIsOn) {
    Tutorial();
    return;
  }
  ReadSwipe();
}

void InputControl::Tutorial() {
  if (TutorialProgress::tutorialStage != 1) return;
  ReadSwipe();
}

void InputControl::ReadSwipe() {
  // A press that landed on a button belongs to the UI: it is neither a swipe nor an aim.
  const PointerState pointer = UIInput::GamePointer(world());
  // Where the press went down, not where the pointer is: a whole flick can arrive within one frame.
  if (pointer.wentDown) startSwipe = InView(world(), pointer.downPosition);
  if (pointer.wentUp) {
    endSwipe = InView(world(), pointer.position);
    const Tower& tower = Tower::Of(world());
    if (tower.canMove()) {
      swipeKept_ = false;
      Swipe();
    } else if (tower.settling()) {
      swipeKept_ = true;  // a later one replaces it: the player's last word counts
      keptAt_ = Time();
      keptStart_ = startSwipe;
      keptEnd_ = endSwipe;
    }
  }
  CarryOutKeptSwipe();
}

void InputControl::CarryOutKeptSwipe() {
  if (!swipeKept_) return;
  const Tower& tower = Tower::Of(world());
  if (Time() - keptAt_ > kKeepSwipeSeconds || !tower.settling()) {
    swipeKept_ = false;
    return;
  }
  if (!tower.canMove()) return;
  swipeKept_ = false;
  startSwipe = keptStart_;
  endSwipe = keptEnd_;
  Swipe();
}

void InputControl::Swipe() {
  if (TutorialProgress::tutorialIsOn) {
    CountOne(swipes);
    if (swipes > 2) events::TutorialControl::OnSwipe.Raise();
  }
  const Vec2 swipe{endSwipe.x - startSwipe.x, endSwipe.y - startSwipe.y};
  Tower& tower = Tower::Of(world());
  tower.SwipeTaken();
  events::InputControl::OnShoot.Raise(swipe);
  tower.Throw(swipe);
}

}  // namespace tt
