#pragma once
// One template per kind of food: a live piece as the spawner creates it (tag "Asset", a dynamic body,
// the kind's outline as a polygon collider, a switched-off fixed joint and the throwing and sticking
// components). The catalogue is read once per process; without it there are no templates and the game
// scene still loads, with nothing to spawn.
//
// A piece's picture and outline both span one unit at scale 1, so a piece's scale is its world size.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/assets/food_catalogue.h"
#include "platform/engine/world.h"
#include "platform/render/sprite.h"

namespace tt {

class FoodSprites;

// How a piece feels in the hand and on the tower. A piece is `size` world units across (its picture's
// square); every piece weighs `mass`, whatever its outline, so the same swipe throws each kind alike.
struct FoodTuning {
  float size = 1.0f;
  float mass = 1.0f;
  // Impulse per view unit of swipe: a throw from the pad onto the platform takes a swipe of about 0.4,
  // a short stroke over a third of the screen.
  float force = 18.0f;
  float torque = 20.0f;   // torque per view unit of horizontal swipe, for one physics step
  float friction = 1.5f;  // grippy, so a piece that lands beside the tower stays put
  float bounciness = 0.0f;
  float linearDamping = 0.0f;   // none, so a throw follows the ballistic arc the player learns
  float angularDamping = 6.0f;  // round kinds stop rolling soon after they land
};

// The settings the game scene uses.
const FoodTuning& GameFoodTuning();

// The kinds that clink like glass when they land (the jar and the tin), rather than thud like food.
bool SoundsLikeGlass(std::string_view kindName);

// `picture` is drawn on the piece when given (headless tests may leave it out).
Template MakeFoodTemplate(const FoodKind& kind, const FoodTuning& tuning, std::optional<Sprite> picture = {});

// Reads the catalogue from `assetDir` and makes its templates, without pictures; on failure logs the
// loader's one-line error and gives none.
std::vector<Template> LoadFoodTemplates(const std::filesystem::path& assetDir, const FoodTuning& tuning);

// The game's templates with their pictures from the food atlas, loaded from the built assets on first
// use and kept for the whole run (the spawner holds pointers to them).
const std::vector<Template>& SharedFoodTemplates();
// The picture of the food named `name` ("red apple"), from the same atlas, for decorations; nothing for
// an unknown name or without the catalogue.
std::optional<Sprite> SharedFoodPicture(std::string_view name);

// The pictures of the same atlas (foods and the tutorial's hint pictures), or nullptr without assets.
const FoodSprites* SharedFoodSprites();

}  // namespace tt
