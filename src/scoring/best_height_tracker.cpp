#include "scoring/best_height_tracker.h"

#include "core/current_game.h"
#include "core/number_text.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/tween/tweener.h"

namespace tt {

void BestHeightTracker::UpdateHeightTracker() {
  const float highestY = CurrentGame::HighestY();
  Log("Highest Y " + NumberText(highestY));
  if (!(highestY > transform().position().y)) return;
  if (TextLabel* t = text.get()) t->SetText(NumberText(highestY));
  if (TextLabel* t = bestText.get())
    t->SetText(MenuLocaliser::GetText(Terms::BEST_HEIGHT) + NumberText(highestY));
  // The marker ends half a unit above the origin of the highest piece (-3 on a scale whose zero is -3.5).
  Transform& tr = transform();
  tweens().To(
      life(), [&tr] { return tr.position().y; },
      [&tr](float y) {
        Vec3 p = tr.position();
        p.y = y;
        tr.SetPosition(p);
      },
      highestY - 3.0f, 0.5f);
}

}  // namespace tt
