#pragma once
// Small cards that slide down from the top of the screen when achievements unlock for the first time,
// each with the achievement's name in the current language, and slide back up a moment later.
// Achievements that unlock together (the end of a good game) show together, one card under another, as
// many as there are cards; any more follow when those have gone. With motion reduced the cards show
// and go without sliding.
#include <array>
#include <cstddef>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class TextLabel;
class UIRect;

class AchievementCard : public Component {
 public:
  static constexpr float kSlideSeconds = 0.35f;
  static constexpr double kShowSeconds = 2.4;
  static constexpr std::size_t kCards = 2;  // two fit above the game-over card
  static constexpr std::size_t kQueue = 12;  // every achievement at once, at most

  struct Card {
    SceneRef<UIRect> rect;        // anchored at the top of the canvas
    SceneRef<TextLabel> heading;  // "achievement unlocked"
    SceneRef<TextLabel> name;
  };
  std::array<Card, kCards> cards;  // set by the scene
  Vec2 shownAt{0, -16};   // the first card's anchored position while it shows
  float cardStep = 72;    // each further card stands this much lower
  Vec2 hiddenAt{0, 200};  // above the screen

  AchievementCard() {
    ListenWhileActive<&AchievementCard::Unlocked>(events::AchievementCard::OnAchievementUnlocked);
  }

  void Start() override;
  void Unlocked(const char* key);

  bool Showing() const { return showing_; }

 private:
  Sequence ShowAll();
  void Slide(UIRect& rect, Vec2 to);

  std::array<const char*, kQueue> queue_{};
  std::size_t queued_ = 0;
  bool showing_ = false;
};

}  // namespace tt
