#pragma once
// How a game feels, watched frame by frame from outside the game: the collapses that take more than half
// the tower at once, and how the top of the tower moves after each landing.
//
// A piece has left the tower when it was removed or has dropped kFallDrop below the height at which it
// joined. Falls that follow each other within kCollapseWindow of the first make one fall-out; it is a
// collapse when it takes more than half of the tower that stood just before it (a tower of at least
// kCollapseMinTower pieces). After each landing (a piece joining a tower that already had one) the
// highest piece of the tower is followed for kSwaySeconds: how far it travels sideways (the width of the
// band its x stays in), and how long until it is still (below kStillSpeed, and staying so, until the
// next landing or kStillLimit), and how far it bends: its sideways travel seen from the lowest piece
// of the tower that it is fastened to (zero for a perfectly stiff tower, however much it rocks).
#include <vector>

#include "platform/engine/lifetime.h"

namespace tt {
class World;
class GameObject;
}  // namespace tt

namespace tt::bench {

inline constexpr float kFallDrop = 1.5f;
inline constexpr double kCollapseWindow = 2.0;
inline constexpr int kCollapseMinTower = 3;
inline constexpr double kSwaySeconds = 1.0;
inline constexpr float kStillSpeed = 0.05f;  // world units per second, and radians per second
inline constexpr double kStillLimit = 6.0;

struct Sway {
  float travel = 0;          // sideways, world units, in the first kSwaySeconds
  float bend = 0;            // the same seen from the lowest piece of its weld group
  double stillAfter = 0;     // seconds from the landing until still
  bool becameStill = false;  // false: still moving when the next landing came (stillAfter is then the gap)
};

struct FeelResult {
  int collapses = 0;              // fall-outs of more than half the tower
  int fallOuts = 0;               // all fall-outs of two or more pieces
  int largestFallOut = 0;         // most pieces in one fall-out
  std::vector<Sway> sways;        // one per landing on a tower
};

class FeelWatch {
 public:
  void Look(const World& world);
  void Finish(double time);  // closes a fall-out or a sway still open at the end of the run
  const FeelResult& result() const { return result_; }

 private:
  struct TowerPiece {
    const GameObject* object;
    LifeRef life;
    float joinedY;
    bool fallen;
  };
  struct Follow {
    const GameObject* object = nullptr;
    LifeRef life;
    const GameObject* base = nullptr;  // the lowest piece of its weld group (itself when alone)
    LifeRef baseLife;
    float minBend = 0, maxBend = 0;
    double since = 0;
    float minX = 0, maxX = 0;
    double stillSince = -1;
    bool active = false;
  };

  void PieceFell(double time, int standingBefore);
  void CloseFallOut();
  void EndSway(double time);
  void FollowTop(const World& world, double time);
  float BendOf() const;  // the top's x in the base's own frame

  std::vector<TowerPiece> tower_;
  std::vector<GameObject*> found_;
  FeelResult result_;
  double fallOutStart_ = -1;
  int fallOutTower_ = 0, fallOutCount_ = 0;
  Follow follow_;
};

}  // namespace tt::bench
