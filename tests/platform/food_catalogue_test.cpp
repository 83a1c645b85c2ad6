/*
 * Checks the built food assets in two ways: as they are, their pictures, outlines and physics
 * pieces must agree with one another, and when damaged they must be refused with a reason on one
 * line. The tests of the first group share one catalogue, which Catalogue() loads once for the
 * run. Each DamagedAssets test copies the asset files into its own scratch folder, spoils them
 * there and looks for expected words in the error that Load gives. Both groups start from the
 * default asset folder, so the assets must have been built before they run.
 */
#include "platform/assets/food_catalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

#include "platform/assets/food_asset_files.h"
#include "platform/assets/polygon.h"
#include "support/convex_piece_checks.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const FoodCatalogue& Catalogue() {
  // The static is initialised on the first call and reused after that. A failed load is therefore
  // reported once, in whichever test asks first, and the later tests get the empty catalogue
  // returned here. That is why every test using it asserts on Count() before it goes on to the
  // pictures.
  static const FoodCatalogue catalogue = [] {
    std::string error;
    auto loaded = FoodCatalogue::Load(FoodCatalogue::DefaultAssetDir(), &error);
    if (!loaded) {
      ADD_FAILURE() << error;
      return FoodCatalogue();
    }
    // *loaded is an lvalue, so without std::move the whole catalogue, atlas pixels included, would
    // be copied out of the optional.
    return std::move(*loaded);
  }();
  return catalogue;
}

TEST(FoodCatalogue, HasSixtyThreeDistinctKinds) {
  const FoodCatalogue& c = Catalogue();
  ASSERT_EQ(c.Count(), 63);
  std::set<std::string> names, emoji;
  for (int i = 0; i < c.Count(); ++i) {
    const FoodKind& k = c.Kind(i);
    EXPECT_EQ(k.index, i);
    // insert().second is false when the value was already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(names.insert(k.name).second) << k.name;
    EXPECT_TRUE(emoji.insert(k.emoji).second) << k.name;
    EXPECT_EQ(k.w, k.h) << k.name << ": pictures are square";
    // x + w is one past the last column, so a picture may end exactly at the atlas edge.
    EXPECT_TRUE(k.x >= 0 && k.y >= 0 && k.x + k.w <= c.AtlasWidth() && k.y + k.h <= c.AtlasHeight())
        << k.name;
  }
  EXPECT_TRUE(names.count("banana") && names.count("cheese wedge"));
  EXPECT_EQ(c.AtlasPixels().size(), std::size_t(c.AtlasWidth()) * std::size_t(c.AtlasHeight()) * 4);
  // The valid indices are 0 to 62, so 63 is the first one that has to throw.
  EXPECT_THROW(c.Kind(63), std::out_of_range);
}

TEST(FoodCatalogue, TheHintPicturesFollowTheFoodsAndAreFoundByName) {
  const FoodCatalogue& c = Catalogue();
  ASSERT_EQ(c.Count(), 63);
  EXPECT_EQ(c.Kind(0).name, "red apple");  // the foods keep their order
  EXPECT_EQ(c.Kind(62).name, "soft ice cream");
  for (const char* name : {"hand", "triangle", "ring"}) {
    const AtlasPicture* p = c.Picture(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->w, p->h) << name;
    // A good share of each picture is drawn.
    int visible = 0;
    // The pixels are rows of four bytes each, with alpha as the fourth. More than an eighth of the
    // square must have alpha above 128: a 64x64 picture would need over 512 such pixels.
    for (int y = p->y; y < p->y + p->h; ++y)
      for (int x = p->x; x < p->x + p->w; ++x)
        visible +=
            c.AtlasPixels()[(std::size_t(y) * std::size_t(c.AtlasWidth()) + std::size_t(x)) * 4 + 3] > 128;
    EXPECT_GT(visible, p->w * p->h / 8) << name;
  }
  // The lookup minds upper and lower case, and an unknown name gives null instead of an error.
  EXPECT_EQ(c.Picture("Hand"), nullptr);
  EXPECT_EQ(c.Picture("banana"), nullptr);  // foods are not among them
}

// Pictures do not overlap, and there is nothing visible in the atlas outside them.
TEST(FoodCatalogue, PicturesOwnTheirRectangles) {
  const FoodCatalogue& c = Catalogue();
  ASSERT_GT(c.Count(), 0);
  // One entry per atlas pixel: -1 while nobody has claimed it, a food's index for foods, and
  // Count() + j for hint picture j.
  std::vector<int> owner(std::size_t(c.AtlasWidth()) * std::size_t(c.AtlasHeight()), -1);
  for (int i = 0; i < c.Count(); ++i) {
    const FoodKind& k = c.Kind(i);
    for (int y = k.y; y < k.y + k.h; ++y)
      for (int x = k.x; x < k.x + k.w; ++x) {
        int& o = owner[std::size_t(y) * std::size_t(c.AtlasWidth()) + std::size_t(x)];
        // The message is evaluated only if the check fails. By then o is the index of an earlier
        // food, so Kind(o) is in range.
        ASSERT_EQ(o, -1) << k.name << " overlaps " << c.Kind(o).name;
        o = i;
      }
  }
  // The hint pictures after the foods own theirs too.
  for (std::size_t j = 0; j < c.Pictures().size(); ++j) {
    const AtlasPicture& pic = c.Pictures()[j];
    for (int y = pic.y; y < pic.y + pic.h; ++y)
      for (int x = pic.x; x < pic.x + pic.w; ++x) {
        int& o = owner[std::size_t(y) * std::size_t(c.AtlasWidth()) + std::size_t(x)];
        // Here o may already belong to a hint picture, with a value of Count() or more, for which
        // Kind(o) would throw. So the message doesn't name the other picture.
        ASSERT_EQ(o, -1) << pic.name << " overlaps another picture";
        o = c.Count() + int(j);
      }
  }
  for (std::size_t p = 0; p < owner.size(); ++p)
    if (owner[p] < 0) {
      ASSERT_EQ(c.AtlasPixels()[p * 4 + 3], 0) << "visible pixel outside every picture";
    }
}

// The pictures hold straight alpha, as the renderers blend them. A picture kept premultiplied draws
// each faint pixel dark (its colour already scaled down by its alpha): a grey rim around every food and a
// smudge round the birthday cake's candles, whose glow is white. Faint pixels away from the body of a
// picture keep the colour of what they fade from, so on average they are far from black.
TEST(FoodCatalogue, FaintPixelsKeepTheirColour) {
  const FoodCatalogue& c = Catalogue();
  ASSERT_GT(c.Count(), 0);
  const auto alpha = [&c](int x, int y) {
    return c.AtlasPixels()[(std::size_t(y) * std::size_t(c.AtlasWidth()) + std::size_t(x)) * 4 + 3];
  };
  const auto check = [&](const std::string& name, int x0, int y0, int w, int h) {
    double brightest = 0;
    int faint = 0;
    // The loops stay one pixel inside the rectangle so that the 3x3 neighbourhood below never
    // reads a neighbouring picture or runs off the atlas.
    for (int y = y0 + 1; y < y0 + h - 1; ++y)
      for (int x = x0 + 1; x < x0 + w - 1; ++x) {
        // Faint means an alpha of 1 to 47. Fully clear pixels are skipped, as their colour is
        // never seen.
        if (alpha(x, y) == 0 || alpha(x, y) >= 48) continue;
        bool nearBody = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) nearBody = nearBody || alpha(x + dx, y + dy) >= 128;
        if (nearBody) continue;
        const std::uint8_t* p =
            &c.AtlasPixels()[(std::size_t(y) * std::size_t(c.AtlasWidth()) + std::size_t(x)) * 4];
        // The strongest channel is taken, so a pure red counts as bright as white does.
        // Premultiplied channels can't exceed their alpha, so here they would be 47 at most and
        // their average could not reach the 64 asked for below.
        brightest += std::max({p[0], p[1], p[2]});
        ++faint;
      }
    // This also guards the division on the next line. A failed ASSERT leaves only the lambda, so
    // the remaining pictures are still checked.
    ASSERT_GT(faint, 0) << name << " has no soft edge";
    EXPECT_GT(brightest / faint, 64) << name << ": its faint pixels are dark, as premultiplied colour is";
  };
  for (int i = 0; i < c.Count(); ++i) check(c.Kind(i).name, c.Kind(i).x, c.Kind(i).y, c.Kind(i).w, c.Kind(i).h);
  for (const AtlasPicture& pic : c.Pictures()) check(pic.name, pic.x, pic.y, pic.w, pic.h);
}

TEST(FoodCatalogue, OutlinesFollowThePictures) {
  const FoodCatalogue& c = Catalogue();
  ASSERT_GT(c.Count(), 0);
  for (int i = 0; i < c.Count(); ++i) {
    const FoodKind& k = c.Kind(i);
    ASSERT_TRUE(IsSimple(k.outline)) << k.name;
    EXPECT_GT(SignedArea(k.outline), 0.1) << k.name << ": counter-clockwise and not tiny";
    // Sample the picture: opaque pixels lie inside the outline, bar the edge and stray bits. Inside
    // is mostly opaque too, though less so: holes (a pretzel's) are filled.
    int opaque = 0, inside = 0, both = 0;
    // Every second pixel in both directions is enough for the shares below and costs a quarter of
    // the work.
    for (int py = 0; py < k.h; py += 2)
      for (int px = 0; px < k.w; px += 2) {
        // Maps the pixel's centre to the outline's units: -0.5 to 0.5 both ways, with y up. In a
        // picture 100 pixels wide and high, pixel (0, 0) becomes (-0.495, 0.495).
        const Vec2 p{(px + 0.5f) / k.w - 0.5f, 0.5f - (py + 0.5f) / k.h};
        const std::size_t at = std::size_t(k.y + py) * std::size_t(c.AtlasWidth()) + std::size_t(k.x + px);
        const bool o = c.AtlasPixels()[at * 4 + 3] >= 128, i = PointInPolygon(p, k.outline);
        opaque += o, inside += i, both += o && i;
      }
    ASSERT_GT(opaque, 0) << k.name;
    // The first share falls when the outline cuts off parts of the food, the second when it takes
    // in too much empty space. Either one alone could be met by an outline far too large or far
    // too small.
    EXPECT_GT(double(both) / opaque, 0.95) << k.name;
    EXPECT_GT(double(both) / inside, 0.8) << k.name;
  }
}

TEST(FoodCatalogue, PiecesAreValidPhysicsPolygonsCoveringTheOutline) {
  const FoodCatalogue& c = Catalogue();
  ASSERT_GT(c.Count(), 0);
  for (int i = 0; i < c.Count(); ++i) {
    const FoodKind& k = c.Kind(i);
    ASSERT_FALSE(k.convexPieces.empty()) << k.name;
    double area = 0;
    for (std::size_t j = 0; j < k.convexPieces.size(); ++j) {
      const auto& piece = k.convexPieces[j];
      const std::string what = k.name + " piece " + std::to_string(j);
      EXPECT_TRUE(IsStrictlyConvex(piece)) << what;
      // Foods are a few tenths of a world unit across and more; vertices stay 0.01 units apart there.
      EXPECT_GE(MinVertexDistance(piece) * 0.4, 0.01) << what;
      testing::ExpectPhysicsAccepts(piece, 0.4f, what);
      area += SignedArea(piece);
    }
    EXPECT_NEAR(area, SignedArea(k.outline), 0.03 * SignedArea(k.outline)) << k.name;
    // Matching areas could still hide an overlap made up for by a gap elsewhere, so the ground
    // covered is compared as well.
    EXPECT_LT(testing::CoverageMismatch(k.outline, k.convexPieces, 61), 0.03) << k.name;
  }
}

// A copy of the built assets in a scratch folder, to damage one way or another.
class DamagedAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("tt_food_assets_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left this folder behind, and copy_file throws if its target
    // already exists.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* file : {kFoodsJsonFile, kFoodAtlasFile})
      fs::copy_file(FoodCatalogue::DefaultAssetDir() / file, dir_ / file);
  }
  void TearDown() override { fs::remove_all(dir_); }

  json ReadJson() { return json::parse(std::ifstream(dir_ / kFoodsJsonFile)); }
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // anything loads it.
  void WriteJson(const json& doc) { std::ofstream(dir_ / kFoodsJsonFile) << doc.dump(); }
  std::string LoadError() {
    std::string error;
    EXPECT_FALSE(FoodCatalogue::Load(dir_, &error));
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    return error;
  }
  fs::path dir_;
};

TEST_F(DamagedAssets, MissingFilesNameTheFontPackage) {
  // The files go one after the other and aren't put back: in the second round both are missing,
  // and the JSON file must be named.
  for (const char* file : {kFoodAtlasFile, kFoodsJsonFile}) {
    fs::remove(dir_ / file);
    const std::string error = LoadError();
    // rfind with position 0 can match only at the very start, so the error has to begin with the
    // hint.
    EXPECT_EQ(error.rfind(kFoodFontHint, 0), 0u) << error;
    EXPECT_NE(error.find(file), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(FoodCatalogue::Load(dir_ / "no such folder", &error));
  EXPECT_NE(error.find("sudo apt-get install fonts-noto-color-emoji"), std::string::npos) << error;
}

TEST_F(DamagedAssets, CorruptFilesAreRefusedWithTheReason) {
  struct Case {
    std::string name;
    std::function<void(json&)> damage;
    std::string expected;
  };
  // Each case makes one change to an otherwise good document, and its expected text is only a part
  // of the error, so the wording around it may change.
  const std::vector<Case> cases = {
      {"unknown format", [](json& d) { d["format"] = 7; }, "unknown format"},
      {"no foods", [](json& d) { d["foods"] = json::array(); }, "no \"foods\" list"},
      {"index out of order", [](json& d) { d["foods"][3]["index"] = 4; }, "food 3 has index 4"},
      {"name missing", [](json& d) { d["foods"][5].erase("name"); }, "food 5 lacks the text \"name\""},
      {"name used twice", [](json& d) { d["foods"][2]["name"] = d["foods"][1]["name"]; }, "is used twice"},
      {"rect past the atlas", [](json& d) { d["foods"][0]["rect"][0] = 4000; },
       "food 0 has a rect outside the atlas"},
      {"rect of floats", [](json& d) { d["foods"][0]["rect"][1] = 2.5; }, "food 0 lacks \"rect\""},
      {"outline of two points",
       [](json& d) {
         // nlohmann turns a braced pair of numbers into an array. It would make an object only if
         // each inner pair began with a string.
         d["foods"][1]["outline"] = json::array({{0, 0}, {0.1, 0}});
       },
       "food 1 outline needs at least 3 points"},
      {"point far outside",
       [](json& d) {
         d["foods"][1]["outline"][0] = {3.0, 0.0};
       },
       "outside the picture"},
      {"point not a pair", [](json& d) { d["foods"][1]["outline"][0] = {0.1}; }, "not [x, y]"},
      {"tangled outline",
       [](json& d) {
         // The first and third edges cross at (0.15, 0.15), like a bow tie.
         d["foods"][4]["outline"] = json::array({{0, 0}, {0.3, 0.3}, {0.3, 0}, {0, 0.3}});
       },
       "food 4 outline is not a simple counter-clockwise polygon"},
      {"clockwise piece",
       [](json& d) {
         // A square listed clockwise: with y up its signed area is -0.09.
         d["foods"][6]["pieces"][0] = json::array({{0, 0}, {0, 0.3}, {0.3, 0.3}, {0.3, 0}});
       },
       "food 6 piece 0 is not a convex"},
      {"nine-vertex piece",
       [](json& d) {
         json nine = json::array();
         // A step of 0.698 radians is close to a ninth of a turn, so this is a regular, convex,
         // counter-clockwise polygon whose only fault is having nine corners.
         for (int i = 0; i < 9; ++i)
           nine.push_back({0.4 * std::cos(i * 0.698), 0.4 * std::sin(i * 0.698)});
         d["foods"][6]["pieces"][0] = nine;
       },
       "at most 8 vertices"},
      {"no pieces", [](json& d) { d["foods"][7]["pieces"] = json::array(); }, "food 7 has no convex pieces"},
      {"pictures not a list", [](json& d) { d["pictures"] = 3; }, "\"pictures\" is not a list"},
      {"picture without a name", [](json& d) { d["pictures"][1].erase("name"); },
       "picture 1 lacks the text \"name\""},
      {"picture past the atlas", [](json& d) { d["pictures"][0]["rect"][1] = 5000; },
       "picture 0 has a rect outside the atlas"},
  };
  const json original = ReadJson();
  for (const auto& c : cases) {
    // A fresh copy for every case, or the damage would add up and an earlier fault would hide the
    // one being tested.
    json doc = original;
    c.damage(doc);
    WriteJson(doc);
    EXPECT_NE(LoadError().find(c.expected), std::string::npos) << c.name << ": " << LoadError();
  }
}

TEST_F(DamagedAssets, TruncatedFilesAreRefused) {
  fs::resize_file(dir_ / kFoodsJsonFile, fs::file_size(dir_ / kFoodsJsonFile) / 2);
  std::string error = LoadError();
  EXPECT_NE(error.find(kFoodsJsonFile), std::string::npos) << error;
  // The whole JSON file is put back so that the atlas is the only damaged file in the second half.
  fs::copy_file(FoodCatalogue::DefaultAssetDir() / kFoodsJsonFile, dir_ / kFoodsJsonFile,
                fs::copy_options::overwrite_existing);
  fs::resize_file(dir_ / kFoodAtlasFile, fs::file_size(dir_ / kFoodAtlasFile) / 2);
  error = LoadError();
  EXPECT_NE(error.find(kFoodAtlasFile), std::string::npos) << error;
  EXPECT_NE(error.find("cut short"), std::string::npos) << error;
}

}  // namespace
}  // namespace tt
