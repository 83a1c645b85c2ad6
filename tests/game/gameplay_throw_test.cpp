// The throw: impulse and spin from the swipe, the move to layer 9, and the bookkeeping of every throw.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "core/events.h"
#include "core/static_data.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "services/gpgs_ids.h"
#include "support/gameplay_test_world.h"
#include "support/progress.h"

namespace tt {
namespace {

class Throwing : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameplayState();
    field.StaticBox("Ground", "Untagged", {0, -0.5f}, {20, 1});
  }
  void TearDown() override { testing::ResetGameplayState(); }

  // A piece resting on the ground, seen at rest.
  GameObject& RestingPiece(int foodIndex = 0) {
    GameObject& piece = field.Piece({0, 0.4f}, foodIndex);
    EXPECT_TRUE(field.StepUntil([&] { return field.tower().canMove(); }, 2));
    return piece;
  }
  int Unlocks(const std::string& id) const {
    int n = 0;
    for (const auto& call : client.Calls())
      n += call.op == "unlock" && call.id == id;
    return n;
  }

  MemoryPreferenceStore store;
  RecordingGamesClient client;
  ScopedPlatformContext context{&store, &client};
  testing::GameplayWorld field;
};

TEST_F(Throwing, TheSwipeGivesImpulseAndASpinAgainstItsSideways) {
  struct Case {
    const char* name;
    Vec2 swipe;
    int spin;  // sign of the angular velocity after the step: clockwise is negative
  };
  const Case cases[] = {
      {"up and to the right: clockwise", {0.3f, 0.6f}, -1},
      {"up and to the left: anticlockwise", {-0.3f, 0.6f}, +1},
      {"straight up: no spin", {0, 0.6f}, 0},
      {"a tap: nothing at all", {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& piece = RestingPiece();
    auto& body = *piece.GetComponent<Rigidbody2D>();
    const int thrownBefore = StaticData::TotalFruitThrown();
    field.tower().Throw(c.swipe);
    // force 10, mass 1: the velocity is ten times the swipe at once.
    EXPECT_NEAR(body.velocity().x, c.swipe.x * 10, 1e-4);
    EXPECT_NEAR(body.velocity().y, c.swipe.y * 10, 1e-4);
    EXPECT_EQ(piece.layer(), PhysicsSystem::kPieceLayer);
    EXPECT_FALSE(field.tower().canMove());
    EXPECT_EQ(StaticData::TotalFruitThrown(), thrownBefore + 1);
    field.Step();
    const float w = body.angularVelocity();
    EXPECT_EQ((w > 1) - (w < -1), c.spin) << "angular velocity " << w;
    field.world.Destroy(piece);
    field.Step();
  }
}

// A swipe released while the new piece still settles is carried out the moment it rests, within a
// second; later than that, or for a piece already thrown, it is dropped.
TEST_F(Throwing, ASwipeWhileTheNewPieceSettlesIsCarriedOutWhenItRestsWithinASecond) {
  struct Case {
    const char* name;
    float dropFrom;   // the piece appears this high above the ground (its centre)
    bool thrownFirst;  // the piece was thrown already, and the swipe comes while it flies
    bool thrown;       // the kept swipe threw it
  };
  const Case cases[] = {
      {"settles within the second", 0.9f, false, true},
      {"still falling after a second", 9.0f, false, false},
      {"a thrown piece in flight keeps nothing", 0.9f, true, false},
  };
  GameObject& reader = field.world.CreateObject("Input");
  reader.AddComponent<InputControl>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& piece = field.Piece({0, c.dropFrom});
    field.Step();  // it starts: not at rest yet
    if (c.thrownFirst) field.tower().Throw({0, 0.5f});
    const int thrownBefore = StaticData::TotalFruitThrown();
    ASSERT_FALSE(field.tower().canMove());
    Pointer::Press(field.world, {270, 480});
    Pointer::Release(field.world, {324, 576});  // a tenth of the view up and to the right
    field.Step();
    EXPECT_EQ(StaticData::TotalFruitThrown(), thrownBefore) << "not before it rests";
    auto& body = *piece.GetComponent<Rigidbody2D>();
    bool thrown = false;
    for (int i = 0; i < 100 && !thrown; ++i) {  // two seconds
      field.Step();
      thrown = StaticData::TotalFruitThrown() > thrownBefore;
      if (thrown) {
        EXPECT_GT(body.velocity().x, 0.5f) << "with the swipe it was given";
      }
    }
    EXPECT_EQ(thrown, c.thrown);
    if (!c.thrown) {
      EXPECT_TRUE(c.thrownFirst || field.tower().canMove()) << "it did come to rest, too late";
    }
    field.world.Destroy(piece);
    field.Step();
  }
}

TEST_F(Throwing, EveryThrowIsSavedAndTheThousandthAsksForItsAchievementOnce) {
  testing::SetProgress({.totalFruitThrown = 997});
  RestingPiece();
  for (int i = 0; i < 4; ++i) {  // the 998th to the 1001st
    field.tower().Throw(Vec2{0, 0});
    field.Step();
  }
  EXPECT_EQ(StaticData::TotalFruitThrown(), 1001);
  EXPECT_EQ(Unlocks(GPGSIds::achievement_wasting_food), 1);
  EXPECT_EQ(store.FlushCount(), 4);
}

// A stored count at the largest value the saved integer holds stays there: it never wraps round to a
// negative count, and the saved file keeps the largest value.
TEST_F(Throwing, TheThrowCountStopsAtItsLargestValue) {
  testing::SetProgress({.totalFruitThrown = std::numeric_limits<std::int32_t>::max() - 1});
  RestingPiece();
  for (int i = 0; i < 3; ++i) {
    field.tower().Throw(Vec2{0, 0});
    field.Step();
  }
  EXPECT_EQ(StaticData::TotalFruitThrown(), std::numeric_limits<std::int32_t>::max());
  StaticData::LoadData();
  EXPECT_EQ(StaticData::TotalFruitThrown(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(Throwing, ThrowingTheLastUnthrownKindAsksForAllFoodsThenEveryThrowAsksAgain) {
  ThrownFoodTracker::thrownFoods.fill("1");
  ThrownFoodTracker::thrownFoods[41] = "0";
  GameObject& other = RestingPiece(3);
  field.tower().Throw(Vec2{0, 0});  // a kind thrown before: still one missing
  EXPECT_EQ(Unlocks(GPGSIds::achievement_variety_is_the_spice_of_life), 0);
  field.world.Destroy(other);
  field.Step();

  RestingPiece(41);
  field.tower().Throw(Vec2{0, 0});
  EXPECT_EQ(ThrownFoodTracker::thrownFoods[41], "1");
  EXPECT_EQ(Unlocks(GPGSIds::achievement_variety_is_the_spice_of_life), 1);
  field.Step();
  field.tower().Throw(Vec2{0, 0});
  EXPECT_EQ(Unlocks(GPGSIds::achievement_variety_is_the_spice_of_life), 2);
}

}  // namespace
}  // namespace tt
