/*
 * Unlock events fill a fixed queue, and one running sequence empties it in batches, one card per
 * entry. Unlocked only appends, and starts ShowAll when showing_ is false; a key that arrives
 * while a batch is on screen is picked up by the loop's next pass. ShowAll takes its batch off the
 * front of the queue before it waits, so later entries are neither lost nor shown twice.
 */
#include "feedback/achievement_card.h"

#include <algorithm>
#include <string_view>

#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/trace/trace.h"
#include "platform/tween/tweener.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "services/games_screen_texts.h"

namespace tt {

namespace {
const AchievementText* TextOf(std::string_view key) {
  for (const AchievementText& a : AchievementTexts())
    if (key == a.key) return &a;
  return nullptr;
}
}  // namespace

void AchievementCard::Start() {
  for (Card& c : cards) {
    if (UIRect* rect = c.rect.get()) {
      rect->SetAnchoredPosition(hiddenAt);
      rect->gameObject().SetActive(false);
    }
  }
}

void AchievementCard::Unlocked(const char* key) {
  // The queue keeps the pointer, not a copy of the text, so the key must stay valid until its card
  // is filled. A null or unknown key, or one that finds the queue full, is dropped; a key sent
  // twice takes two places.
  if (!key || !TextOf(key) || queued_ >= kQueue) return;
  queue_[queued_++] = key;
  if (!showing_) StartSequence("ShowAll", ShowAll());
}

Sequence AchievementCard::ShowAll() {
  showing_ = true;
  // Achievements asked for by one moment (the end of a game asks for several) show together: the
  // cards wait until that moment has asked for all of them.
  co_await WaitSeconds(0);
  while (queued_ > 0) {
    const std::size_t count = std::min(queued_, kCards);
    // Read once per batch, so cards that slid in also slide out if the setting changes while they
    // show.
    const bool reduced = StaticData::MotionReduced();
    const std::size_t language = static_cast<std::size_t>(ScreenLanguageOf(StaticData::Language()));
    for (std::size_t i = 0; i < count; ++i) {
      const AchievementText* text = TextOf(queue_[i]);
      UIRect* rect = cards[i].rect.get();
      if (!text || !rect) continue;
      if (TextLabel* h = cards[i].heading.get()) h->SetText(MenuLocaliser::GetText(Terms::ACHIEVEMENT_UNLOCKED));
      if (TextLabel* n = cards[i].name.get()) n->SetText(text->name[language]);
      if (trace::Enabled())
        trace::Line("effect")
            .Str("what", "achievement")
            .Str("key", text->key)
            .Str("name", text->name[language])
            .Str("where", rect->gameObject().name())
            .Bool("reduced", reduced);
      rect->gameObject().SetActive(true);
      // With the default values the first card stands at y -16 and the second at -88.
      const Vec2 shown{shownAt.x, shownAt.y - cardStep * static_cast<float>(i)};
      if (reduced) {
        rect->SetAnchoredPosition(shown);
      } else {
        rect->SetAnchoredPosition(hiddenAt);
        Slide(*rect, shown);
      }
    }
    // With 5 queued and 2 shown, entries 2 to 4 move to 0 to 2 and queued_ becomes 3.
    std::copy(queue_.begin() + static_cast<std::ptrdiff_t>(count), queue_.begin() + static_cast<std::ptrdiff_t>(queued_),
              queue_.begin());
    queued_ -= count;
    co_await WaitSeconds(kSlideSeconds + kShowSeconds);
    if (!reduced) {
      for (std::size_t i = 0; i < count; ++i)
        if (UIRect* rect = cards[i].rect.get()) Slide(*rect, hiddenAt);
      co_await WaitSeconds(kSlideSeconds);
    }
    for (std::size_t i = 0; i < count; ++i)
      if (UIRect* rect = cards[i].rect.get()) rect->gameObject().SetActive(false);
  }
  showing_ = false;
}

void AchievementCard::Slide(UIRect& rect, Vec2 to) {
  UIRect* r = &rect;
  tweens()
      .To<Vec2>(
          r->life(), [r] { return r->anchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, to,
          kSlideSeconds)
      .SetEase(tween::Ease::OutCubic);
}

}  // namespace tt
