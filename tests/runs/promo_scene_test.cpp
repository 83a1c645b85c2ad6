// The promotional scene: ten pieces a second rain from the sky; the curtain opens, closes at 15 s, the
// rain stops at 15.5 s, the titles fade in and out, and scene 2 opens at 26.5 s.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/asset_spawner_for_video.h"
#include "presentation/scene_curtain_for_video.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60;

const Template kPiece{"piece", [](World& w) -> GameObject& {
                        GameObject& p = w.CreateObject("piece");
                        p.SetTag("Asset");
                        p.transform().localRotation = 0.5f;  // the template's own turn, kept under the drop's
                        return p;
                      }};

void RunUntil(World& world, double t) {
  while (world.clock().time + 1e-9 < t)
    world.RunFrame(kFrame);
}

TEST(FoodRain, TenPiecesASecondFromHeight25WithinEightOfTheMiddleTurnedByWholeDegrees) {
  World world;
  world.Build([](World& w) {
    GameObject& rain = w.CreateObject("rain");
    rain.AddComponent<AssetSpawnerForVideo>().asset = {kPiece};
  });
  RunUntil(world, 1.0 + kFrame);  // the rain starts with the first frame
  const std::vector<GameObject*> pieces = world.FindAllWithTag("Asset");
  EXPECT_EQ(pieces.size(), 10u);
  float lowest = 8, highest = -8;
  for (const GameObject* p : pieces) {
    const Vec3 at = p->transform().position();
    EXPECT_FLOAT_EQ(at.y, 25);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_GE(at.x, -8);
    EXPECT_LE(at.x, 8);
    lowest = std::min(lowest, at.x);
    highest = std::max(highest, at.x);
    const float turn = p->transform().rotation() - 0.5f;
    EXPECT_NEAR(turn, std::round(turn), 1e-3) << turn;
    EXPECT_GE(turn, -1e-3);
    EXPECT_LT(turn, 359.5f);
    EXPECT_EQ(p->layer(), 9);
  }
  EXPECT_GT(highest - lowest, 4) << "spread over the width, not in one place";
}

TEST(FoodRain, StopsWhenItsObjectIsSwitchedOff) {
  World world;
  GameObject* rain = nullptr;
  world.Build([&](World& w) {
    rain = &w.CreateObject("rain");
    rain->AddComponent<AssetSpawnerForVideo>().asset = {kPiece};
  });
  RunUntil(world, 0.5 + kFrame);
  rain->SetActive(false);
  const std::size_t before = world.FindAllWithTag("Asset").size();
  RunUntil(world, 2);
  EXPECT_EQ(world.FindAllWithTag("Asset").size(), before);
}

class VideoCurtain : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register(2, "after", [this](World&) { ++scene2Loads; });
    world.Build([this](World& w) {
      spawnPoint = &w.CreateObject("spawn");
      spawnPoint->SetTag("SpawnPoint");
      GameObject& c = w.CreateObject("curtain");
      curtain = &c.AddComponent<Image>(SceneCurtainForVideo::kClosed);
      SceneCurtainForVideo& show = c.AddComponent<SceneCurtainForVideo>();
      title = &w.CreateObject("title").AddComponent<TextLabel>("TITLE");
      button = &w.CreateObject("button").AddComponent<Image>();
      caption = &w.CreateObject("caption").AddComponent<TextLabel>("get it");
      show.text = *title;
      show.downloadButton = *button;
      show.downloadButtonText = *caption;
      show.textOn = {1, 0, 0, 1};
      show.textOff = {1, 0, 0, 0};
      show.downloadButtonBGOn = {0, 1, 0, 1};
      show.downloadButtonBGOff = {0, 1, 0, 0};
      show.downloadTextOn = {0, 0, 1, 1};
      show.downloadTextOff = {0, 0, 1, 0};
    });
  }
  World world;
  GameObject* spawnPoint = nullptr;
  Image *curtain = nullptr, *button = nullptr;
  TextLabel *title = nullptr, *caption = nullptr;
  int scene2Loads = 0;
};

TEST_F(VideoCurtain, FollowsItsTimeline) {
  world.RunFrame(kFrame);
  // Hidden at once; the curtain starts to open.
  EXPECT_EQ(title->color.a, 0);
  EXPECT_EQ(button->color.a, 0);
  EXPECT_EQ(caption->color.a, 0);
  RunUntil(world, 0.5);
  EXPECT_GT(curtain->color.a, 0);
  EXPECT_LT(curtain->color.a, 1);
  RunUntil(world, 1.1);
  EXPECT_EQ(curtain->color, SceneCurtainForVideo::kOpen);

  RunUntil(world, 15.0);
  EXPECT_EQ(curtain->color.a, 0);
  EXPECT_TRUE(spawnPoint->activeSelf());
  RunUntil(world, 15.45);
  EXPECT_GT(curtain->color.a, 0);  // closing
  EXPECT_TRUE(spawnPoint->activeSelf());
  EXPECT_EQ(title->color.a, 0);
  RunUntil(world, 15.55);
  EXPECT_FALSE(spawnPoint->activeSelf());  // the rain stops at 15.5 s
  RunUntil(world, 16.05);
  EXPECT_EQ(curtain->color, SceneCurtainForVideo::kClosed);
  EXPECT_GT(title->color.a, 0.3f);  // fading in
  EXPECT_EQ(button->color.a, 0);    // the button follows at 16.5 s
  RunUntil(world, 16.55);
  EXPECT_EQ(title->color, (Color{1, 0, 0, 1}));
  EXPECT_GT(button->color.a, 0);
  EXPECT_GT(caption->color.a, 0);
  RunUntil(world, 17.6);
  EXPECT_EQ(button->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(caption->color, (Color{0, 0, 1, 1}));

  RunUntil(world, 24.45);
  EXPECT_EQ(title->color.a, 1);  // eight seconds on screen
  RunUntil(world, 25.6);
  EXPECT_EQ(title->color.a, 0);
  EXPECT_EQ(button->color.a, 0);
  EXPECT_EQ(caption->color.a, 0);
  RunUntil(world, 26.45);
  EXPECT_EQ(scene2Loads, 0);
  RunUntil(world, 26.55);
  EXPECT_EQ(scene2Loads, 1);
  EXPECT_EQ(world.currentScene(), 2);
}

// The curtain is a reference into the scene: removed before the timeline closes it, the timeline runs on
// without it, to the load of scene 2.
TEST_F(VideoCurtain, RunsItsTimelineOnWhenTheCurtainImageIsRemoved) {
  RunUntil(world, 5);
  world.RemoveComponent(*curtain);
  RunUntil(world, 16.6);
  EXPECT_GT(title->color.a, 0.3f) << "the titles still come";
  RunUntil(world, 26.55);
  EXPECT_EQ(scene2Loads, 1);
}

TEST(PromoScene, TheHeadlessTraceOpensSceneTwoAtTwentySixAndAHalfSeconds) {
  testing::TempFolder data;
  const auto run = testing::RunTottertop("--headless --scene 3 --seconds 27 --seed 1 --trace - --data-dir " +
                                         data.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::pair<int, double>> loads;
  int foodHits = 0, glassHits = 0;
  double lastHit = 0;
  std::istringstream in(run.out);
  for (std::string l; std::getline(in, l);) {
    const nlohmann::json line = nlohmann::json::parse(l);
    if (line["kind"] == "scene") loads.emplace_back(line["index"].get<int>(), line["t"].get<double>());
    if (line["kind"] == "event" && line["name"] == "AudioControl.OnPlaySound" && line["args"][0] == 3) {
      ++foodHits;
      lastHit = line["t"].get<double>();
    }
    if (line["kind"] == "event" && line["name"] == "AudioControl.OnPlaySound" && line["args"][0] == 4)
      ++glassHits;
  }
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].first, 3);
  EXPECT_EQ(loads[1].first, 2);
  EXPECT_NEAR(loads[1].second, 26.5, 2.5 / 60);
  // Food lands on the platform and the tower while it rains. The last piece, dropped at 15.5 s, has
  // hit something or fallen out of the world (40 units down) within 2.9 s.
  EXPECT_GT(foodHits, 10);
  // Of some 150 pieces of 63 kinds, the jars and tins that land clink instead.
  EXPECT_GT(glassHits, 0);
  EXPECT_LT(lastHit, 18.5);
}

}  // namespace
}  // namespace tt
