// The curtain over the opening menu and the slides of the game's elements, with their timings.
#include <gtest/gtest.h>

#include "core/events.h"
#include "menus/game_start_tween_in.h"
#include "menus/scene_curtain.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace tt {
namespace {

class Transitions : public ::testing::Test {
 protected:
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 100);
  }
  World world;
};

TEST_F(Transitions, TheCurtainStartsOpaqueFadesForTwoSecondsAndStopsDrawing) {
  Image* image = nullptr;
  world.Build([&](World& w) {
    GameObject& o = w.CreateObject("Curtain");
    image = &o.AddComponent<Image>(Color{0, 0, 0, 0.5f});  // whatever the scene gave it
    image->enabled = false;
    o.AddComponent<SceneCurtain>();
  });
  world.RunFrame(0.01);
  EXPECT_TRUE(image->enabled);
  EXPECT_EQ(image->color, SceneCurtain::kOpaque);
  RunFor(0.5);
  EXPECT_EQ(image->color, SceneCurtain::kOpaque) << "nothing fades before the loader asks";

  events::SceneCurtain::OnCloseCurtain.Raise();
  RunFor(1.0);
  EXPECT_GT(image->color.a, 0.05f);
  EXPECT_LT(image->color.a, 0.95f);
  EXPECT_EQ(image->color.r, SceneCurtain::kOpaque.r) << "only the alpha changes";
  RunFor(0.98);
  EXPECT_TRUE(image->enabled) << "still drawn just before 2 s";
  RunFor(0.04);
  EXPECT_FALSE(image->enabled);
  EXPECT_NEAR(image->color.a, 0, 1e-6);

  // A second raise fades what is already clear and switches it off again: nothing shows.
  events::SceneCurtain::OnCloseCurtain.Raise();
  RunFor(0.5);
  EXPECT_NEAR(image->color.a, 0, 1e-6);
  RunFor(2);
  EXPECT_FALSE(image->enabled);
}

// The curtain keeps its image only as a reference into the scene: an image removed while the curtain
// fades is neither faded nor switched off afterwards, and the curtain reads it as gone.
TEST_F(Transitions, TheCurtainOutlivesItsImageRemovedWhileItFades) {
  Image* image = nullptr;
  SceneCurtain* curtain = nullptr;
  world.Build([&](World& w) {
    GameObject& o = w.CreateObject("Curtain");
    image = &o.AddComponent<Image>();
    curtain = &o.AddComponent<SceneCurtain>();
  });
  world.RunFrame(0.01);
  events::SceneCurtain::OnCloseCurtain.Raise();
  RunFor(0.5);
  ASSERT_TRUE(curtain->img);
  world.RemoveComponent(*image);
  RunFor(2);  // the fade and the end of the sequence pass without their image
  EXPECT_FALSE(curtain->img);
  EXPECT_EQ(curtain->gameObject().GetComponent<Image>(), nullptr);
  events::SceneCurtain::OnCloseCurtain.Raise();  // and a second close finds nothing to fade
  RunFor(2.5);
  EXPECT_FALSE(curtain->img);
}

TEST_F(Transitions, TheCurtainFadesFromOpaqueWhenTheLoaderRaisesBeforeItsOwnStart) {
  Image* image = nullptr;
  world.Build([&](World& w) {
    // The raiser first in creation order, so its start comes before the curtain's.
    struct Raiser : Component {
      void Start() override { events::SceneCurtain::OnCloseCurtain.Raise(); }
    };
    w.CreateObject("Loader").AddComponent<Raiser>();
    GameObject& o = w.CreateObject("Curtain");
    image = &o.AddComponent<Image>(Color{1, 0, 0, 0.2f});
    o.AddComponent<SceneCurtain>();
  });
  world.RunFrame(0.01);
  EXPECT_GT(image->color.a, 0.99f) << "the fade took the opaque colour the start set";
  RunFor(2.0);
  EXPECT_FALSE(image->enabled);
}

struct Slider {
  GameObject* object = nullptr;
  Vec3& at() { return object->transform().localPosition; }
};

Slider AddSlider(World& world, Vec3 place) {
  Slider s;
  world.Build([&](World& w) {
    s.object = &w.CreateObject("Card");
    s.object->transform().localPosition = place;
    s.object->AddComponent<GameStartTweenIn>();
  });
  return s;
}

TEST_F(Transitions, AnElementJumpsOutToTheRightSlidesInOverTwoSecondsAndOutOnTheEvent) {
  Slider card = AddSlider(world, {30, -40, 7});
  world.RunFrame(0.01);
  EXPECT_NEAR(card.at().x, 30 + 5000, 200) << "starts far to the right";
  EXPECT_EQ(card.at().y, -40);
  EXPECT_NEAR(card.at().z, 0, 0.1f) << "at depth 0 while outside";
  RunFor(1.0);
  EXPECT_GT(card.at().x, 30);
  EXPECT_LT(card.at().x, 5030);
  RunFor(1.0);
  EXPECT_NEAR(card.at().x, 30, 1e-3);
  EXPECT_NEAR(card.at().z, 7, 1e-3) << "back at its own depth";

  // Off and on again: no second slide in.
  card.object->SetActive(false);
  world.RunFrame(0.01);
  card.object->SetActive(true);
  RunFor(0.5);
  EXPECT_NEAR(card.at().x, 30, 1e-3);

  events::GameStartTweenIn::OnExitTween.Raise();
  RunFor(1.99);
  EXPECT_LT(card.at().x, 5030);
  RunFor(0.03);
  EXPECT_NEAR(card.at().x, 5030, 1e-3);
  EXPECT_NEAR(card.at().z, 0, 1e-3);
}

TEST_F(Transitions, TheExitWhileStillSlidingInEndsOutside) {
  Slider card = AddSlider(world, {0, 0, 0});
  RunFor(0.5);
  events::GameStartTweenIn::OnExitTween.Raise();
  RunFor(2.5);
  EXPECT_NEAR(card.at().x, 5000, 1e-3);
}

}  // namespace
}  // namespace tt
