// The food templates: one per kind, built as a live piece, and each comes to rest on the spawn pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/audio_button_trigger.h"
#include "core/current_game.h"
#include "core/static_data.h"
#include "core/turn_counter.h"
#include "gameplay/food_templates.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/game_play_field.h"
#include "support/gameplay_test_world.h"
#include "support/progress.h"
#include "support/temp_folder.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

class FoodTemplates : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetGameplayState(); }
  void TearDown() override { testing::ResetGameplayState(); }
};

TEST_F(FoodTemplates, EachKindBuildsALivePieceOfItsOwnIndexAndSize) {
  const std::vector<Template>& templates = SharedFoodTemplates();
  ASSERT_EQ(templates.size(), 63u);
  testing::GameplayWorld field;
  const float half = GameFoodTuning().size / 2;
  int clinking = 0;
  for (int i = 0; i < 63; ++i) {
    SCOPED_TRACE(templates[static_cast<std::size_t>(i)].name);
    GameObject& piece = field.world.Instantiate(templates[static_cast<std::size_t>(i)], {3.0f * i, 0, 0}, 0);
    EXPECT_TRUE(piece.CompareTag("Asset"));
    ASSERT_NE(piece.GetComponent<FoodTypeIndex>(), nullptr);
    EXPECT_EQ(piece.GetComponent<FoodTypeIndex>()->foodIndex, i);
    EXPECT_EQ(piece.GetComponent<MoveByTouch>()->force, GameFoodTuning().force);
    EXPECT_NE(piece.GetComponent<OutOfBounds>(), nullptr);
    EXPECT_NE(piece.GetComponent<StickToAssets>(), nullptr);
    // The jar and the tin land with the glass sound, through their own trigger; the rest have none.
    const auto* clink = piece.GetComponent<AudioButtonTrigger>();
    EXPECT_EQ(clink != nullptr, SoundsLikeGlass(templates[static_cast<std::size_t>(i)].name));
    if (clink) {
      EXPECT_EQ(clink->sound, Sounds::foodHitGlass);
      ++clinking;
    }
    EXPECT_NE(piece.GetComponent<PlatformCheck>(), nullptr);
    EXPECT_FALSE(piece.GetComponent<FixedJoint2D>()->enabled());
    const auto* body = piece.GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
    EXPECT_NEAR(body->mass(), GameFoodTuning().mass, 1e-5);
    const auto* collider = piece.GetComponent<PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_GT(collider->FixtureCount(), 0u);
    // Picture and outline span one unit at scale 1; the scale makes the piece its world size.
    const float scale = piece.transform().localScale.x;
    EXPECT_FLOAT_EQ(scale, GameFoodTuning().size);
    float widest = 0;
    for (const Polygon2D& p : collider->pieces())
      for (const Vec2& v : p)
        widest = std::max({widest, std::abs(v.x), std::abs(v.y)});
    EXPECT_LE(widest * scale, half + 1e-5);
    EXPECT_GT(widest * scale, half * 0.5f);
    const auto* picture = piece.GetComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->sprite.has_value());
    EXPECT_NEAR(picture->sprite->size().x * scale, GameFoodTuning().size, 1e-4);
  }
  EXPECT_EQ(clinking, 2) << "both glass-like kinds are in the catalogue under these names";
}

TEST_F(FoodTemplates, AMissingCatalogueGivesNoTemplatesAndOneLineNamingTheFontPackage) {
  testing::TempFolder empty;
  testing::TraceCapture trace;
  EXPECT_TRUE(LoadFoodTemplates(empty.path(), GameFoodTuning()).empty());
  const auto logs = trace.Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("fonts-noto-color-emoji"), std::string::npos) << logs[0];
  EXPECT_EQ(logs[0].find('\n'), std::string::npos);
}

TEST_F(FoodTemplates, ASpawnerWithoutTemplatesCountsItsAttemptAndCreatesNothing) {
  testing::SetGame({.mode = GameMode::Short});
  testing::GameplayWorld field;
  GameObject& spawn = field.world.CreateObject("Spawn Point");
  spawn.SetTag("SpawnPoint");
  field.world.CreateObject("Counter").AddComponent<TurnCounter>();
  field.world.CreateObject("Spawner").AddComponent<AssetSpawner>();  // no kinds: the catalogue was missing
  field.Step(150);
  EXPECT_EQ(CurrentGame::Turns(), 19);  // one attempt, then idle: nothing came that could join the tower
  EXPECT_TRUE(field.tower().assetExists());
  EXPECT_TRUE(field.world.FindAllWithTag("Asset").empty());
}

// Every kind, dropped at the spawn point at several turns, settles in the pad's tray and comes to rest:
// most soon after they land; a round kind that lands on its curve rolls to the lip first.
TEST_F(FoodTemplates, EveryKindComesToRestOnThePad) {
  const std::vector<Template>& templates = SharedFoodTemplates();
  ASSERT_EQ(templates.size(), 63u);
  const PlayFieldLayout& layout = GamePlayField();
  std::vector<double> waits;
  for (const float turn : {7.0f, 97.0f, 187.0f, 277.0f}) {
    testing::GameplayWorld field;
    field.world.Build([](World& w) { AddPlayField(w); });
    for (std::size_t i = 0; i < templates.size(); ++i) {
      SCOPED_TRACE(templates[i].name + " turned " + std::to_string(turn));
      GameObject& piece =
          field.world.Instantiate(templates[i], {layout.spawnPoint.x, layout.spawnPoint.y, 0}, turn);
      auto& body = *piece.GetComponent<Rigidbody2D>();
      double landedAt = -1;
      const bool rested = field.StepUntil(
          [&] {
            if (landedAt < 0 && field.physics->TouchingPairCount() > 0) landedAt = field.world.clock().time;
            return (landedAt >= 0 && body.IsAtRest()) || body.position().y < layout.padCentre.y;
          },
          5);
      ASSERT_TRUE(rested);
      ASSERT_GT(body.position().y, layout.padCentre.y) << "fell off the pad";
      EXPECT_NEAR(body.position().x, layout.padCentre.x, layout.padSize.x / 2);
      waits.push_back(field.world.clock().time - landedAt);
      field.world.Destroy(piece);
      field.Step();
    }
  }
  std::sort(waits.begin(), waits.end());
  // A piece is put to sleep once it has stood still on the pad for a tenth of a second; round kinds that
  // rock on their curve take longer to stand still at all.
  EXPECT_LT(waits[waits.size() / 2], 0.9);
  EXPECT_LT(waits.back(), 4.5);
}

}  // namespace
}  // namespace tt
