#pragma once
// Every event of the game, in one place. Components never hold each other; they meet here: a raiser
// includes this catalogue, never the component that listens. Each event keeps the name of the class
// that listens to it (or, for the few without a listener, the class that raises it), so the trace
// writes `TutorialControl.OnAim` and the code reads `events::TutorialControl::OnAim`.
//
// No other event exists; add one here, with who raises it and who listens.
#include <string>

#include "core/current_game.h"
#include "core/sounds.h"
#include "platform/engine/math.h"
#include "platform/events/event.h"

namespace tt {

// The payload kinds: every typed event carries one of these.
using AudioEvent = Event<Sounds>;          // a sound to play
using BGFlairEvent = Event<std::string>;   // a menu name
using HighscoreEvent = Event<GameResult>;  // a finished game: traced as its height and mode
using InputControlEvent = Event<Vec2>;     // a swipe, in view coordinates
using MenuEvent = Event<bool>;             // a panel shown (true) or hidden (false)
using TurnCounterEvent = Event<float>;     // a food count

namespace events {

namespace AssetSpawner {
// Raised by the spawner in the frame in which it finds no waiting piece and schedules the next one;
// the camera zooms to the measured height.
inline Event<> OnSpawnAsset{"AssetSpawner.OnSpawnAsset"};
}  // namespace AssetSpawner

namespace AchievementCard {
// Raised by the achievement manager when an achievement the games service had not unlocked yet is
// unlocked, with its key ("3height"); the card shows its name.
inline Event<const char*> OnAchievementUnlocked{"AchievementCard.OnAchievementUnlocked"};
}  // namespace AchievementCard

namespace AudioControl {
// Raised with a sound by whatever makes one: a spawn, a first contact, the game-over screen, buttons.
inline AudioEvent OnPlaySound{"AudioControl.OnPlaySound"};
// Raised by the sound button after it has flipped and saved the sound setting.
inline Event<> OnAudioButton{"AudioControl.OnAudioButton"};
}  // namespace AudioControl

namespace BGFlairControl {
// "main", "settings", "credits", "play" or "fadeOut"; raised by the menu's loader.
inline BGFlairEvent OnChangeFlairColor{"BGFlairControl.OnChangeFlairColor"};
}  // namespace BGFlairControl

namespace BestHeightTracker {
// Raised by the height measurement each time it has stored a new best height of the game.
inline Event<> OnUpdateHeightTracker{"BestHeightTracker.OnUpdateHeightTracker"};
}  // namespace BestHeightTracker

namespace ConstantHeightCheck {
// Raised by the game manager at the end of a game, first: the best height of the game is stored.
inline Event<> OnSaveHeight{"ConstantHeightCheck.OnSaveHeight"};
}  // namespace ConstantHeightCheck

namespace EndlessModeExplain {
// Raised by the tutorial when it points out the button that ends a game.
inline Event<> OnDisplayEndGameExplain{"EndlessModeExplain.OnDisplayEndGameExplain"};
// Raised by the end-game button while the first endless game explains itself: the explanation closes
// and the game goes on.
inline Event<> OnCloseExplanation{"EndlessModeExplain.OnCloseExplanation"};
}  // namespace EndlessModeExplain

namespace GameManager {
// Raised once when the game scene starts.
inline Event<> OnGameStart{"GameManager.OnGameStart"};
}  // namespace GameManager

namespace GameOverScreen {
// Raised by the game manager right after the best height of the game has been stored.
inline Event<> OnGameOver{"GameOverScreen.OnGameOver"};
// Raised by the replay and main-menu buttons, two seconds before they load the next scene.
inline Event<> OnTweenOut{"GameOverScreen.OnTweenOut"};
}  // namespace GameOverScreen

namespace GameStartTweenIn {
// Every game element slides out; raised one second after the end of a game.
inline Event<> OnExitTween{"GameStartTweenIn.OnExitTween"};
}  // namespace GameStartTweenIn

namespace HighscorePoster {
// Raised by the game-over screen with the result of the game: its best height and its mode.
inline HighscoreEvent OnPostHighscore{"HighscorePoster.OnPostHighscore"};
// Raised on every post, after the stored best height of the game type has been updated.
inline Event<> OnHighscoreUpdated{"HighscorePoster.OnHighscoreUpdated"};
}  // namespace HighscorePoster

namespace InputControl {
// Raised by the swipe reader at the end of every accepted swipe, with the swipe; the waiting piece flies.
inline InputControlEvent OnShoot{"InputControl.OnShoot"};
}  // namespace InputControl

namespace MenuLocaliser {
// Raised after the text table has been filled; every localised label refreshes.
inline Event<> OnLanguageChange{"MenuLocaliser.OnLanguageChange"};
// Raised to make the localiser fill the text table in the chosen language.
inline Event<> OnSetLanguage{"MenuLocaliser.OnSetLanguage"};
}  // namespace MenuLocaliser

namespace PanelManager {
// The win screen shown (by the win state) or hidden (by its play-again button).
inline MenuEvent OnWinScreenSwitch{"PanelManager.OnWinScreenSwitch"};
// Raised by the play button with false; nobody listens.
inline MenuEvent OnMainMenuSwitch{"PanelManager.OnMainMenuSwitch"};
// Raised by the play and play-again buttons after their switch event; nobody listens.
inline Event<> OnPlayButton{"PanelManager.OnPlayButton"};
}  // namespace PanelManager

namespace SceneCurtain {
// Raised by the menu's loader when it starts; the curtain then fades away.
inline Event<> OnCloseCurtain{"SceneCurtain.OnCloseCurtain"};
}  // namespace SceneCurtain

namespace StickToAssets {
// Raised on every physics step in which a piece that can still be thrown touches the platform; the
// pieces that still have their sticking part lose it.
inline Event<> OnStickToAsset{"StickToAssets.OnStickToAsset"};
}  // namespace StickToAssets

namespace TurnCounter {
// Raised by the spawner first in every spawn attempt; the counter counts down (up in an endless game).
inline Event<> OnDecreaseTurns{"TurnCounter.OnDecreaseTurns"};
// The game ends: two seconds after the counter has run out, or by the end-game button.
inline Event<> OnZeroTurns{"TurnCounter.OnZeroTurns"};
// Raised by the game manager with the food of the game about to start.
inline TurnCounterEvent OnTurnNumberAlter{"TurnCounter.OnTurnNumberAlter"};
}  // namespace TurnCounter

namespace TutorialControl {
// Raised by the swipe reader from the third swipe made while the tutorial is on.
inline Event<> OnSwipe{"TutorialControl.OnSwipe"};
// Raised when the foods left fall to a stage's limit (15, 9, 5, 0).
inline Event<> OnAim{"TutorialControl.OnAim"};
inline Event<> OnHeight{"TutorialControl.OnHeight"};
inline Event<> OnGameEnder{"TutorialControl.OnGameEnder"};
inline Event<> OnAssetNum{"TutorialControl.OnAssetNum"};
}  // namespace TutorialControl

namespace WinState {
// Raised by the measuring bar two seconds after the last piece has left it: the measured game is won.
inline Event<> OnWin{"WinState.OnWin"};
}  // namespace WinState

}  // namespace events
}  // namespace tt
