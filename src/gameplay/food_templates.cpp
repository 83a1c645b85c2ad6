/*
 * Builds the factories from which live food pieces are made. MakeFoodTemplate cuts a kind's
 * outline once and wraps it, with the tuning and an optional picture, in a function that assembles
 * a fresh piece in whatever world it is given. LoadFoodTemplates does this for a given folder and
 * keeps nothing, while the Shared functions all read one set, built on the first call to any of
 * them. If the catalogue fails to load, a warning is logged and the results are empty lists, no
 * picture or a null pointer.
 */
#include "gameplay/food_templates.h"

#include <memory>
#include <string>

#include "audio/audio_button_trigger.h"
#include "gameplay/collision_rules.h"
#include "gameplay/food_type_index.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/out_of_bounds.h"
#include "gameplay/platform_check.h"
#include "gameplay/stick_to_assets.h"
#include "platform/engine/log.h"
#include "platform/physics/fixed_joint_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/food_sprites.h"
#include "platform/render/sprite_renderer.h"

namespace tt {

namespace {
constexpr float kSettleSeconds = 0.1f;
}  // namespace

// Exact, case-sensitive match on the catalogue's name; a kind renamed there silently falls back to
// the common landing sound.
bool SoundsLikeGlass(std::string_view kindName) {
  return kindName == "honey pot" || kindName == "canned food";
}

const FoodTuning& GameFoodTuning() {
  static const FoodTuning tuning;
  return tuning;
}

Template MakeFoodTemplate(const FoodKind& kind, const FoodTuning& tuning, std::optional<Sprite> picture) {
  // Cut into convex pieces once, with the template, and shared by every piece of the kind.
  std::shared_ptr<const PolygonShape> shape =
      CutPolygonShape(std::vector<Polygon2D>(kind.convexPieces.begin(), kind.convexPieces.end()));
  const int index = kind.index;
  const bool glass = SoundsLikeGlass(kind.name);
  // Everything is captured by value, and the shape through shared ownership, so the factory stays
  // valid after the kind, the tuning and the catalogue it was made from are gone.
  return Template{kind.name, [shape, index, tuning, picture, glass](World& world) -> GameObject& {
                    GameObject& piece = world.CreateObject("Food " + std::to_string(index));
                    piece.SetTag("Asset");
                    piece.SetLayer(CollisionLayers::kWaitingPiece);  // out of the tower's reach
                    piece.transform().localScale = {tuning.size, tuning.size, 1};
                    auto& body = piece.AddComponent<Rigidbody2D>();
                    body.SetMass(tuning.mass);
                    body.SetLinearDamping(tuning.linearDamping);
                    body.SetAngularDamping(tuning.angularDamping);
                    // A piece that lands on the pad (or alone on the platform) is at exact rest soon after,
                    // rather than after Box2D's own half second of stillness.
                    body.SetSettleSeconds(kSettleSeconds);
                    auto& collider = piece.AddComponent<PolygonCollider2D>(shape);
                    collider.SetFriction(tuning.friction);
                    collider.SetBounciness(tuning.bounciness);
                    piece.AddComponent<FixedJoint2D>();
                    // The swipe times force is applied as an impulse: at force 18 and mass 1, a
                    // swipe of 0.4 adds 7.2 world units a second.
                    piece.AddComponent<MoveByTouch>(tuning.force, tuning.torque);
                    piece.AddComponent<FoodTypeIndex>(index);
                    piece.AddComponent<OutOfBounds>();
                    piece.AddComponent<StickToAssets>();
                    // StickToAssets picks the landing sound by whether this component is present,
                    // so other kinds must go without it.
                    if (glass) piece.AddComponent<AudioButtonTrigger>().sound = Sounds::foodHitGlass;
                    piece.AddComponent<PlatformCheck>();
                    if (picture) piece.AddComponent<SpriteRenderer>(*picture);
                    return piece;
                  }};
}

namespace {
std::optional<FoodCatalogue> LoadCatalogue(const std::filesystem::path& assetDir) {
  std::string error;
  std::optional<FoodCatalogue> catalogue = FoodCatalogue::Load(assetDir, &error);
  if (!catalogue) LogWarning("tottertop: " + error + " (no food will be spawned)");
  return catalogue;
}

// The catalogue, its pictures and its templates, made together once.
struct FoodSet {
  // Members are initialised in the order declared: the sprites need the catalogue, and Make reads
  // both, so this order must be kept.
  std::optional<FoodCatalogue> catalogue = LoadCatalogue(FoodCatalogue::DefaultAssetDir());
  std::unique_ptr<FoodSprites> sprites = catalogue ? std::make_unique<FoodSprites>(*catalogue) : nullptr;
  std::vector<Template> templates = Make();

  std::vector<Template> Make() const {
    std::vector<Template> made;
    // Without a catalogue the condition fails before Count is reached; with one, sprites is set
    // too, so both dereferences hold.
    for (int i = 0; catalogue && i < catalogue->Count(); ++i)
      made.push_back(MakeFoodTemplate(catalogue->Kind(i), GameFoodTuning(), sprites->Get(i)));
    return made;
  }
};
}  // namespace

std::vector<Template> LoadFoodTemplates(const std::filesystem::path& assetDir, const FoodTuning& tuning) {
  const std::optional<FoodCatalogue> catalogue = LoadCatalogue(assetDir);
  std::vector<Template> templates;
  for (int i = 0; catalogue && i < catalogue->Count(); ++i)
    templates.push_back(MakeFoodTemplate(catalogue->Kind(i), tuning));
  return templates;
}

namespace {
const FoodSet& SharedFoodSet() {
  // Built once on first use, so a failed load is not tried again during the run.
  static const FoodSet set;
  return set;
}
}  // namespace

const std::vector<Template>& SharedFoodTemplates() {
  return SharedFoodSet().templates;
}

std::optional<Sprite> SharedFoodPicture(std::string_view name) {
  const FoodSet& set = SharedFoodSet();
  for (int i = 0; set.catalogue && i < set.catalogue->Count(); ++i)
    if (set.catalogue->Kind(i).name == name) return set.sprites->Get(i);
  return std::nullopt;
}

// The set keeps ownership, so callers must not delete the pointer.
const FoodSprites* SharedFoodSprites() {
  return SharedFoodSet().sprites.get();
}

}  // namespace tt
