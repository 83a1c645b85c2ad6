#pragma once
// The game in play: its mode (chosen by the menu), its food counter, and its heights, from the best
// measured so far to the result once it has ended. Only the owners of each step change them: the menu
// chooses the mode, the food counter counts, the height measurement reaches heights and finishes the
// game; everyone else reads. Not stored, and kept across scenes until the next choice.
#include <optional>
#include <string>

#include "core/game_modes.h"

namespace tt {

// A finished game as it goes to the game-over screen, the leaderboard and the saved bests.
struct GameResult {
  std::optional<GameMode> mode;  // none when the game scene opened without a choice
  float height = 0;              // the best height measured during the game
  int pieces = 0;                // the pieces that joined the tower during the game

  // An endless game the player ended before any piece joined its tower (the end-game button pressed
  // straight away) is not a game: nothing is posted, counted or unlocked for it.
  bool Empty() const { return mode == GameMode::Endless && pieces == 0; }
};

// In the trace a result reads as the two values it has always been posted with: the height, then the
// mode's name ("" for none).
void AppendTraceArg(std::string& out, const GameResult& result);

class CurrentGame {
 public:
  static const std::optional<GameMode>& Mode() { return mode_; }
  static bool Is(GameMode mode) { return mode_ == mode; }
  // The menu (or --mode) chooses the next game.
  static void Choose(GameMode mode) { mode_ = mode; }
  // A replayed tutorial is a short game with the tutorial's 20 foods.
  static void ReplayTutorialAsShort() {
    if (mode_ == GameMode::Tutorial) mode_ = GameMode::Short;
  }

  // The food counter: the foods left, or the foods used in an endless game. Whole numbers only; it
  // keeps its value across scenes until a game sets it again.
  static float Turns() { return turns_; }
  static void SetTurns(float turns) { turns_ = turns; }
  static void CountDown() { turns_ -= 1; }
  static void CountUp() { turns_ += 1; }

  // The best height measured in this game so far.
  static float HighestY() { return highestY_; }
  // A new game measures from nothing.
  static void ClearHighestY() { highestY_ = 0; }
  // A measured height: true when it beats the best so far, which it then becomes.
  static bool Reach(float height) {
    if (!(height > highestY_)) return false;
    highestY_ = height;
    return true;
  }
  // The tower: cleared when a game begins, and a piece has joined it (reported by the tower).
  static void ClearJoinedPieces() { joinedPieces_ = 0; }
  static void PieceJoined() { ++joinedPieces_; }
  static int JoinedPieces() { return joinedPieces_; }

  // The game has ended: its best height and its count of pieces become its result.
  static void Finish() {
    resultHeight_ = highestY_;
    resultPieces_ = joinedPieces_;
  }
  // The game that has ended, with the mode in play (a height of 0 before any game has ended).
  static GameResult Result() { return {mode_, resultHeight_, resultPieces_}; }

  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() {
    mode_.reset();
    turns_ = highestY_ = resultHeight_ = 0;
    joinedPieces_ = resultPieces_ = 0;
  }

 private:
  // Tests put a game in a given state through this one helper (tests/support).
  friend struct TestGame;

  static inline std::optional<GameMode> mode_;
  static inline float turns_ = 0;
  static inline float highestY_ = 0;
  static inline float resultHeight_ = 0;
  static inline int joinedPieces_ = 0;
  static inline int resultPieces_ = 0;
};

}  // namespace tt
