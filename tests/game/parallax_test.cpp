// Background layers take on a share of the camera's horizontal movement and repeat by whole widths.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/parallax.h"

namespace tt {
namespace {

constexpr double kStep = 0.02;

class ParallaxLayer : public ::testing::Test {
 protected:
  // A layer 4 units wide (its shape's drawn bounds) at x = layerX, following a camera at x = 0.
  void Build(float effect, float layerX = 0) {
    world.Build([&](World& w) {
      camera = &w.CreateObject("camera");
      GameObject& l = w.CreateObject("layer");
      l.transform().localPosition = {layerX, -5, 40};
      l.AddComponent<SpriteRenderer>().size = {4, 2};
      layer = &l.AddComponent<Parallax>();
      layer->camera = *camera;
      layer->parallaxEffect = effect;
    });
  }
  // One frame of exactly one physics step.
  void Step() { world.RunFrame(kStep); }
  float LayerX() const { return layer->transform().position().x; }

  World world;
  GameObject* camera = nullptr;
  Parallax* layer = nullptr;
};

TEST_F(ParallaxLayer, TakesItsWidthAndPlaceFromItsSpriteAtTheStart) {
  Build(0.5f, 3);
  Step();
  EXPECT_FLOAT_EQ(layer->length, 4);
  EXPECT_FLOAT_EQ(layer->startpos, 3);
  EXPECT_FLOAT_EQ(LayerX(), 3);
  EXPECT_FLOAT_EQ(layer->transform().position().y, -5);  // y and z are its own
  EXPECT_FLOAT_EQ(layer->transform().position().z, 40);
}

TEST_F(ParallaxLayer, FollowsTheCameraByItsShare) {
  struct Case {
    float effect, cameraX, layerX;
  };
  // Within one width of the reference, so no shift: the layer stands at startpos + c x effect.
  const Case cases[] = {{0, 3, 0}, {1, 3, 3}, {0.5f, 3, 1.5f}, {0.25f, -2, -0.5f}};
  // One world, one camera and one layer per case.
  World w;
  std::vector<Parallax*> layers;
  w.Build([&](World& b) {
    for (const Case& c : cases) {
      GameObject& cam = b.CreateObject("camera");
      cam.transform().localPosition.x = c.cameraX;
      GameObject& l = b.CreateObject("layer");
      l.AddComponent<SpriteRenderer>().size = {4, 2};
      Parallax& p = l.AddComponent<Parallax>();
      p.camera = cam;
      p.parallaxEffect = c.effect;
      layers.push_back(&p);
    }
  });
  w.RunFrame(kStep);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    EXPECT_FLOAT_EQ(layers[i]->transform().position().x, cases[i].layerX) << i;
    EXPECT_FLOAT_EQ(layers[i]->startpos, 0) << i;
  }
}

TEST_F(ParallaxLayer, AStillCameraFarAwayShiftsTheReferenceOneWidthPerStepThenRests) {
  Build(0.5f);
  camera->transform().localPosition.x = 20;  // t = 10, d = 10: the reference must reach 8 (10 - 8 < 4)
  std::vector<float> refs, xs;
  for (int i = 0; i < 5; ++i) {
    Step();
    refs.push_back(layer->startpos);
    xs.push_back(LayerX());
  }
  // The place uses the reference of the step before: a new reference takes effect at the next step.
  EXPECT_EQ(refs, (std::vector<float>{4, 8, 8, 8, 8}));
  EXPECT_EQ(xs, (std::vector<float>{10, 14, 18, 18, 18}));
  EXPECT_FLOAT_EQ(LayerX(), layer->startpos + 20 * 0.5f);
}

TEST_F(ParallaxLayer, AJumpOfSeveralWidthsIsCaughtUpOneWidthAStep) {
  Build(0);
  Step();
  camera->transform().localPosition.x = -13;  // more than three widths to the left in one step
  std::vector<float> refs;
  for (int i = 0; i < 5; ++i) {
    Step();
    refs.push_back(layer->startpos);
  }
  EXPECT_EQ(refs, (std::vector<float>{-4, -8, -12, -12, -12}));
  EXPECT_FLOAT_EQ(LayerX(), -12);  // effect 0: the layer itself stays in place between shifts
}

TEST_F(ParallaxLayer, ExactlyOneWidthAwayDoesNotShift) {
  Build(0);
  camera->transform().localPosition.x = 4;  // t equals startpos + length: not greater
  for (int i = 0; i < 3; ++i)
    Step();
  EXPECT_FLOAT_EQ(layer->startpos, 0);
}

TEST_F(ParallaxLayer, MovesOnlyOnPhysicsSteps) {
  Build(1);
  Step();
  camera->transform().localPosition.x = 2;
  world.RunFrame(kStep / 4);  // a frame without a physics step
  EXPECT_FLOAT_EQ(LayerX(), 0);
  world.RunFrame(kStep);
  EXPECT_FLOAT_EQ(LayerX(), 2);
}

TEST_F(ParallaxLayer, AFollowedObjectThatIsGoneLeavesTheLayerWhereItIs) {
  Build(1);
  camera->transform().localPosition.x = 2;
  Step();
  world.Destroy(*camera);
  Step();
  Step();
  EXPECT_FLOAT_EQ(LayerX(), 2);
}

}  // namespace
}  // namespace tt
