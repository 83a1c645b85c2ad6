// How a welded tower stands and comes apart with the game's physics: a straight tower stands and
// sleeps, and pieces that are no longer fastened to the tower below them (their weld tore, or the piece
// they were fastened to went) leave its weld group, so that they collide with it again and each part
// settles and sleeps on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/out_of_bounds.h"
#include "scenes/game_play_field.h"
#include "support/gameplay_test_world.h"

namespace tt {
namespace {

// A column laid piece by piece as the game fastens one: the foot welded to the platform where it
// stands, each piece above welded to the one below.
class TowerFalls : public ::testing::Test {
 protected:
  static constexpr float kSide = 0.8f;

  void SetUp() override {
    testing::ResetGameplayState();
    ApplyGamePhysics(*field.physics);
    platform = &field.world.CreateObject("Platform");
    platform->SetTag("Platform");
    platform->transform().localPosition = {0, -0.25f, 0};
    platform->AddComponent<Rigidbody2D>(BodyType::Static);
    platform->AddComponent<BoxCollider2D>(Vec2{12, 0.5f}).SetFriction(1.5f);
  }
  void TearDown() override { testing::ResetGameplayState(); }

  void Build(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject& piece = field.world.CreateObject("Piece " + std::to_string(i));
      piece.transform().localPosition = {0, StartY(i), 0};
      piece.AddComponent<Rigidbody2D>().SetMass(1);
      piece.AddComponent<BoxCollider2D>(Vec2{kSide, kSide}).SetFriction(1.5f);
      piece.AddComponent<FixedJoint2D>();
      piece.SetLayer(PhysicsSystem::kPieceLayer);
      if (i == 0) {
        field.tower().FastenToPlatform(piece, *platform);
      } else {
        field.tower().Fasten(piece, *pieces.back());
      }
      field.tower().Join(piece);
      pieces.push_back(&piece);
    }
  }

  GameObject& At(int i) const { return *pieces[static_cast<std::size_t>(i)]; }
  FixedJoint2D& Weld(int i) const { return *At(i).GetComponent<FixedJoint2D>(); }
  Rigidbody2D& Body(int i) const { return *At(i).GetComponent<Rigidbody2D>(); }
  int Group(int i) const { return Body(i).weldGroup(); }
  static float StartY(int i) { return kSide / 2 + kSide * static_cast<float>(i); }

  testing::GameplayWorld field;
  GameObject* platform = nullptr;
  std::vector<GameObject*> pieces;
};

// Built straight, a tower of ten stands where it was built, its welds hold, and it falls asleep.
TEST_F(TowerFalls, AStraightTowerStandsAndSleeps) {
  constexpr int kCount = 10;
  Build(kCount);
  field.Step(500);  // 10 s
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    EXPECT_TRUE(Weld(i).IsHolding());
    EXPECT_EQ(Group(i), Group(0));
    EXPECT_NEAR(At(i).transform().position().x, 0, 0.02f);
    EXPECT_NEAR(At(i).transform().position().y, StartY(i), 0.05f);
    EXPECT_TRUE(Body(i).IsSleeping());
  }
}

// A weld inside the tower that tears takes the pieces above it out of the group in the very step it
// tears, before anything of that step sees the old group: they land on the pieces below and rest there,
// where in one group they would pass through them. The foot's weld and the group below are as before,
// and both parts settle and sleep.
TEST_F(TowerFalls, AWeldThatTearsSplitsTheGroupAtOnce) {
  constexpr int kCount = 6, kTorn = 3;
  Build(kCount);
  field.Step(50);
  const int before = Group(0);
  Weld(kTorn).SetBreakTorque(0.5f);  // weak enough for the shove below, which the foot's weld holds
  Body(kCount - 1).AddImpulse({1, 0});
  ASSERT_TRUE(field.StepUntil([&] { return !Weld(kTorn).IsHolding(); }, 1)) << "the weld never tore";
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    if (i < kTorn) {
      EXPECT_EQ(Group(i), before);
      EXPECT_TRUE(Weld(i).IsHolding());
    } else {
      EXPECT_NE(Group(i), before);
      EXPECT_EQ(Group(i), Group(kTorn));
    }
  }
  EXPECT_NE(Group(kTorn), 0);
  EXPECT_TRUE(Weld(kTorn + 1).IsHolding()) << "the pieces above the tear stay fastened to each other";

  field.Step(400);
  for (int loose = kTorn; loose < kCount; ++loose)
    for (int below = 0; below < kTorn; ++below) {
      SCOPED_TRACE("pieces " + std::to_string(loose) + " and " + std::to_string(below));
      const Vec3 apart = At(loose).transform().position() - At(below).transform().position();
      EXPECT_GT(apart.Magnitude(), kSide * 0.75f) << "a loose piece sank into one below";
    }
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    EXPECT_TRUE(Body(i).IsSleeping());
  }
  EXPECT_TRUE(Weld(0).IsHolding()) << "the foot stays welded";
  EXPECT_NEAR(At(kTorn - 1).transform().position().y, StartY(kTorn - 1), 0.05f) << "the base stands";
}

// A piece taken out of the middle of the tower (it fell out of the world) leaves the pieces on it
// fastened to nothing below: they form a group of their own and come down onto the pieces under the
// gap, rather than through them.
TEST_F(TowerFalls, APieceGoneFromTheMiddleLeavesTheOnesAboveAGroupOfTheirOwn) {
  constexpr int kCount = 5, kGone = 2;
  Build(kCount);
  field.Step(50);
  const int before = Group(0);
  OutOfBounds::Remove(At(kGone));
  EXPECT_EQ(Group(kGone - 1), before);
  EXPECT_NE(Group(kGone + 1), before);
  EXPECT_EQ(Group(kGone + 2), Group(kGone + 1));
  field.Step(200);
  EXPECT_GT(At(kGone + 1).transform().position().y, StartY(kGone - 1) + kSide * 0.8f)
      << "it rests on the piece below the gap";
}

}  // namespace
}  // namespace tt
