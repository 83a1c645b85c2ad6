// Build step: draws every food emoji into one atlas, traces each picture's outline and convex pieces,
// and writes foods.json and the atlas (a PNG), and, when asked, the outlines over it for people to look at.
//
//   foodgen --font NotoColorEmoji.ttf --out build/assets [--debug-png build/asset-previews] [--icon
//   tottertop.png]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app_icon.h"
#include "emoji_font.h"
#include "food_list.h"
#include "outline_overlay.h"
#include "picture_fit.h"
#include "platform/assets/food_asset_files.h"
#include "platform/assets/food_shape.h"
#include "platform/assets/png_picture.h"
#include "platform/assets/polygon.h"
#include "platform/assets/rgba_image.h"

namespace tt::foodgen {
namespace {

// Side of a square atlas cell in pixels; with the margin on both sides, a picture gets 128 - 2 * 2
// = 124.
constexpr int kCell = 128;
// Transparent pixels around each picture, so that filtering never bleeds into a neighbour.
constexpr int kMargin = 2;
// Fixes the atlas width at 8 * 128 = 1024 pixels; only the number of rows grows with the lists.
constexpr int kColumns = 8;
// The pieces must cover the outline almost entirely; slivers left out may cost a little.
constexpr double kMinCoverage = 0.97;

// `font` and `out` are required; an empty `icon` or `debugPng` means that output is not made.
struct Options {
  std::filesystem::path font, out, icon;
  std::filesystem::path debugPng;  // a folder for the outlines drawn over the atlas, for people to look at
};

// Returns the exit status 1, so a caller can report and leave in one statement.
int Fail(const std::string& line) {
  std::fprintf(stderr, "foodgen: %s\n", line.c_str());
  return 1;
}

// Each flag takes the next word as its value, so a flag standing last is refused. When a flag is
// repeated, the later value wins.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--font" || arg == "--out" || arg == "--icon") && i + 1 < argc) {
      (arg == "--font" ? options->font : arg == "--out" ? options->out : options->icon) = argv[++i];
    } else if (arg == "--debug-png" && i + 1 < argc) {
      options->debugPng = argv[++i];
    } else {
      *error = "unknown option " + std::string(arg);
      return false;
    }
  }
  if (options->font.empty() || options->out.empty()) {
    *error = "missing --font FILE or --out DIR";
    return false;
  }
  return true;
}

// Gives an array of [x, y] pairs, in the order of the polygon's vertices.
nlohmann::json PointsJson(const std::vector<Vec2>& points) {
  nlohmann::json out = nlohmann::json::array();
  for (Vec2 p : points)
    out.push_back({ShortDecimal(p.x), ShortDecimal(p.y)});
  return out;
}

// Writes beside the target and then renames over it, so a reader finds the old file or the
// complete new one, never half of it. The partial file sits in the same folder, which keeps the
// rename within one file system.
bool WriteText(const std::filesystem::path& path, const std::string& text, std::string* error) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, because buffered text may fail to reach the disk only at this point.
    out.close();
    if (!out) {
      *error = path.string() + ": write failed";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  if (ec) *error = path.string() + ": cannot replace the file";
  return !ec;
}

// Draws and checks every picture in memory before it touches the output folders, so a food that
// fails leaves the previous assets as they were. The first failure ends the run with status 1.
int Run(const Options& options) {
  std::string error;
  auto font = EmojiFont::Open(options.font, &error);
  if (!font) return Fail(error);

  const auto foods = FoodList();
  const auto hints = HintPictureList();
  const int cells = int(foods.size() + hints.size());
  // Rounds up to whole rows: 23 pictures give (23 + 7) / 8 = 3.
  const int rows = (cells + kColumns - 1) / kColumns;
  RgbaImage atlas(kColumns * kCell, rows * kCell);
  const FoodShapeOptions shapeOptions;
  nlohmann::json list = nlohmann::json::array();
  std::vector<std::pair<PictureRect, FoodShape>> drawn;

  for (std::size_t i = 0; i < foods.size(); ++i) {
    const FoodEntry& food = foods[i];
    // Puts the food's name and emoji before the reason, so the message tells which list entry to
    // change.
    auto fail = [&](const std::string& why) {
      return Fail(std::string(food.name) + " " + food.emoji + ": " + why);
    };
    auto glyph = font->Draw(food.emoji, &error);
    if (!glyph) return fail(error);
    const int side = kCell - 2 * kMargin;
    auto picture = FitToSquare(*glyph, side);
    if (!picture) return fail("nothing visible in the emoji");
    // The cell follows from the list position: entry 10 is in column 2 of row 1, so its cell
    // starts at (256, 128) and its picture, inside the margin, at (258, 130).
    const int cellX = int(i % kColumns) * kCell, cellY = int(i / kColumns) * kCell;
    const PictureRect rect{cellX + kMargin, cellY + kMargin, side, side};
    for (int y = 0; y < side; ++y)
      std::copy(picture->At(0, y), picture->At(0, y) + side * 4, atlas.At(rect.x, rect.y + y));

    // Traced from the fitted picture rather than from the atlas, so neighbours and margins cannot
    // affect the shape.
    auto shape = TraceFoodShape(picture->pixels.data(), side, side, shapeOptions, &error);
    if (!shape) return fail(error);
    // Adds up the pieces' signed areas, which must come out positive like the outline's. For an
    // outline of 10000 the pieces need at least 9700; a sum of 9600 stops the build with "only
    // 96%".
    double covered = 0;
    for (const auto& piece : shape->pieces) {
      if (!IsValidConvexPiece(piece, shapeOptions.pieces, &error)) return fail("bad convex piece: " + error);
      covered += SignedArea(piece);
    }
    const double area = SignedArea(shape->outline);
    if (covered < kMinCoverage * area)
      return fail("convex pieces cover only " + std::to_string(int(100 * covered / area)) +
                  "% of the outline");

    nlohmann::json pieces = nlohmann::json::array();
    for (const auto& piece : shape->pieces)
      pieces.push_back(PointsJson(piece));
    // "cell" is the full square with its margin, while "rect" and "size" describe only the picture
    // inside it. "index" is the list position, so reordering the foods changes both the indices
    // and the cells.
    list.push_back({{"index", i},
                    {"name", food.name},
                    {"emoji", food.emoji},
                    {"cell", {cellX, cellY, kCell, kCell}},
                    {"rect", {rect.x, rect.y, rect.w, rect.h}},
                    {"size", {rect.w, rect.h}},
                    {"outline", PointsJson(shape->outline)},
                    {"pieces", std::move(pieces)}});
    // The shape is moved only now, after its points were copied into the JSON; it is kept for the
    // outlines picture.
    drawn.push_back({rect, std::move(*shape)});
  }
  // The hint pictures take the cells after the foods; they are only drawn, never thrown.
  nlohmann::json pictures = nlohmann::json::array();
  for (std::size_t h = 0; h < hints.size(); ++h) {
    const FoodEntry& hint = hints[h];
    // Continues the foods' numbering: after 20 foods, the first hint gets position 20, which is
    // column 4 of row 2. Adding a food therefore shifts every hint.
    const std::size_t i = foods.size() + h;
    auto glyph = font->Draw(hint.emoji, &error);
    if (!glyph) return Fail(std::string(hint.name) + " " + hint.emoji + ": " + error);
    const int side = kCell - 2 * kMargin;
    auto picture = FitToSquare(*glyph, side);
    if (!picture) return Fail(std::string(hint.name) + ": nothing visible in the emoji");
    const PictureRect rect{int(i % kColumns) * kCell + kMargin, int(i / kColumns) * kCell + kMargin, side,
                           side};
    for (int y = 0; y < side; ++y)
      std::copy(picture->At(0, y), picture->At(0, y) + side * 4, atlas.At(rect.x, rect.y + y));
    // No outline or pieces are traced for a hint, so it is also absent from `drawn` and gets no
    // lines in the outlines picture.
    pictures.push_back(
        {{"name", hint.name}, {"emoji", hint.emoji}, {"rect", {rect.x, rect.y, rect.w, rect.h}}});
  }

  std::error_code ec;
  // A folder that already exists is not an error, so repeated builds can write into the same
  // place.
  std::filesystem::create_directories(options.out, ec);
  if (ec) return Fail(options.out.string() + ": cannot create the folder");
  // The asset folder holds only what the game opens; the outlines picture goes elsewhere.
  if (!WritePngPicture(options.out / kFoodAtlasFile, atlas, &error)) return Fail(error);
  if (!options.debugPng.empty()) {
    std::filesystem::create_directories(options.debugPng, ec);
    if (ec) return Fail(options.debugPng.string() + ": cannot create the folder");
    // The lines go onto a separate picture, so the atlas itself stays unmarked.
    RgbaImage debug = OverCheckerboard(atlas);
    for (const auto& [rect, shape] : drawn) {
      for (const auto& piece : shape.pieces)
        DrawPolygon(debug, rect, piece, {0, 90, 255});
      // Drawn after the pieces, so the outline stays visible where a piece shares its edge.
      DrawPolygon(debug, rect, shape.outline, {255, 0, 160});
    }
    if (!WritePngPicture(options.debugPng / kFoodOutlinesPngFile, debug, &error)) return Fail(error);
  }
  // Records the vertex distance the pieces were checked against above, so that a reader of the
  // file can use the same limit.
  const nlohmann::json doc = {
      {"format", 1},
      {"atlas",
       {{"file", kFoodAtlasFile}, {"width", atlas.width}, {"height", atlas.height}, {"cell", kCell}}},
      {"minVertexDistance", shapeOptions.pieces.minVertexDistance},
      {"foods", std::move(list)},
      {"pictures", std::move(pictures)}};
  // Written after the atlas it refers to, so a failed atlas write leaves the old description in
  // place.
  if (!WriteText(options.out / kFoodsJsonFile, doc.dump(1) + "\n", &error)) return Fail(error);
  if (!options.icon.empty()) {
    auto icon = DrawAppIcon(*font, &error);
    if (!icon || !WritePngPicture(options.icon, *icon, &error))
      return Fail("the icon: " + error);
  }
  return 0;
}

}  // namespace
}  // namespace tt::foodgen

int main(int argc, char** argv) {
  tt::foodgen::Options options;
  std::string error;
  // Bad arguments end with the same status 1 as a failed build, but with the usage added to the
  // message.
  if (!tt::foodgen::ParseOptions(argc, argv, &options, &error))
    return tt::foodgen::Fail(error +
                             " (usage: foodgen --font FILE --out DIR [--debug-png DIR] [--icon FILE.png])");
  return tt::foodgen::Run(options);
}
