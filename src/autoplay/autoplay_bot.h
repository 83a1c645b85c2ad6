#pragma once
// The autoplay bot: plays the game through the pointer, as a person would. When the waiting piece is at
// rest it thinks a moment, then presses, drags over a few frames and lets go, aiming the arc at the top
// of the tower (first laying a foot of pieces side by side on the platform), with a little shake in the hand
// so that it sometimes misses. It has its own random stream, so the game's random numbers are not disturbed,
// and it ends the run a few seconds after the game is over (in a measured game, a few seconds after its
// win, once the measuring bar has done). It lives on an object that survives scene loads.
//
// The human-like hand (`AutoplayHand::Human`) keeps the same plan but throws as a person does: it waits
// a reaction time before it swipes, misses sideways by a normally spread error of about 20 pixels of a
// 540-wide view and gets the power wrong by about a tenth. It measures how the tower feels to a player;
// the steady hand measures how high the tower can go.
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"

namespace tt {

enum class AutoplayHand { Steady, Human };

// A person's aim, as the human-like hand uses it.
struct HumanAim {
  float sidewaysPixels = 20;    // standard deviation of where the throw comes down, sideways...
  float ofViewWidth = 540;      // ...in pixels of a view this wide
  float powerError = 0.1f;      // standard deviation of the swipe's length, relative
  float reactionMin = 0.3f;     // seconds from the piece being ready to the finger going down
  float reactionMax = 0.8f;
};

class AutoplayBot : public Component {
 public:
  static constexpr double kQuitAfterGameOver = 3.0;
  static constexpr int kDragFrames = 6;
  static constexpr double kFoldFanAfter = 1.0;  // longer than the fan takes to fold by itself

  explicit AutoplayBot(std::uint64_t seed, AutoplayHand hand = AutoplayHand::Steady);

  void Update() override;

  // Where the bot would aim now: a free place of the tower's foot on the platform while the tower has
  // fewer than three pieces, then the top of the tower; nothing without a platform or a tower.
  bool FindTarget(Vec2* target) const;

  bool quitAfterGame = true;  // ends the run a few seconds after the game is over
  float aimShake = 0.06f;     // usual relative error of a swipe
  float missChance = 0.12f;   // share of throws made with a much shakier hand
  float missShake = 0.3f;
  float clearance = 1.0f;  // how high the arc rises above the higher end, world units
  HumanAim human;          // used by the human-like hand only

  AutoplayHand hand() const { return hand_; }

  // The game the bot plays has a last food (short, long, tutorial, or a measured game of those) and has
  // started, but the bot has not yet ended the run after it. A run that reaches its time limit in this
  // state has a game that never ended.
  bool FiniteGameUnfinished() const { return finiteGameOn_; }

 private:
  enum class Phase { Waiting, Thinking, Dragging };

  void GameStarted();
  void GameOver();
  void Won();
  void Quit();
  void QuitWhenMeasured();
  // A fan left open keeps every swipe away: a player folds it again first.
  bool FoldFanLeftOpen();
  bool PieceReady() const;
  bool PlanSwipe(Vec2* startPixels, Vec2* endPixels);
  double ThinkingTime();
  // A person's miss of the target, sideways, in world units.
  float SidewaysMiss();
  // A normally spread number with mean 0 and standard deviation 1, from the bot's own stream.
  float Gauss();

  AutoplayHand hand_;
  RandomStream random_;
  Phase phase_ = Phase::Waiting;
  double thinkUntil_ = 0;
  Vec2 start_, end_;
  int dragFrame_ = 0;
  double fanOpenSince_ = -1;
  bool finiteGameOn_ = false;
  // From the game's end until the next game starts no swipe is begun: an endless game ended with its
  // button still brings pieces, behind the game-over card, which a person would not throw.
  bool gameOver_ = false;
};

}  // namespace tt
