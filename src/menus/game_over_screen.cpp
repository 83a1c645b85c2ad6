#include "menus/game_over_screen.h"

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tweener.h"
#include "services/achievement_manager.h"

namespace tt {

void GameOverScreen::StartTween() {
  StartSequence("ShowSequence", ShowSequence());  // its sound comes first, inside this call
  const GameResult result = CurrentGame::Result();
  // An endless game ended before any piece joined posts, counts and unlocks nothing.
  if (!result.Empty()) {
    events::HighscorePoster::OnPostHighscore.Raise(result);
    // Counted here, at the moment the game ends, and on disk before the card starts to grow: with the
    // best height the post has just updated, so a kill at any moment after this keeps the whole game.
    // The game that makes the fiftieth asks for its achievement first, so that it is saved with it.
    if (StaticData::TotalGamesPlayed() == kDedicatedGames - 1) AchievementManager::UpdateAchievement("50games");
    StaticData::CountFinishedGame();
  }
  const Terms message =
      result.mode == GameMode::Endless ? Terms::ENDLESS_MODE_GAME_OVER_MESSAGE : Terms::GAME_OVER_MESSAGE;
  if (TextLabel* text = gameOverText.get()) text->SetText(MenuLocaliser::GetText(message));
}

void GameOverScreen::ExitTween() {
  StartSequence("ExitSequence", ExitSequence());
}

Sequence GameOverScreen::ShowSequence() {
  events::AudioControl::OnPlaySound.Raise(Sounds::gameOver);
  co_await WaitSeconds(kPause);
  if (GameObject* screen = bg.get()) {
    Transform& t = screen->transform();
    tweens().To(
        screen->life(), [&t] { return t.localScale; }, [&t](Vec3 s) { t.localScale = s; }, Vec3(1, 1, 1),
        kTweenSeconds);
  }
}

Sequence GameOverScreen::ExitSequence() {
  co_await WaitSeconds(kPause);
  StaticData::SaveData();
  if (Image* curtain = fullScreenCurtain.get()) {
    curtain->enabled = true;
    tweens().To(
        curtain->life(), [curtain] { return curtain->color; }, [curtain](Color c) { curtain->color = c; },
        kCurtainColor, kTweenSeconds);
  }
}

}  // namespace tt
