// The tower: which piece is live and gets the swipe, which pieces form the tower and in which weld
// groups, and that every World has a tower of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/static_data.h"
#include "support/gameplay_test_world.h"

namespace tt {
namespace {

class TowerOwner : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameplayState();
    field.StaticBox("Platform", "Platform", {0, -0.25f}, {8, 0.5f});
  }
  void TearDown() override { testing::ResetGameplayState(); }

  // A piece dropped onto the platform (or onto what stands there), run until it has joined the tower.
  GameObject& Joined(Vec2 at) {
    GameObject& piece = field.Piece(at);
    EXPECT_TRUE(field.StepUntil([&] { return field.tower().Contains(piece); }, 3)) << "never joined";
    field.Step();  // its thrower and the rest go at the end of the frame
    return piece;
  }
  // An untagged shelf below the platform, where pieces wait without joining the tower.
  static constexpr float kOnShelf = -4.1f;
  void Shelf() { field.StaticBox("Shelf", "Untagged", {0, -4.75f}, {10, 0.5f}); }
  static int GroupOf(const GameObject& piece) { return piece.GetComponent<Rigidbody2D>()->weldGroup(); }

  testing::GameplayWorld field;
};

// A swipe through the swipe reader moves one piece only: the first live piece. Neither a second live
// piece nor a tower piece that still has its thrower (one laid in by hand) is thrown with it.
TEST_F(TowerOwner, ASwipeThrowsTheFirstLivePieceAlone) {
  Shelf();
  field.world.CreateObject("Input").AddComponent<InputControl>();
  GameObject& laidIn = field.Piece({-3, kOnShelf});
  field.tower().TakeIn(laidIn);
  GameObject& first = field.Piece({0, kOnShelf});
  GameObject& second = field.Piece({3, kOnShelf});
  ASSERT_TRUE(field.StepUntil([&] { return field.tower().canMove(); }, 2));
  ASSERT_EQ(field.tower().LivePiece(), &first);
  ASSERT_EQ(field.tower().LivePieceCount(), 2u);
  const int thrown = StaticData::TotalFruitThrown();

  Pointer::Press(field.world, {270, 300});
  Pointer::Release(field.world, {270, 500});
  field.Step();

  EXPECT_GT(first.GetComponent<Rigidbody2D>()->velocity().y, 1) << "the live piece was not thrown";
  EXPECT_EQ(first.layer(), PhysicsSystem::kPieceLayer);
  for (const GameObject* still : {&second, &laidIn}) {
    SCOPED_TRACE(still == &second ? "the second live piece" : "the piece laid into the tower");
    EXPECT_LT(still->GetComponent<Rigidbody2D>()->velocity().SqrMagnitude(), 1e-6f);
    EXPECT_NE(still->layer(), PhysicsSystem::kPieceLayer);
  }
  EXPECT_EQ(StaticData::TotalFruitThrown(), thrown + 1) << "one throw counted";
}

// A piece that comes to rest on the platform starts a weld group; one that lands on it is fastened by
// its joint into that group; one taken in by hand gets a group when the first piece is fastened to it.
TEST_F(TowerOwner, FasteningJoinsTheGroupOfTheTouchedPieceAndRestingStartsANewOne) {
  GameObject& base = Joined({-2, 0.4f});
  GameObject& onTop = Joined({-2, 1.4f});
  GameObject& apart = Joined({2, 0.4f});
  EXPECT_NE(GroupOf(base), 0);
  EXPECT_EQ(GroupOf(onTop), GroupOf(base));
  EXPECT_EQ(onTop.GetComponent<FixedJoint2D>()->connectedBody(), base.GetComponent<Rigidbody2D>());
  EXPECT_FALSE(base.GetComponent<FixedJoint2D>()->IsHolding()) << "resting on the platform holds nothing";
  EXPECT_NE(GroupOf(apart), 0);
  EXPECT_NE(GroupOf(apart), GroupOf(base));

  GameObject& byHand = field.world.CreateObject("Laid In");
  byHand.transform().localPosition = {0, 0.4f, 0};
  byHand.AddComponent<Rigidbody2D>();
  byHand.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.8f});
  field.tower().TakeIn(byHand);
  EXPECT_EQ(byHand.tag(), "StuckAsset");
  GameObject& onHand = Joined({0, 1.4f});
  EXPECT_NE(GroupOf(byHand), 0);
  EXPECT_EQ(GroupOf(onHand), GroupOf(byHand));
  EXPECT_NE(GroupOf(byHand), GroupOf(base));
}

// The springs follow the load: each new piece makes the weld under it carry more, so a weld starts soft
// at the top and turns stiff as the tower grows over it; a branch of the tower counts for the weld it
// stands on as much as the pieces straight above.
TEST_F(TowerOwner, AWeldIsASpringWhileItCarriesFewPiecesAndStiffUnderMore) {
  GameObject& base = Joined({-2, 0.4f});
  std::vector<GameObject*> column;
  for (int i = 1; i <= 4; ++i)
    column.push_back(&Joined({-2, 0.4f + 1.0f * static_cast<float>(i)}));
  const auto hz = [](const GameObject& piece) { return piece.GetComponent<FixedJoint2D>()->frequencyHz; };
  ASSERT_TRUE(column.back()->GetComponent<FixedJoint2D>()->IsHolding());
  EXPECT_EQ(hz(*column[3]), Tower::kWeldSpringHz[0]) << "the top weld carries one piece";
  EXPECT_EQ(hz(*column[2]), Tower::kWeldSpringHz[1]) << "the next carries two";
  EXPECT_EQ(hz(*column[1]), 0) << "three is more than the springs' table: stiff";
  EXPECT_EQ(hz(*column[0]), 0);
  EXPECT_EQ(column[3]->GetComponent<FixedJoint2D>()->dampingRatio, Tower::kWeldDampingRatio);
  EXPECT_EQ(column[1]->GetComponent<FixedJoint2D>()->dampingRatio, 0);
  EXPECT_FALSE(base.GetComponent<FixedJoint2D>()->IsHolding());
}

// A piece that comes to rest on a platform with a body is welded to it where it lies, with a breaking
// torque from the weight it carries, and starts a weld group of its own as before; the weld holds it in place under a
// shove that slides a free piece away. On a platform without a body it rests free.
TEST_F(TowerOwner, APieceRestingOnAPlatformWithABodyIsWeldedThereAndStaysPut) {
  for (const bool bodied : {true, false}) {
    SCOPED_TRACE(bodied ? "platform with a body" : "platform without one");
    testing::ResetGameplayState();
    testing::GameplayWorld w;
    GameObject& platform = w.world.CreateObject("Platform");
    platform.SetTag("Platform");
    platform.transform().localPosition = {0, -0.25f, 0};
    if (bodied) platform.AddComponent<Rigidbody2D>(BodyType::Static);
    platform.AddComponent<BoxCollider2D>(Vec2{8, 0.5f}).SetFriction(0.9f);
    GameObject& foot = w.Piece({0, 0.4f});
    ASSERT_TRUE(w.StepUntil([&] { return w.tower().Contains(foot); }, 3));
    w.Step();
    auto* weld = foot.GetComponent<FixedJoint2D>();
    EXPECT_EQ(weld->IsHolding(), bodied);
    EXPECT_NE(GroupOf(foot), 0);
    if (bodied) {
      EXPECT_EQ(weld->connectedBody(), platform.GetComponent<Rigidbody2D>());
      EXPECT_NEAR(weld->breakTorque(), Tower::kFootHoldReach * 9.81f * 1, 1e-3f) << "its own weight, held out";
    }
    const float x = foot.transform().position().x;
    foot.GetComponent<Rigidbody2D>()->AddImpulse({3, 0});
    w.Step(30);
    if (bodied) {
      EXPECT_NEAR(foot.transform().position().x, x, 0.02f) << "the weld keeps the foot in place";
    } else {
      EXPECT_GT(foot.transform().position().x, x + 0.2f) << "a free foot slides";
    }
  }
}

// The pieces the tower counts are those a look-up by tag would find: a piece switched off or removed
// this frame is not measured, and one that fell out has left the tower for good.
TEST_F(TowerOwner, ThePiecesCountedAreTheActiveOnesNotBeingRemoved) {
  struct Case {
    const char* name;
    void (*act)(World&, GameObject&);
    bool frame;      // seen only in a frame (the fall) rather than at once
    bool comesBack;  // switched on again, it counts again
  };
  const Case cases[] = {
      {"switched off", [](World&, GameObject& p) { p.SetActive(false); }, false, true},
      {"removed, before the frame ends", [](World& w, GameObject& p) { w.Destroy(p); }, false, false},
      {"fallen out of the world",
       [](World&, GameObject& p) {
         p.transform().SetPosition({0, -20, 0});
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetGameplayState();
    testing::GameplayWorld w;
    GameObject& low = w.world.CreateObject("Low");
    low.transform().localPosition = {0, 1, 0};
    GameObject& high = w.world.CreateObject("High");
    high.transform().localPosition = {0, 4, 0};
    high.AddComponent<OutOfBounds>();
    GameObject& level = w.world.CreateObject("Level With High");
    level.transform().localPosition = {2, 4, 0};
    for (GameObject* p : {&low, &high, &level})
      w.tower().TakeIn(*p);
    ASSERT_EQ(w.tower().PieceCount(), 3u);
    EXPECT_EQ(w.tower().Top(), &high) << "the first of two equally high pieces";

    c.act(w.world, high);
    if (c.frame) w.Step();
    EXPECT_EQ(w.tower().PieceCount(), 2u);
    EXPECT_EQ(w.tower().Top(), &level);
    if (!c.comesBack) continue;
    high.SetActive(true);
    EXPECT_EQ(w.tower().PieceCount(), 3u);
    EXPECT_EQ(w.tower().Top(), &high);
  }
}

// Two Worlds in one process (tests, benchmarks) never see each other's pieces or flags.
TEST_F(TowerOwner, EveryWorldHasATowerOfItsOwn) {
  Shelf();
  Joined({0, 0.4f});
  GameObject& waiting = field.Piece({2, kOnShelf});
  ASSERT_TRUE(field.StepUntil([&] { return field.tower().canMove(); }, 2));
  field.world.CreateObject("Spawner").AddComponent<AssetSpawner>();
  field.Step();
  ASSERT_TRUE(field.tower().assetExists());
  ASSERT_EQ(field.tower().LivePiece(), &waiting);

  testing::GameplayWorld other;
  EXPECT_FALSE(other.tower().canMove());
  EXPECT_FALSE(other.tower().assetExists());
  EXPECT_EQ(other.tower().LivePiece(), nullptr);
  EXPECT_EQ(other.tower().PieceCount(), 0u);
  EXPECT_EQ(other.tower().Top(), nullptr);
  EXPECT_EQ(field.tower().PieceCount(), 1u);
}

}  // namespace
}  // namespace tt
