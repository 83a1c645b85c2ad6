#pragma once
// A text label on a scene object. It keeps its text and style; the drawing pass renders it as rich text
// (colour tags, see rich_text.h). Every change of its text is traced as
// {"kind":"text","object":...,"text":...}.
//
// Where it is drawn: on an object with a UIRect, inside that rectangle on its canvas (sizes in canvas
// units); on any other object, in world space centred on the object, where one label unit is
// kWorldUnitsPerLabelUnit world units (so size 36 is 0.36 units tall) and `boxSize` is the text box.
//
// Per-character slots: every character the text shows (spaces and line breaks included, tags not) has
// a slot, numbered from 0, with a scale (about the character's centre) and a vertical offset (label
// units, upwards). Slots beyond the text keep their values and affect nothing until the text grows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/render/draw_serial.h"
#include "platform/ui/rich_text.h"

namespace tt {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

inline constexpr float kWorldUnitsPerLabelUnit = 0.01f;

class TextLabel : public Component {
 public:
  explicit TextLabel(std::string text = {}) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);

  Color color{1, 1, 1, 1};  // for characters outside colour tags; may change every frame
  float fontSize = 36;      // canvas units (label units in world space)
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;  // break lines at spaces to fit the width of the rectangle
  // Without wrapping: a text wider than its rectangle is drawn smaller until it fits.
  bool shrinkToFit = false;
  bool enabled = true;   // drawn or not
  // A ring of this colour around every character, `outlineWidth` canvas units wide (UI labels only),
  // so that light letters read on a light ground.
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;
  Vec2 boxSize{0, 0};    // world-space labels only; a width of 0 never wraps
  int sortingOrder = 0;  // world-space labels only, among the sprites

  // Bumped when the text changes (or by Touch). Style is not versioned: the frame builder keeps the
  // size, box, alignment and wrapping each layout was made with and lays a label out again when
  // either its version or one of those differs.
  std::uint64_t version() const { return version_; }
  void Touch() { ++version_; }

  // The characters shown, with their tag colours (parsed once per text).
  const std::vector<RichChar>& characters() const;
  int CharacterCount() const { return static_cast<int>(characters().size()); }

  struct CharTransform {
    float scale = 1;
    float offsetY = 0;
  };
  CharTransform charTransform(int slot) const;
  float CharScale(int slot) const { return charTransform(slot).scale; }
  float CharOffsetY(int slot) const { return charTransform(slot).offsetY; }
  void SetCharScale(int slot, float scale);
  void SetCharOffsetY(int slot, float offsetY);
  void ResetCharTransforms() { slots_.clear(); }

  void OnEnable() override;
  void OnDisable() override;
  // Every active label, in the order they became active (the drawing pass reads it).
  static const std::vector<TextLabel*>& All(const World& world) {
    return world.Local<ActiveList<TextLabel>>().items();
  }
  std::uint64_t serial() const { return serial_; }

 private:
  CharTransform* Slot(int slot);

  std::string text_;
  std::uint64_t version_ = 0;
  mutable std::vector<RichChar> parsed_;
  mutable std::uint64_t parsedVersion_ = ~std::uint64_t{0};
  std::vector<CharTransform> slots_;
  std::uint64_t serial_ = NextDrawSerial();
};

}  // namespace tt
