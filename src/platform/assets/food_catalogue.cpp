/*
 * Turns foods.json and its atlas picture into a FoodCatalogue, or into a text saying why that
 * failed. Load takes a prefetched result when there is one for the folder and otherwise calls
 * Read, which fetches both files, decodes the atlas and only then walks the JSON, since rects are
 * checked against the atlas's size. The helpers throw BadFile naming the item at fault; Read
 * catches it, as it does the JSON library's exceptions, so a half-filled catalogue is not
 * returned.
 */
#include "platform/assets/food_catalogue.h"

#include "platform/assets/food_catalogue_prefetch.h"
#include "platform/assets/png_picture.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/assets/data_files.h"
#include "platform/assets/food_asset_files.h"
#include "platform/assets/polygon.h"

namespace tt {

namespace {

using nlohmann::json;

// Thrown while reading foods.json; its text becomes the load error after the file name.
struct BadFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Outline points may sit a little past the picture edge after simplification.
constexpr float kMaxCoordinate = 0.51f;
// Matches the default of ConvexPieceLimits::maxVertices; the message in ReadKind spells the number
// out, so they must change together.
constexpr int kMaxPieceVertices = 8;
// Far above what the build writes (about 4 MB of atlas, 0.2 MB of outlines).
constexpr std::size_t kMaxFileBytes = std::size_t(1) << 28;

std::vector<Vec2> ReadPoints(const json& points, const std::string& what) {
  if (!points.is_array() || points.size() < 3) throw BadFile(what + " needs at least 3 points");
  std::vector<Vec2> out;
  for (const json& p : points) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      throw BadFile(what + " has a point that is not [x, y]");
    const Vec2 v{p[0].get<float>(), p[1].get<float>()};
    // NaN would pass the range tests, since comparing with it gives false, so finiteness is
    // checked too. A coordinate of 0.505 is accepted and 0.52 refused.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > kMaxCoordinate ||
        std::abs(v.y) > kMaxCoordinate)
      throw BadFile(what + " has a point outside the picture");
    out.push_back(v);
  }
  return out;
}

int ReadInt(const json& j, const char* key, const std::string& what) {
  // The key is looked up first because [] on a const json must not be given a missing key. A value
  // written as 3.0 is not an integer here and is refused.
  if (!j.contains(key) || !j[key].is_number_integer())
    throw BadFile(what + " lacks the whole number \"" + key + "\"");
  return j[key].get<int>();
}

std::string ReadString(const json& j, const char* key, const std::string& what) {
  if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
    throw BadFile(what + " lacks the text \"" + key + "\"");
  return j[key].get<std::string>();
}

// "rect": [x, y, w, h], inside the atlas.
void ReadRect(const json& j, const std::string& what, int atlasWidth, int atlasHeight, int* x, int* y, int* w,
              int* h) {
  // A missing rect becomes a null value, which the array test refuses; the reference keeps the
  // temporary alive.
  const json& rect = j.contains("rect") ? j["rect"] : json();
  if (!rect.is_array() || rect.size() != 4 ||
      !std::all_of(rect.begin(), rect.end(), [](const json& v) { return v.is_number_integer(); }))
    throw BadFile(what + " lacks \"rect\": [x, y, w, h]");
  *x = rect[0].get<int>(), *y = rect[1].get<int>();
  *w = rect[2].get<int>(), *h = rect[3].get<int>();
  // Subtracting the size avoids the overflow that x + w could have with huge numbers. With an
  // atlas 1024 wide and w = 100, x = 924 fits and 925 does not.
  if (*x < 0 || *y < 0 || *w <= 0 || *h <= 0 || *x > atlasWidth - *w || *y > atlasHeight - *h)
    throw BadFile(what + " has a rect outside the atlas");
}

AtlasPicture ReadPicture(const json& j, int position, int atlasWidth, int atlasHeight) {
  const std::string what = "picture " + std::to_string(position);
  if (!j.is_object()) throw BadFile(what + " is not an object");
  AtlasPicture picture;
  picture.name = ReadString(j, "name", what);
  ReadRect(j, what, atlasWidth, atlasHeight, &picture.x, &picture.y, &picture.w, &picture.h);
  return picture;
}

FoodKind ReadKind(const json& j, int position, int atlasWidth, int atlasHeight) {
  const std::string what = "food " + std::to_string(position);
  if (!j.is_object()) throw BadFile(what + " is not an object");
  FoodKind kind;
  kind.index = ReadInt(j, "index", what);
  // The list must be in index order; it is neither sorted nor renumbered, so a gap or a repeated
  // index stops the load.
  if (kind.index != position) throw BadFile(what + " has index " + std::to_string(kind.index));
  kind.name = ReadString(j, "name", what);
  kind.emoji = ReadString(j, "emoji", what);
  ReadRect(j, what, atlasWidth, atlasHeight, &kind.x, &kind.y, &kind.w, &kind.h);
  kind.outline = ReadPoints(j.value("outline", json()), what + " outline");
  if (!IsSimple(kind.outline) || SignedArea(kind.outline) <= 0)
    throw BadFile(what + " outline is not a simple counter-clockwise polygon");
  const json& pieces = j.contains("pieces") ? j["pieces"] : json();
  if (!pieces.is_array() || pieces.empty()) throw BadFile(what + " has no convex pieces");
  for (const json& p : pieces) {
    const std::string pieceWhat = what + " piece " + std::to_string(kind.convexPieces.size());
    std::vector<Vec2> piece = ReadPoints(p, pieceWhat);
    // The physics engine rejects anything else, and would do so far from here.
    if (piece.size() > std::size_t(kMaxPieceVertices) || !IsStrictlyConvex(piece))
      throw BadFile(pieceWhat + " is not a convex counter-clockwise polygon of at most 8 vertices");
    kind.convexPieces.push_back(std::move(piece));
  }
  return kind;
}

}  // namespace

// Returns the first picture of that name, or null. The pointer leads into pictures_, so it lasts
// only as long as that list stays unchanged.
const AtlasPicture* FoodCatalogue::Picture(std::string_view name) const {
  for (const AtlasPicture& p : pictures_)
    if (p.name == name) return &p;
  return nullptr;
}

// With an empty Root(), as in an Android package, this is the relative path "assets".
std::filesystem::path FoodCatalogue::DefaultAssetDir() {
  return DataFiles::Path("assets");
}

std::optional<FoodCatalogue> FoodCatalogue::Load(const std::filesystem::path& assetDir, std::string* error) {
  // A prefetched failure counts as the answer too: its error is passed on and the files are not
  // read again here.
  if (std::optional<FoodCataloguePrefetch::Result> read = FoodCataloguePrefetch::Take(assetDir)) {
    if (error && !read->catalogue) *error = read->error;
    // A plain return does not move a member out of a local, so without std::move this would ask
    // for a copy.
    return std::move(read->catalogue);
  }
  return Read(assetDir, error);
}

std::optional<FoodCatalogue> FoodCatalogue::Read(const std::filesystem::path& assetDir, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<FoodCatalogue> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Read through the data files' RWops, so the same code reads them from an Android package.
  const std::string jsonPath = (assetDir / kFoodsJsonFile).string();
  const std::string atlasPath = (assetDir / kFoodAtlasFile).string();
  std::string readError;
  const std::optional<std::string> jsonBytes = DataFiles::Read(jsonPath, kMaxFileBytes, &readError);
  if (!jsonBytes) return fail(std::string(kFoodFontHint) + ", then rebuild (" + readError + ")");
  const std::optional<std::string> atlasBytes = DataFiles::Read(atlasPath, kMaxFileBytes, &readError);
  if (!atlasBytes) return fail(std::string(kFoodFontHint) + ", then rebuild (" + readError + ")");

  FoodCatalogue catalogue;
  std::string atlasError;
  auto atlas = ParsePngPicture(*atlasBytes, atlasPath, &atlasError);
  if (!atlas) return fail(atlasError);
  catalogue.atlas_ = std::move(*atlas);

  try {
    const json doc = json::parse(*jsonBytes);
    // A missing format reads as 0 and is refused; one that is not a number throws a json
    // exception, caught below.
    if (!doc.is_object() || doc.value("format", 0) != 1) throw BadFile("unknown format");
    const json& foods = doc.contains("foods") ? doc["foods"] : json();
    if (!foods.is_array() || foods.empty()) throw BadFile("no \"foods\" list");
    std::set<std::string> names;
    for (const json& j : foods) {
      FoodKind kind = ReadKind(j, catalogue.Count(), catalogue.atlas_.width, catalogue.atlas_.height);
      // insert reports false for a name already in the set, so the second food of that name stops
      // the load.
      if (!names.insert(kind.name).second) throw BadFile("the name \"" + kind.name + "\" is used twice");
      catalogue.kinds_.push_back(std::move(kind));
    }
    // Pictures that are not foods (the tutorial's hints); older assets have none.
    const json& pictures = doc.contains("pictures") ? doc["pictures"] : json::array();
    if (!pictures.is_array()) throw BadFile("\"pictures\" is not a list");
    for (const json& j : pictures)
      catalogue.pictures_.push_back(
          ReadPicture(j, int(catalogue.pictures_.size()), catalogue.atlas_.width, catalogue.atlas_.height));
  } catch (const BadFile& e) {
    return fail(jsonPath + ": " + e.what());
  } catch (const json::exception& e) {
    return fail(jsonPath + ": " + e.what());
  }
  return catalogue;
}

}  // namespace tt
