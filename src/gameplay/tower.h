#pragma once
// The food stacked on the platform, and the piece on its way to it. The tower knows which piece is live
// (waiting or flying; in the game scene one at a time) and which pieces form the tower, fastens a piece
// to the tower piece it touches, and keeps the two flags of the throwing cycle: `canMove` (the live
// piece is at rest, so a swipe may throw it) and `assetExists` (a live piece exists or is on its way,
// so the spawner does not look for one). Nothing else writes them, and nothing finds the tower by its
// tags: the pieces still carry "Asset" and "StuckAsset", but only as what they are called.
//
// One per World, reached as Tower::Of(world()) from any component, like the World's physics: no
// component keeps a reference to it, and two Worlds in one process (tests, benchmarks) never share a
// tower. In the game there is one World, so the flags are the game's own from start to end.
//
// The welds live here too: a fastened piece is held by its fixed joint and joins the weld group of the
// piece it touched (Fasten); a piece taken in where it rests starts a group of its own (Join). A group
// is the physics' (Rigidbody2D::SetWeldGroup): its bodies never collide with each other and settle
// together. A piece that comes to rest on the platform is welded to it (FastenToPlatform).
//
// How the welds give is the tower's too (Regrade, after every weld): the welds near the top, carrying
// one piece or two, are angular springs, so the top of the stack gives under a landing piece, sways and
// settles back into the pose it was fastened in; a weld carrying more of the tower is held stiff, so a
// tall tower stands as it was built instead of leaning over on soft joints.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class MoveByTouch;
class Rigidbody2D;
class World;

class Tower {
 public:
  static Tower& Of(const World& world);

  Tower();

  // --- The live piece and the swipe.

  // True while the live piece is at rest.
  bool canMove() const { return canMove_; }
  // What the live piece's rest was seen to be this frame (every piece with a MoveByTouch reports it).
  void ReportRest(bool atRest) { canMove_ = atRest; }
  // A swipe was taken for a throw: no second throw before the live piece reports again.
  void SwipeTaken() { canMove_ = false; }
  // Throws the live piece with the swipe (view units). With no live piece nothing is thrown.
  void Throw(Vec2 swipe);
  // True from the moment a new piece starts until it is thrown or leaves (the waiting piece, at rest or
  // still settling on the pad), so a swipe made while it settles can wait for it.
  bool settling() const { return waitingPiece_ != 0; }
  // A new piece has started and waits: its number, which it gives back when it stops waiting.
  std::uint64_t StartWaiting() { return waitingPiece_ = ++lastPiece_; }
  // The piece of that number was thrown or has gone; a later piece already waiting keeps waiting.
  void StopWaiting(std::uint64_t piece) {
    if (waitingPiece_ == piece) waitingPiece_ = 0;
  }

  // A new piece has been made (its MoveByTouch, when it is created): it is live until it joins the tower
  // or is removed.
  void PieceMade(MoveByTouch& thrower);
  // The first live piece, in the order they were made; nullptr when none is waiting or flying.
  GameObject* LivePiece() const;
  std::size_t LivePieceCount() const;

  // --- The spawner's cycle.

  // True from the moment a spawn is scheduled until the live piece has joined the tower or gone.
  bool assetExists() const { return assetExists_; }
  // A spawn is scheduled and its piece not yet created.
  bool spawnPending() const { return spawnPending_; }
  // The spawner has been switched on: a fresh cycle, nothing live and nothing on its way.
  void NewSpawnCycle();
  // The spawner found a live piece (waiting or flying) and waits for it.
  void LivePieceFound() { assetExists_ = true; }
  // The next piece is on its way; one live piece at a time, so it is never scheduled twice.
  void SpawnScheduled();
  // The scheduled spawn has come due (whether or not it made a piece).
  void SpawnDue() { spawnPending_ = false; }

  // --- Joining and leaving the tower.

  // Contact with the tower: `piece` is held by its fixed joint where it touches `towerPiece`, and joins
  // that piece's weld group. It still has to Join.
  void Fasten(GameObject& piece, GameObject& towerPiece);
  // The live piece has come to rest on the platform: it is welded there where it lies, so the tower's
  // foot does not slide, and it tears loose only when the tower it carries leans far over it
  // (kFootHoldReach, set by Regrade). A platform without a body holds nothing. The piece still has to
  // Join.
  void FastenToPlatform(GameObject& piece, GameObject& platform);
  // The live piece becomes a tower piece: on layer 9, tagged "StuckAsset", in a weld group (its own when
  // it was not fastened), and the spawner looks again on its next frame. Its thrower is the caller's to
  // remove.
  void Join(GameObject& piece);
  // A piece laid into the tower as it stands rather than thrown there (a scene's first piece, a tower
  // built by hand): tagged "StuckAsset" and measured with the tower. Its layer, body and components are
  // the caller's; it gets a weld group when a piece is first fastened to it.
  void TakeIn(GameObject& piece);
  // A piece (waiting, flying or in the tower) fell out of the world and is being removed: the spawner
  // looks again, finding the live piece if there still is one, or scheduling the next. A spawn already on
  // its way is the next piece, so nothing changes then (looking again would schedule a second one).
  void PieceLost(GameObject& piece);
  // Removes every tower piece (food left from the game before).
  void Clear();

  // Sets the spring of every weld of the tower from the pieces it carries (itself and every piece
  // fastened onto it, and onto those in turn): soft at the top, stiff further down; and the breaking
  // torque of every foot's weld to the platform from the weight it carries. And it regroups: the pieces
  // still fastened to each other through welds share one weld group, so a piece whose weld tore, or
  // whose piece below went, leaves the group with whatever is fastened onto it (Regroup).
  void Regrade();

  // The welds' springs by the pieces a weld carries: kWeldSpringHz[n - 1] for a weld carrying n;
  // a weld carrying more than the table holds is stiff. One damping ratio for them all.
  static constexpr std::array<float, 2> kWeldSpringHz = {2.0f, 3.0f};
  static constexpr float kWeldDampingRatio = 0.7f;
  // A foot's weld to the platform tears loose once the tower it carries pulls on it as hard as its whole
  // weight would, held this far out beside the foot's centre (metres): a tower that leans over its
  // foot tips, one standing on it stays.
  static constexpr float kFootHoldReach = 0.75f;

  // How many pieces have joined this tower (thrown there, not laid in by hand), and the last of them
  // while it is still there: what the landing effects look at.
  std::uint64_t joins() const { return joins_; }
  GameObject* LastJoined() const { return lastJoined_.get(); }

  // True when `object` is a tower piece (it joined or was taken in, and has not been lost).
  bool Contains(const GameObject& object) const;

  // The tower pieces in the order they joined, those that are active and not being removed (as a
  // look-up by tag would see them).
  class Pieces;
  Pieces pieces() const;
  std::size_t PieceCount() const;
  // The piece standing highest (the first of equals); nullptr without a tower.
  const GameObject* Top() const;

 private:
  static bool Present(const GameObject* piece) {
    return piece && piece->activeInHierarchy() && !piece->IsRemoved();
  }
  static int NewGroup(World& world);
  // After the welds are counted: every piece in the group of the foot it is fastened to (see Regrade).
  void Regroup();
  // The physics calls this after every step: after a weld tore, the pieces above it leave the group of
  // the pieces below it, and the welds under them carry less.
  static void AfterStep(World& world);
  static void WatchSteps(World& world);
  // Every tower piece has a group; one taken in without one starts a group here.
  static int GroupOf(Rigidbody2D& towerBody, World& world);
  void Forget(const GameObject& piece);

  std::vector<SceneRef<MoveByTouch>> live_;
  std::vector<SceneRef<GameObject>> pieces_;
  // Regrade's scratch, kept so that a join allocates nothing: by piece, the piece its weld holds it
  // to (or -1) and the pieces it carries.
  std::vector<int> heldTo_;
  std::vector<int> carries_;
  std::vector<float> carriesMass_;
  std::vector<int> footOf_;
  std::int64_t tornSeen_ = 0;  // the physics' count of torn welds at the last regrade
  std::vector<std::pair<int, int>> groupFeet_;  // (group, foot)
  std::vector<std::pair<std::uintptr_t, std::size_t>> byObject_;  // (piece's address, its place)
  bool canMove_ = false;
  bool assetExists_ = false;
  bool spawnPending_ = false;
  std::uint64_t waitingPiece_ = 0;  // 0 for none
  std::uint64_t lastPiece_ = 0;
  std::uint64_t joins_ = 0;
  SceneRef<GameObject> lastJoined_;
};

// A range over the tower's pieces that passes over those gone, switched off or being removed.
class Tower::Pieces {
 public:
  using List = std::vector<SceneRef<GameObject>>;
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = GameObject;
    using difference_type = std::ptrdiff_t;
    using pointer = GameObject*;
    using reference = GameObject&;

    iterator() = default;
    iterator(List::const_iterator at, List::const_iterator end) : at_(at), end_(end) { Skip(); }
    GameObject& operator*() const { return *at_->get(); }
    GameObject* operator->() const { return at_->get(); }
    iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !Present(at_->get()))
        ++at_;
    }
    List::const_iterator at_, end_;
  };

  explicit Pieces(const List& list) : list_(&list) {}
  iterator begin() const { return {list_->begin(), list_->end()}; }
  iterator end() const { return {list_->end(), list_->end()}; }

 private:
  const List* list_;
};

inline Tower::Pieces Tower::pieces() const {
  return Pieces(pieces_);
}

}  // namespace tt
