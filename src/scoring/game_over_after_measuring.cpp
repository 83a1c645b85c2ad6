/*
 * Keeps the game-over card shrunk to almost nothing while the measuring bar may still bring a win.
 * GameOver hides the card and starts the wait, and Update looks each frame for a reason to end it.
 * Once Won has run, neither does anything more; otherwise ShowCard grows the card to full size.
 */
#include "scoring/game_over_after_measuring.h"

#include "core/events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tweener.h"
#include "scoring/check_height.h"

namespace tt {

GameOverAfterMeasuring::GameOverAfterMeasuring() {
  ListenWhileActive<&GameOverAfterMeasuring::GameOver>(events::GameOverScreen::OnGameOver);
  ListenWhileActive<&GameOverAfterMeasuring::Won>(events::WinState::OnWin);
}

void GameOverAfterMeasuring::GameOver() {
  GameObject* card = gameOverCard.get();
  if (!card || won_) return;
  card->transform().localScale = {kHiddenScale, kHiddenScale, 1};
  waiting_ = true;
}

// The bar starts with the same raise that ends the game, so from the next frame on `measuring` tells
// whether a win may still come.
void GameOverAfterMeasuring::Update() {
  if (!waiting_ || won_) return;
  if (CheckHeight::measuring && !BarOutOfView()) return;
  ShowCard();
}

// A missing bar or camera counts as out of view, so the card is not held back for something that
// cannot be seen.
bool GameOverAfterMeasuring::BarOutOfView() const {
  const GameObject* bar = measuringBar.get();
  const Camera* camera = Camera::Main(world());
  if (!bar || !camera) return true;
  return camera->WorldToViewportPoint(bar->transform().position()).y > 1;
}

void GameOverAfterMeasuring::ShowCard() {
  waiting_ = false;
  GameObject* card = gameOverCard.get();
  if (!card) return;
  Transform& t = card->transform();
  // Tied to the card's life because both lambdas hold a reference to its transform.
  tweens().To(
      card->life(), [&t] { return t.localScale; }, [&t](Vec3 s) { t.localScale = s; }, Vec3(1, 1, 1),
      kGrowSeconds);
}

}  // namespace tt
