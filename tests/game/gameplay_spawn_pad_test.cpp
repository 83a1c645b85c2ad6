// The spawn pad and the tower keep apart: a waiting piece is held by the pad alone, out of the tower's
// reach; tower pieces fall through the pad; thrown pieces pass the lips and may come back to rest on the
// pad, waiting again.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/events.h"
#include "core/static_data.h"
#include "gameplay/collision_rules.h"
#include "gameplay/food_templates.h"
#include "scenes/game_play_field.h"
#include "support/gameplay_test_world.h"

namespace tt {
namespace {

constexpr int kPeanuts = 29, kEggplant = 19, kApple = 0, kCucumber = 24;

class SpawnPad : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameplayState();
    field.world.Build(AddPlayField);
  }
  void TearDown() override { testing::ResetGameplayState(); }

  // A piece of food as the spawner places it, left to come to rest on the pad.
  GameObject& WaitingPiece(int kind, float turn = 0) {
    const PlayFieldLayout& layout = GamePlayField();
    GameObject& piece = field.world.Instantiate(SharedFoodTemplates().at(static_cast<std::size_t>(kind)),
                                                {layout.spawnPoint.x, layout.spawnPoint.y, 0}, turn);
    EXPECT_TRUE(field.StepUntil([&] { return field.tower().canMove(); }, 4)) << "never came to rest";
    return piece;
  }

  // A tower piece as the sticking leaves it: tagged, on the pieces' layer, in a welded group.
  GameObject& TowerPiece(Vec2 at, BodyType type) {
    GameObject& piece = field.world.CreateObject("Tower Piece");
    field.tower().TakeIn(piece);
    piece.SetLayer(CollisionLayers::kPiece);
    piece.transform().localPosition = at;
    auto& body = piece.AddComponent<Rigidbody2D>(type);
    body.SetWeldGroup(field.physics->NewWeldGroup());
    piece.AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
    return piece;
  }

  static bool IsLive(const GameObject& piece) {
    return piece.CompareTag("Asset") && piece.GetComponent<MoveByTouch>() != nullptr &&
           !piece.GetComponent<FixedJoint2D>()->IsHolding();
  }

  testing::GameplayWorld field;
};

TEST_F(SpawnPad, ATowerLeaningOverThePadNeverTakesInTheWaitingPiece) {
  const PlayFieldLayout& layout = GamePlayField();
  // The tower's top hangs right where the new piece appears and comes to rest.
  TowerPiece({layout.spawnPoint.x, layout.padCentre.y + 0.6f}, BodyType::Kinematic);
  GameObject& piece = WaitingPiece(kApple);
  field.Step(50);
  EXPECT_TRUE(IsLive(piece));
  EXPECT_EQ(piece.layer(), CollisionLayers::kWaitingPiece);
  EXPECT_NEAR(piece.transform().position().x, layout.padCentre.x, layout.padSize.x / 2);
  EXPECT_GT(piece.transform().position().y, layout.padCentre.y) << "the pad holds it";
}

TEST_F(SpawnPad, AFallingTowerPiecePassesThroughThePadAndTheWaitingPiece) {
  const PlayFieldLayout& layout = GamePlayField();
  GameObject& piece = WaitingPiece(kApple);
  const Vec3 restedAt = piece.transform().position();
  GameObject& falling = TowerPiece({layout.padCentre.x, layout.padCentre.y + 2.5f}, BodyType::Dynamic);
  field.Step(60);
  EXPECT_LT(falling.transform().position().y, layout.padCentre.y - 2) << "nothing heaps on the pad";
  EXPECT_TRUE(IsLive(piece));
  EXPECT_NEAR((piece.transform().position() - restedAt).Magnitude(), 0, 1e-3) << "and nothing pushed it";
}

TEST_F(SpawnPad, ATapLeavesThePieceOnThePadWaitingAgain) {
  GameObject& piece = WaitingPiece(kApple);
  const int thrown = StaticData::TotalFruitThrown();
  field.tower().Throw(Vec2{0, 0});
  EXPECT_EQ(StaticData::TotalFruitThrown(), thrown + 1);
  EXPECT_EQ(piece.layer(), CollisionLayers::kPiece);  // a thrown piece
  ASSERT_TRUE(field.StepUntil([&] { return piece.layer() == CollisionLayers::kWaitingPiece; }, 2));
  EXPECT_TRUE(IsLive(piece));
  EXPECT_TRUE(field.StepUntil([&] { return field.tower().canMove(); }, 2)) << "it can be thrown again";
}

// A long piece thrown almost straight up comes back down across the pad with an end inside the reach
// of a lip, which a thrown piece does not feel. Waiting again there, the lip would shove it down into the
// tray, where it stayed wedged: every later throw left it where it was, and the game never ended. It
// stays a thrown piece at rest on the tray instead, and the next throw takes it away.
TEST_F(SpawnPad, APieceAtRestInsideALipIsNotWedgedIntoTheTray) {
  const PlayFieldLayout& layout = GamePlayField();
  const float trayTop = layout.padCentre.y + layout.padSize.y / 2;
  const Vec3 across{layout.padCentre.x - 0.2f, layout.padCentre.y + 0.4f, 0};  // over the left lip's reach
  GameObject& piece = field.world.Instantiate(SharedFoodTemplates().at(kCucumber), across, 137);
  piece.SetLayer(CollisionLayers::kPiece);  // thrown, and fallen back
  float lowest = piece.transform().position().y;
  ASSERT_TRUE(field.StepUntil(
      [&] {
        lowest = std::min(lowest, piece.transform().position().y);
        return piece.GetComponent<Rigidbody2D>()->IsAtRest() && field.tower().canMove();
      },
      3));
  field.Step(30);
  lowest = std::min(lowest, piece.transform().position().y);
  EXPECT_GT(lowest, trayTop) << "its middle went into the tray";
  EXPECT_EQ(piece.layer(), CollisionLayers::kPiece) << "an end inside the lip: it does not wait again";
  EXPECT_TRUE(IsLive(piece));

  const Vec3 before = piece.transform().position();
  field.tower().Throw(Vec2{0.2f, 0.3f});
  field.Step(10);
  EXPECT_GT((piece.transform().position() - before).Magnitude(), 0.3f) << "the throw moved it";
}

// Wide pieces lying flat, thrown low and flat to the right or the left: the lips never stop a throw.
TEST_F(SpawnPad, TheLipsNeverStopAThrow) {
  const PlayFieldLayout& layout = GamePlayField();
  struct Case {
    const char* name;
    int kind;
    float turn;
    Vec2 swipe;
  };
  const Case cases[] = {
      {"peanuts, flat, to the right", kPeanuts, 0, {0.3f, 0.05f}},
      {"eggplant, flat, to the right", kEggplant, 90, {0.3f, 0.04f}},
      {"eggplant, flat, to the left", kEggplant, 90, {-0.3f, 0.04f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& piece = WaitingPiece(c.kind, c.turn);
    field.tower().Throw(c.swipe);
    const float edge = layout.padSize.x / 2 + 0.5f;
    EXPECT_TRUE(field.StepUntil(
        [&] { return std::abs(piece.transform().position().x - layout.padCentre.x) > edge; }, 1.5))
        << "still on the pad at x = " << piece.transform().position().x;
    field.world.Destroy(piece);
    field.Step();
  }
}

}  // namespace
}  // namespace tt
