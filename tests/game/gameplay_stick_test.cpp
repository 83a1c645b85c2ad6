// Joining the tower: resting on the platform, or touching a tower piece; the landing sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_button_trigger.h"
#include "core/events.h"
#include "core/static_data.h"
#include "support/gameplay_test_world.h"

namespace tt {
namespace {

class SoundRecorder : public Component {
 public:
  SoundRecorder() { ListenWhileActive<&SoundRecorder::Played>(events::AudioControl::OnPlaySound); }
  void Played(Sounds s) { played.push_back(s); }
  std::vector<Sounds> played;
};

class Sticking : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetGameplayState(); }
  void TearDown() override { testing::ResetGameplayState(); }

  static bool IsTowerPiece(testing::GameplayWorld& field, const GameObject& piece) {
    return field.tower().Contains(piece) && piece.CompareTag("StuckAsset") &&
           !piece.GetComponent<MoveByTouch>() && !piece.GetComponent<PlatformCheck>() &&
           !piece.GetComponent<StickToAssets>() && piece.layer() == PhysicsSystem::kPieceLayer;
  }
};

TEST_F(Sticking, APieceOnThePlatformJoinsOnlyOnceItRestsAndIsNotFastened) {
  testing::GameplayWorld field;
  field.StaticBox("Platform", "Platform", {0, -0.25f}, {6, 0.5f});
  GameObject& piece = field.Piece({0, 1.5f});
  auto& body = *piece.GetComponent<Rigidbody2D>();
  field.world.CreateObject("Spawner").AddComponent<AssetSpawner>();
  bool joinedWhileMoving = false;
  ASSERT_TRUE(field.StepUntil(
      [&] {
        if (piece.CompareTag("StuckAsset") && !field.tower().canMove()) joinedWhileMoving = true;
        return piece.CompareTag("StuckAsset");
      },
      3));
  EXPECT_FALSE(joinedWhileMoving);
  EXPECT_TRUE(body.IsAtRest());
  EXPECT_TRUE(field.tower().spawnPending())
      << "the join let the spawner look again, and it scheduled the next";
  field.Step();  // the removals take effect at the end of the frame
  EXPECT_TRUE(IsTowerPiece(field, piece));
  EXPECT_FALSE(piece.GetComponent<FixedJoint2D>()->IsHolding());
}

TEST_F(Sticking, TouchingATowerPieceFastensOnTheSpotAndMovingOverThePlatformDoesNot) {
  struct Case {
    const char* name;
    bool towerPiece;  // a tower piece stands at the far end of the platform
    bool fastened;
  };
  const Case cases[] = {
      {"lands, slides on and meets the tower: fastened", true, true},
      {"slides over the platform and off its end: never joins", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetGameplayState();
    testing::GameplayWorld field;
    field.StaticBox("Platform", "Platform", {0, -0.25f}, {3, 0.5f});
    Rigidbody2D* towerBody = nullptr;
    if (c.towerPiece) {
      GameObject& towerPiece = field.world.CreateObject("Tower Piece");
      field.tower().TakeIn(towerPiece);
      towerPiece.SetLayer(PhysicsSystem::kPieceLayer);
      towerPiece.transform().localPosition = {1.1f, 0.4f, 0};
      towerBody = &towerPiece.AddComponent<Rigidbody2D>();
      towerPiece.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.8f});
    }
    // Thrown low and fast from the left: it comes down on the platform's near end still moving.
    GameObject& piece = field.Piece({-2.5f, 0.6f});
    auto& body = *piece.GetComponent<Rigidbody2D>();
    body.SetVelocity({9, 0});
    bool joined = false;
    field.StepUntil(
        [&] {
          joined = joined || piece.CompareTag("StuckAsset");
          return joined || piece.IsRemoved() || piece.transform().position().y < -3;
        },
        3);
    EXPECT_EQ(joined, c.fastened);
    if (!c.fastened) continue;
    field.Step();
    EXPECT_TRUE(IsTowerPiece(field, piece));
    const auto& joint = *piece.GetComponent<FixedJoint2D>();
    EXPECT_TRUE(joint.IsHolding());
    EXPECT_EQ(joint.connectedBody(), towerBody);
  }
}

// Within the frame in which a piece joins, its removed components still hear events until the frame
// ends; none of them may act on the piece again.
// A fastened piece becomes part of the rigid group of the piece it touched, so the tower settles and
// sleeps as one; a piece that rests on the platform alone starts a group of its own.
TEST_F(Sticking, AFastenedPieceJoinsTheWeldGroupOfThePieceItTouched) {
  testing::GameplayWorld field;
  field.StaticBox("Platform", "Platform", {0, -0.25f}, {8, 0.5f});
  field.world.CreateObject("Spawner").AddComponent<AssetSpawner>();
  auto groupOf = [](GameObject& piece) { return piece.GetComponent<Rigidbody2D>()->weldGroup(); };
  auto join = [&](GameObject& piece) {
    const bool joined = field.StepUntil([&] { return piece.CompareTag("StuckAsset"); }, 3);
    field.Step();
    return joined;
  };

  GameObject& left = field.Piece({-2, 0.45f});
  GameObject& right = field.Piece({2, 0.45f});
  ASSERT_TRUE(join(left));
  ASSERT_TRUE(join(right));
  ASSERT_NE(groupOf(left), 0);
  ASSERT_NE(groupOf(right), 0);
  EXPECT_NE(groupOf(left), groupOf(right)) << "two pieces resting apart are two groups";

  GameObject& second = field.Piece({-2, 1.4f});
  ASSERT_TRUE(join(second));
  ASSERT_TRUE(second.GetComponent<FixedJoint2D>()->IsHolding()) << "it was fastened, not laid down";
  EXPECT_EQ(groupOf(second), groupOf(left));
  GameObject& third = field.Piece({-2, 2.3f});
  ASSERT_TRUE(join(third));
  ASSERT_TRUE(third.GetComponent<FixedJoint2D>()->IsHolding());
  EXPECT_EQ(groupOf(third), groupOf(left)) << "fastened to a fastened piece: still the same group";
}

TEST_F(Sticking, APieceThatJoinedThisFrameIsNeitherThrownNorJoinedAgain) {
  testing::GameplayWorld field;
  field.StaticBox("Platform", "Platform", {0, -0.25f}, {6, 0.5f});
  GameObject& piece = field.Piece({0, 0.4f});
  ASSERT_TRUE(field.StepUntil([&] { return field.tower().canMove(); }, 2));
  const int thrown = StaticData::TotalFruitThrown();
  auto& spawner = field.world.CreateObject("Spawner").AddComponent<AssetSpawner>();
  piece.GetComponent<StickToAssets>()->RemoveComponents();
  spawner.Update();  // later in the frame: no piece waits any more, so the next is scheduled
  ASSERT_TRUE(field.tower().spawnPending());
  field.tower().Throw(Vec2{0.3f, 0.6f});
  events::StickToAssets::OnStickToAsset.Raise();
  EXPECT_EQ(StaticData::TotalFruitThrown(), thrown);
  EXPECT_EQ(piece.GetComponent<Rigidbody2D>()->velocity().SqrMagnitude(), 0);
  EXPECT_EQ(piece.layer(), PhysicsSystem::kPieceLayer);  // from the join, not from a throw
  EXPECT_TRUE(field.tower().assetExists());
}

TEST_F(Sticking, TheLandingSoundWaitsForTheFirstTaggedContactAndPlaysOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> contacts;  // tags of the objects touched, in order
    int soundAt;                        // index of the contact that plays it; -1: none
    bool glass = false;                 // the piece carries its own glass sound
  };
  const Case cases[] = {
      {"the pad, then the platform", {"Untagged", "Platform", "Platform"}, 1},
      {"only untagged things", {"Untagged", "Untagged"}, -1},
      {"a waiting piece counts as tagged", {"Asset", "Platform"}, 0},
      {"a glass-like piece clinks instead, once", {"Untagged", "Platform", "StuckAsset"}, 1, true},
      {"a glass-like piece on untagged things only", {"Untagged"}, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::GameplayWorld field;
    GameObject& piece = field.world.CreateObject("Piece");
    auto& stick = piece.AddComponent<StickToAssets>();
    if (c.glass) piece.AddComponent<AudioButtonTrigger>().sound = Sounds::foodHitGlass;
    auto& sounds = field.world.CreateObject("Ears").AddComponent<SoundRecorder>();
    int soundAt = -1;
    for (std::size_t i = 0; i < c.contacts.size(); ++i) {
      GameObject& other = field.world.CreateObject("Other");
      other.SetTag(c.contacts[i]);
      const std::size_t before = sounds.played.size();
      stick.OnCollisionEnter(other);
      if (sounds.played.size() > before && soundAt < 0) soundAt = static_cast<int>(i);
    }
    EXPECT_EQ(soundAt, c.soundAt);
    const Sounds landing = c.glass ? Sounds::foodHitGlass : Sounds::foodHit;
    EXPECT_EQ(sounds.played, c.soundAt < 0 ? std::vector<Sounds>{} : std::vector<Sounds>{landing});
    EXPECT_FALSE(piece.CompareTag("StuckAsset"));
  }
}

}  // namespace
}  // namespace tt
