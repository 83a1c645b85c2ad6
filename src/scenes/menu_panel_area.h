#pragma once
// One panel of the menu: the object the loader slides (540 x 960, on the panels' parent) and, under it,
// the content the builders fill, which the parent's PanelRoom keeps at its size on every window shape.
#include "platform/engine/math.h"

namespace tt {

class GameObject;
class PanelRoom;
class World;

struct PanelArea {
  GameObject& panel;    // moved by the loader
  GameObject& content;  // what the panel shows
};

PanelArea AddMenuPanelArea(World& world, const char* name, PanelRoom& room, Vec3 parked);

}  // namespace tt
