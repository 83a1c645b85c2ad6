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
  LineRenderer* line = gameObject().GetComponent<LineRenderer>();
  if (!line) return;
  lr = *line;
  line->startWidth = 0;
  line->endWidth = 0;
  line->numCapVertices = 0;
}

void FlickPowerDisplay::Update() {
  LineRenderer* line = lr.get();
  if (InGameSettings::settingsOpen || !line) return;
  // A press that landed on a button belongs to the UI: it is neither a swipe nor an aim.
  const PointerState pointer = UIInput::GamePointer(world());
  if (pointer.wentDown) {
    line->startWidth = 0;
    line->endWidth = kEndWidth;
    line->numCapVertices = kCapVertices;
    line->SetPosition(0, InWorld(world(), pointer.downPosition));
  }
  if (pointer.isDown) {
    line->SetPosition(1, InWorld(world(), pointer.position));
    const float length = Vec3::Distance(line->GetPosition(0), line->GetPosition(1));
    const Color c = powerGradient.Evaluate(length / kFullColourLength);
    line->startColor = c;
    line->endColor = c;
  }
  if (pointer.wentUp) {
    line->startWidth = 0;
    line->SetPosition(0, Vec3());
    line->SetPosition(1, Vec3());
  }
}

}  // namespace tt
