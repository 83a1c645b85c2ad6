/*
 * Puts up a rounded ink panel with one line of localised white text, centred near the bottom edge
 * on a canvas of its own, but builds nothing at all unless PlatformContext reports that progress
 * is kept elsewhere.
 */
#include "scenes/second_copy_notice.h"

#include "localisation/localise_text.h"
#include "platform/engine/world.h"
#include "platform/platform_context.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {
// Above the scene's own layers, below the curtains that cover a scene change.
constexpr int kNoticeOrder = 900;
constexpr float kNoticeWidth = 500, kNoticeHeight = 44;
}  // namespace

void AddSecondCopyNotice(World& world) {
  if (!PlatformContext::ProgressKeptElsewhere()) return;
  GameObject& canvas = AddCanvas(world, "Second Copy Canvas", kNoticeOrder);
  // Anchor and pivot are both the bottom centre, so the panel's lower edge stands 14 units above
  // the canvas's.
  GameObject& notice = AddUiObject(world, "Second Copy Notice", canvas,
                                   {{0.5f, 0}, {0, 14}, {kNoticeWidth, kNoticeHeight}, {0.5f, 0}});
  AddPanel(notice, look::kInk, kNoticeHeight / 2);
  GameObject& words = AddUiObject(world, "Second Copy Words", notice, {{0.5f, 0.5f}, {0, 0}, {480, 36}});
  StyleText(words, {.size = 20, .color = look::kWhite});
  words.AddComponent<LocaliseText>(Terms::OTHER_COPY_KEEPS_PROGRESS);
}

}  // namespace tt
