/*
 * Start copies the mode's best as the game begins, and both cheers measure against that copy, so a
 * best stored during play cannot move the mark. HeightRaised acts on the running height, at most
 * once after each Start, while GameOver looks at the final result. Neither depends on the other,
 * so the badge can appear without a flash before it.
 */
#include "feedback/new_best_cheer.h"

#include "core/current_game.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/trace/trace.h"
#include "platform/tween/tweener.h"
#include "platform/ui/text_label.h"

namespace tt {

namespace {
void TraceCheer(const char* where, float height, bool reduced) {
  if (trace::Enabled())
    trace::Line("effect").Str("what", "newBest").Str("where", where).Num("height", height).Bool("reduced", reduced);
}

// The object's scale to `grow` and back, `times` times.
void Pulse(tween::Tweener& tweens, GameObject& o, float grow, float seconds, int times) {
  Transform& t = o.transform();
  // The target is an absolute scale, not a factor on the object's own. Each pulse takes two legs,
  // out and back, so the even loop count ends at the starting scale: 3 flashes are 6 legs of 0.2
  // seconds.
  tweens.To<Vec3>(
            o.life(), [&t] { return t.localScale; }, [&t](Vec3 s) { t.localScale = s; }, Vec3(grow, grow, 1),
            seconds)
      .SetEase(tween::Ease::InOutSine)
      .SetLoops(2 * times, tween::LoopType::PingPong);
}
}  // namespace

void NewBestCheer::Start() {
  const std::optional<GameMode>& mode = CurrentGame::Mode();
  // Without a mode this stays empty, which turns both cheers off.
  bestBefore_ = mode ? StaticData::BestHeight(*mode) : std::nullopt;
  if (GameObject* badge = cardBadge.get()) badge->SetActive(false);
}

void NewBestCheer::HeightRaised() {
  // A mode never played has no best to beat yet: its first height would flash at the first landing.
  if (flashed_ || !bestBefore_ || !(*bestBefore_ > 0) || !(CurrentGame::HighestY() > *bestBefore_)) return;
  // Later rises in the same game now return early instead of starting new tweens over the running
  // ones.
  flashed_ = true;
  TextLabel* label = bestLabel.get();
  if (!label) return;
  const bool reduced = StaticData::MotionReduced();
  TraceCheer("hud", CurrentGame::HighestY(), reduced);
  if (reduced) {
    label->color = flashColor;
    return;
  }
  tweens()
      .To<Color>(
          label->life(), [label] { return label->color; }, [label](Color c) { label->color = c; }, flashColor,
          kFlashSeconds)
      .SetLoops(2 * kFlashes, tween::LoopType::PingPong);
  Pulse(tweens(), label->gameObject(), kFlashGrow, kFlashSeconds, kFlashes);
}

void NewBestCheer::GameOver() {
  const GameResult result = CurrentGame::Result();
  // A best of 0 passes here, unlike in HeightRaised: a result of 1.5 earns the badge though
  // nothing flashed.
  if (result.Empty() || !bestBefore_ || !(result.height > *bestBefore_)) return;
  GameObject* badge = cardBadge.get();
  if (!badge) return;
  if (TextLabel* text = cardText.get()) text->SetText(MenuLocaliser::GetText(Terms::NEW_BEST));
  badge->SetActive(true);
  const bool reduced = StaticData::MotionReduced();
  TraceCheer("card", result.height, reduced);
  if (!reduced) Pulse(tweens(), *badge, kPulseGrow, kPulseSeconds, 3);
}

}  // namespace tt
