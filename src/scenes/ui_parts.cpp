/*
 * Creates UI objects and sets up their rectangles, panels and text, returning references so the
 * caller can go on adjusting them. PlaceUi, StretchUi and StyleText reuse a component already on
 * the object, so they also serve to change an existing one; AddPanel adds an Image on each call.
 */
#include "scenes/ui_parts.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace tt {

GameObject& AddCanvas(World& world, std::string name, int sortingOrder) {
  GameObject& o = world.CreateObject(std::move(name));
  o.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return o;
}

GameObject& AddUiObject(World& world, std::string name, GameObject& parent, const UiPlace& place) {
  GameObject& o = world.CreateObject(std::move(name));
  PlaceUi(o, parent, place);
  return o;
}

UIRect& PlaceUi(GameObject& object, GameObject& parent, const UiPlace& place) {
  object.SetParent(&parent);
  UIRect* rect = object.GetComponent<UIRect>();
  if (!rect) rect = &object.AddComponent<UIRect>();
  // With both anchors on one point the anchored span is zero, so sizeDelta below is the whole
  // size.
  rect->anchorMin = rect->anchorMax = place.anchor;
  rect->pivot = place.pivot;
  rect->sizeDelta = place.size;
  rect->SetAnchoredPosition(place.position);
  return *rect;
}

// Sets no parent, unlike PlaceUi, so the caller has to attach the object itself.
UIRect& StretchUi(GameObject& object) {
  UIRect* rect = object.GetComponent<UIRect>();
  if (!rect) rect = &object.AddComponent<UIRect>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  rect->SetAnchoredPosition({0, 0});
  return *rect;
}

Image& AddPanel(GameObject& object, Color color, float cornerRadius) {
  Image& img = object.AddComponent<Image>(color);
  img.cornerRadius = cornerRadius;
  return img;
}

TextLabel& StyleText(GameObject& object, const TextStyle& style) {
  TextLabel* label = object.GetComponent<TextLabel>();
  if (!label) label = &object.AddComponent<TextLabel>();
  label->fontSize = style.size;
  label->color = style.color;
  label->align = style.align;
  label->verticalAlign = style.verticalAlign;
  label->wrap = style.wrap;
  label->Touch();
  return *label;
}

}  // namespace tt
