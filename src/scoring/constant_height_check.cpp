#include "scoring/constant_height_check.h"

#include <cfenv>
#include <cmath>

#include "core/current_game.h"
#include "core/events.h"
#include "core/number_text.h"
#include "gameplay/tower.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/world.h"
#include "scoring/best_height_tracker.h"

namespace tt {

float ConstantHeightCheck::RoundHeight(float raw) {
  const double scaled = static_cast<double>(raw) * 100.0;
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);  // halves go to the even neighbour
  const double rounded = std::nearbyint(scaled);
  std::fesetround(previous);
  return static_cast<float>(rounded / 100.0);
}

void ConstantHeightCheck::Start() {
  StartSequence("CheckHeights", CheckHeights());
  if (TextLabel* t = text.get()) t->SetText(MenuLocaliser::GetText(Terms::HEIGHT) + " 0.00");
}

Sequence ConstantHeightCheck::CheckHeights() {
  // One pass every 0.25 s for as long as the sequence runs (a loop rather than a sequence that starts
  // its successor, which clang takes for endless recursion).
  for (;;) {
    co_await WaitSeconds(0.25);
    float best = 0;
    for (const GameObject& piece : Tower::Of(world()).pieces()) {
      const float h = piece.transform().position().y - kHeightZero;
      if (h > best) best = h;
    }
    height = RoundHeight(best);
    viewHeight = height;
    if (TextLabel* t = text.get())
      t->SetText(MenuLocaliser::GetText(Terms::HEIGHT) + " " + NumberText(height));
    if (CurrentGame::Reach(height)) events::BestHeightTracker::OnUpdateHeightTracker.Raise();
  }
}

void ConstantHeightCheck::SaveHeight() {
  CurrentGame::Finish();
  StopSequence("CheckHeights");
}

}  // namespace tt
