#include "gameplay/flick_power_display.h"

#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_input.h"

namespace tt {

namespace {
// A pointer position on the scene plane: the screen position at a depth of 10 in front of the camera.
Vec3 InWorld(const World& world, Vec2 p) {
  const Camera* cam = Camera::Main(world);
  return cam ? cam->ScreenToWorldPoint(Vec3(p.x, p.y, 10)) : Vec3(p.x, p.y, 0);
}
}  // namespace

void FlickPowerDisplay::Start() {
  lr = gameObject().GetComponent<LineRenderer>();
  if (!lr) return;
  lr->startWidth = 0;
  lr->endWidth = 0;
  lr->numCapVertices = 0;
}

void FlickPowerDisplay::Update() {
  if (InGameSettings::settingsOpen || !lr) return;
  // A press that landed on a button belongs to the UI: it is neither a swipe nor an aim.
  const PointerState pointer = UIInput::GamePointer(world());
  if (pointer.wentDown) {
    lr->startWidth = 0;
    lr->endWidth = kEndWidth;
    lr->numCapVertices = kCapVertices;
    lr->SetPosition(0, InWorld(world(), pointer.downPosition));
  }
  if (pointer.isDown) {
    lr->SetPosition(1, InWorld(world(), pointer.position));
    const float length = Vec3::Distance(lr->GetPosition(0), lr->GetPosition(1));
    const Color c = powerGradient.Evaluate(length / kFullColourLength);
    lr->startColor = c;
    lr->endColor = c;
  }
  if (pointer.wentUp) {
    lr->startWidth = 0;
    lr->SetPosition(0, Vec3());
    lr->SetPosition(1, Vec3());
  }
}

}  // namespace tt
