/*
 * The win event runs Win once through: the win screen is raised, the reached height goes into the
 * label, and the spawner is deactivated.
 */
#include "scoring/win_state.h"

#include "core/events.h"
#include "core/number_text.h"
#include "platform/engine/world.h"
#include "scoring/check_height.h"

namespace tt {

std::string WinState::WinText(float count) {
  return "You stacked the assets " + NumberText(count) + " inches high!";
}

void WinState::Win() {
  events::PanelManager::OnWinScreenSwitch.Raise(true);
  // Without a label only the text is skipped.
  if (TextLabel* label = gameEndText.get()) label->SetText(WinText(CheckHeight::heightReached));
  // No further piece is spawned.
  if (GameObject* spawner = world().FindWithTag("AssetSpawner")) spawner->SetActive(false);
}

}  // namespace tt
