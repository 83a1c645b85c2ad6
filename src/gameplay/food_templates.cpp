#include "gameplay/food_templates.h"

#include <string>

#include "gameplay/food_type_index.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/out_of_bounds.h"
#include "gameplay/platform_check.h"
#include "gameplay/stick_to_assets.h"
#include "platform/engine/log.h"
#include "platform/physics/fixed_joint_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt {

const FoodTuning& GameFoodTuning() {
  static const FoodTuning tuning;
  return tuning;
}

Template MakeFoodTemplate(const FoodKind& kind, const FoodTuning& tuning) {
  // The convex pieces in world units; picture units span -0.5..0.5, so one factor scales them.
  std::vector<Polygon2D> outlines;
  outlines.reserve(kind.convexPieces.size());
  for (const std::vector<Vec2>& piece : kind.convexPieces) {
    Polygon2D scaled;
    scaled.reserve(piece.size());
    for (const Vec2& p : piece)
      scaled.push_back(p * tuning.size);
    outlines.push_back(std::move(scaled));
  }
  const int index = kind.index;
  return Template{kind.name, [outlines = std::move(outlines), index, tuning](World& world) -> GameObject& {
                    GameObject& piece = world.CreateObject("Food " + std::to_string(index));
                    piece.SetTag("Asset");
                    auto& body = piece.AddComponent<Rigidbody2D>();
                    body.SetMass(tuning.mass);
                    body.SetLinearDamping(tuning.linearDamping);
                    body.SetAngularDamping(tuning.angularDamping);
                    auto& collider = piece.AddComponent<PolygonCollider2D>(outlines);
                    collider.SetFriction(tuning.friction);
                    collider.SetBounciness(tuning.bounciness);
                    piece.AddComponent<FixedJoint2D>();
                    piece.AddComponent<MoveByTouch>(tuning.force, tuning.torque);
                    piece.AddComponent<FoodTypeIndex>(index);
                    piece.AddComponent<OutOfBounds>();
                    piece.AddComponent<StickToAssets>();
                    piece.AddComponent<PlatformCheck>();
                    return piece;
                  }};
}

std::vector<Template> MakeFoodTemplates(const FoodCatalogue& catalogue, const FoodTuning& tuning) {
  std::vector<Template> templates;
  templates.reserve(static_cast<std::size_t>(catalogue.Count()));
  for (int i = 0; i < catalogue.Count(); ++i)
    templates.push_back(MakeFoodTemplate(catalogue.Kind(i), tuning));
  return templates;
}

std::vector<Template> LoadFoodTemplates(const std::filesystem::path& assetDir, const FoodTuning& tuning) {
  std::string error;
  const std::optional<FoodCatalogue> catalogue = FoodCatalogue::Load(assetDir, &error);
  if (!catalogue) {
    Log("tottertop: " + error + " (no food will be spawned)");
    return {};
  }
  return MakeFoodTemplates(*catalogue, tuning);
}

const std::vector<Template>& SharedFoodTemplates() {
  static const std::vector<Template> templates =
      LoadFoodTemplates(FoodCatalogue::DefaultAssetDir(), GameFoodTuning());
  return templates;
}

}  // namespace tt
