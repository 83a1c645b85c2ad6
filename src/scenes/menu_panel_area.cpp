/*
 * Nests a stretched content object in a fixed-size panel and registers the content with the room,
 * so sliding the panel carries its content along.
 */
#include "scenes/menu_panel_area.h"

#include <string>

#include "menus/panel_room.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "scenes/ui_parts.h"

namespace tt {

PanelArea AddMenuPanelArea(World& world, const char* name, PanelRoom& room, Vec3 parked) {
  GameObject& panel = AddUiObject(world, name, room.gameObject(), {{0.5f, 0.5f}, {0, 0}, {540, 960}});
  // Replaces the centred position given at creation with the panel's starting place.
  panel.transform().localPosition = parked;
  GameObject& content = world.CreateObject(std::string(name) + " Content");
  content.SetParent(&panel);
  StretchUi(content);
  room.contents.push_back(content);
  return {panel, content};
}

}  // namespace tt
