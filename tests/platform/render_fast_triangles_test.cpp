// Turned, tinted, faded, clipped and upright textured triangles written by our own loop must leave every
// byte of the picture as SDL's software renderer leaves it: kept pictures are drawn by SDL and the live
// frame by us, so a single rounding apart would show as a seam when a piece comes to rest.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/render/sdl_fast_triangles.h"

namespace tt {
namespace {

constexpr int kWidth = 173, kHeight = 131;  // odd sizes, so that no edge falls on a round number

// A software renderer drawing into a picture of its own, with the test texture uploaded.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;

  Canvas(const RgbaImage& background, const RgbaImage& image) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kHeight; ++y)
      std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, background.At(0, y),
                  kWidth * 4);
    renderer = SDL_CreateSoftwareRenderer(surface);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                image.height);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  }
  ~Canvas() {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

RgbaImage Noise(int w, int h, std::uint32_t seed, bool withClearAndSolid) {
  std::mt19937 rng(seed);
  RgbaImage img(w, h);
  for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
    for (int c = 0; c < 3; ++c)
      img.pixels[i + c] = static_cast<std::uint8_t>(rng() & 255);
    const std::uint32_t pick = rng() % 4;
    // A food picture is mostly clear or solid, with soft edges between.
    img.pixels[i + 3] = withClearAndSolid && pick == 0   ? 0
                        : withClearAndSolid && pick == 1 ? 255
                                                         : static_cast<std::uint8_t>(rng() & 255);
  }
  return img;
}

struct Shape {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

SDL_Vertex Corner(float x, float y, SDL_Color c, float u, float v) {
  return SDL_Vertex{{x, y}, c, {u, v}};
}

// A quad turned by `degrees` about (cx, cy), showing the texture rectangle [u0,u1] x [v0,v1].
void AddQuad(Shape& s, float cx, float cy, float halfW, float halfH, float degrees, SDL_Color c, float u0 = 0,
             float v0 = 0, float u1 = 1, float v1 = 1) {
  const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  auto at = [&](float dx, float dy, float u, float v) {
    return Corner(cx + dx * cs - dy * sn, cy + dx * sn + dy * cs, c, u, v);
  };
  const int base = static_cast<int>(s.vertices.size());
  s.vertices.push_back(at(-halfW, -halfH, u0, v0));
  s.vertices.push_back(at(halfW, -halfH, u1, v0));
  s.vertices.push_back(at(halfW, halfH, u1, v1));
  s.vertices.push_back(at(-halfW, halfH, u0, v1));
  for (int i : {0, 1, 2, 0, 2, 3})
    s.indices.push_back(base + i);
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// An upright rectangle from its bottom-left corner round, as a backdrop layer is made: SDL does not
// take these two triangles for a rectangle, so each is drawn as a triangle.
void AddUpright(Shape& s, float x0, float y0, float x1, float y1, SDL_Color c, float u0 = 0, float v0 = 0,
                float u1 = 1, float v1 = 1) {
  const int base = static_cast<int>(s.vertices.size());
  s.vertices.push_back(Corner(x0, y1, c, u0, v1));
  s.vertices.push_back(Corner(x1, y1, c, u1, v1));
  s.vertices.push_back(Corner(x1, y0, c, u1, v0));
  s.vertices.push_back(Corner(x0, y0, c, u0, v0));
  for (int i : {0, 1, 2, 0, 2, 3})
    s.indices.push_back(base + i);
}

struct Case {
  std::string name;
  SDL_BlendMode blend;
  Shape shape;
  bool textured = true;  // else filled with the corners' colours, blended as the renderer draws
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  auto add = [&](std::string name, SDL_BlendMode blend, auto build) {
    Case c{std::move(name), blend, {}};
    build(c.shape);
    cases.push_back(std::move(c));
  };
  for (SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
    const std::string m = blend == SDL_BLENDMODE_BLEND ? "blended " : "copied ";
    add(m + "turned pieces", blend, [](Shape& s) {
      for (int i = 0; i < 12; ++i)
        AddQuad(s, 20.3f + 13.1f * static_cast<float>(i), 40.7f + 5.5f * static_cast<float>(i), 18.2f, 14.6f,
                7.3f * static_cast<float>(i) + 0.41f, kWhite, 0.1f, 0.2f, 0.6f, 0.9f);
    });
    add(m + "tinted and faded", blend, [](Shape& s) {
      AddQuad(s, 60, 60, 40, 35, 33, SDL_Color{200, 120, 40, 255});
      AddQuad(s, 90, 70, 30, 30, -71, SDL_Color{255, 255, 255, 128});
      AddQuad(s, 100, 50, 25, 45, 151, SDL_Color{10, 250, 90, 3});
    });
    add(m + "upright and turned mixed", blend, [](Shape& s) {
      AddQuad(s, 40, 40, 20, 20, 0, kWhite);
      AddQuad(s, 50, 50, 20, 20, 12, kWhite);
      AddQuad(s, 80.5f, 60.25f, 20, 10, 0, SDL_Color{255, 255, 255, 90});
      AddQuad(s, 100, 80, 30, 12, -5, kWhite);
    });
    add(m + "cut by every edge of the picture", blend, [](Shape& s) {
      AddQuad(s, -3, 60, 30, 20, 25, kWhite);
      AddQuad(s, kWidth + 4.5f, 60, 30, 20, -40, kWhite);
      AddQuad(s, 80, -7, 25, 25, 60, kWhite);
      AddQuad(s, 80, kHeight + 2.2f, 25, 25, 100, kWhite);
      AddQuad(s, 0, 0, 50, 50, 45, kWhite);
      AddQuad(s, 400, 400, 20, 20, 30, kWhite);  // wholly outside
    });
    add(m + "slivers, specks and both windings", blend, [](Shape& s) {
      s.vertices = {Corner(10, 10, kWhite, 0, 0),
                    Corner(150, 12, kWhite, 1, 0.01f),
                    Corner(11, 11.9f, kWhite, 0, 1),
                    Corner(40.2f, 80.7f, kWhite, 0.2f, 0.3f),
                    Corner(40.9f, 81.1f, kWhite, 0.3f, 0.3f),
                    Corner(41.4f, 80.2f, kWhite, 0.3f, 0.4f),
                    Corner(60, 20, kWhite, 1, 1),
                    Corner(90, 100, kWhite, 0, 1),
                    Corner(120, 30, kWhite, 1, 0)};
      s.indices = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 7, 6, 2, 1, 0};
    });
    add(m + "whole texture to its far edges", blend, [](Shape& s) {
      AddQuad(s, 86, 65, 80, 60, 1, kWhite);
      AddQuad(s, 86, 65, 7, 7, 89.5f, kWhite);
    });
    add(m + "upright layers, stretched and cut", blend, [](Shape& s) {
      AddUpright(s, -40.5f, -20, kWidth + 60.2f, kHeight + 33, kWhite, 0, 0, 0.06f, 1);  // a sky: few texels
      AddUpright(s, -300, 40.7f, 400, 190, kWhite, 0.1f, 0.2f, 0.9f, 0.8f);              // a hill
      AddUpright(s, 20.3f, 10.6f, 140.9f, 70.2f, SDL_Color{255, 255, 255, 150}, 0.5f, 0, 1, 0.5f);
      AddUpright(s, 60, 80, 61, 120, SDL_Color{90, 200, 255, 255});  // a line one pixel wide
    });
    add(m + "colours differing by corner", blend, [](Shape& s) {
      s.vertices = {Corner(10, 10, SDL_Color{255, 0, 0, 255}, 0, 0), Corner(150, 30, kWhite, 1, 0),
                    Corner(60, 120, SDL_Color{0, 0, 255, 100}, 0.5f, 1)};
      s.indices = {0, 1, 2};
    });
  }
  // Shapes without a texture: a card's rounded corner fan, a shadow, a slanted line, cut by the edge.
  for (SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
    const std::string m = blend == SDL_BLENDMODE_BLEND ? "blended " : "written ";
    add(m + "filled shapes", blend, [](Shape& s) {
      const SDL_Color cream{250, 245, 230, 255}, shade{40, 60, 50, 70}, line{220, 80, 80, 200};
      const int centre = 0;
      s.vertices.push_back(Corner(60.3f, 50.6f, cream, 0, 0));
      for (int i = 0; i <= 12; ++i) {
        const float a = 0.13f * static_cast<float>(i);
        s.vertices.push_back(Corner(60.3f + 40 * std::cos(a), 50.6f + 35 * std::sin(a), cream, 0, 0));
        if (i > 0)
          for (int k : {centre, i, i + 1})
            s.indices.push_back(k);
      }
      AddQuad(s, 100, 90, 50, 12, 8, shade);
      AddQuad(s, 20, 120, 60, 1.5f, -30, line);
      AddQuad(s, 150, 20, 30, 30, 45, SDL_Color{10, 200, 100, 0});
      AddUpright(s, 5, 5, 40, 30, shade);  // an upright rectangle: SDL fills it as a rectangle
      // A soft edge: a ring of triangles from the card's colour to clear, and a triangle of three.
      const int ring = static_cast<int>(s.vertices.size());
      for (int i = 0; i < 8; ++i) {
        const float a = 0.785f * static_cast<float>(i), cs = std::cos(a), sn = std::sin(a);
        s.vertices.push_back(Corner(120 + 30 * cs, 70 + 25 * sn, SDL_Color{250, 245, 230, 230}, 0, 0));
        s.vertices.push_back(Corner(120 + 33.5f * cs, 70 + 28.5f * sn, SDL_Color{250, 245, 230, 0}, 0, 0));
      }
      for (int i = 0; i < 8; ++i) {
        const int in = ring + 2 * i, out = in + 1, nextIn = ring + 2 * ((i + 1) % 8), nextOut = nextIn + 1;
        for (int k : {in, out, nextOut, in, nextOut, nextIn})
          s.indices.push_back(k);
      }
      const int three = static_cast<int>(s.vertices.size());
      s.vertices.push_back(Corner(-10, 100, SDL_Color{255, 0, 0, 255}, 0, 0));
      s.vertices.push_back(Corner(90, 125.5f, SDL_Color{0, 255, 0, 128}, 0, 0));
      s.vertices.push_back(Corner(40.3f, 140, SDL_Color{0, 0, 255, 10}, 0, 0));
      for (int k : {three, three + 1, three + 2})
        s.indices.push_back(k);
    });
    cases.back().textured = false;
    // An upright rectangle SDL takes for one, then triangles that see through: SDL fills the
    // rectangle blended, and the triangles after it in the same call blend too, in either mode.
    add(m + "rectangle then see-through triangles", blend, [](Shape& s) {
      AddQuad(s, 40, 40, 25, 20, 0, SDL_Color{200, 30, 40, 160});
      AddQuad(s, 90, 60, 30, 25, 20, SDL_Color{20, 200, 90, 120});
      AddQuad(s, 120, 90, 20, 20, 0, SDL_Color{250, 245, 230, 255});
      AddQuad(s, 60, 100, 40, 10, -35, SDL_Color{40, 60, 50, 70});
    });
    cases.back().textured = false;
  }
  add("random pieces", SDL_BLENDMODE_BLEND, [](Shape& s) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-30, kWidth + 30), y(-30, kHeight + 30), size(0.3f, 40),
        turn(-180, 180), uv(0, 1);
    for (int i = 0; i < 300; ++i) {
      const float u0 = uv(rng), u1 = uv(rng), v0 = uv(rng), v1 = uv(rng);
      const auto byte = [&] { return static_cast<Uint8>(rng() % 3 == 0 ? rng() & 255 : 255); };
      AddQuad(s, x(rng), y(rng), size(rng), size(rng), rng() % 5 == 0 ? 0 : turn(rng),
              SDL_Color{byte(), byte(), byte(), byte()}, std::min(u0, u1), std::min(v0, v1), std::max(u0, u1),
              std::max(v0, v1));
    }
  });
  return cases;
}

class FastTriangles : public ::testing::TestWithParam<Case> {};

TEST_P(FastTriangles, LeaveThePictureAsSdlDoes) {
  if (!CopiesSdl(RunningSdl())) GTEST_SKIP() << "another SDL than the one copied: SDL draws everything";
  const Case& c = GetParam();
  const RgbaImage background = Noise(kWidth, kHeight, 11, false);
  const RgbaImage image = Noise(37, 29, 5, true);
  // Ours twice: on one thread, and in bands on three more (so that triangles cross band edges).
  Canvas bySdl(background, image), byUs(background, image), inBands(background, image);
  for (Canvas* canvas : {&bySdl, &byUs, &inBands}) {
    SDL_SetTextureBlendMode(canvas->texture, c.blend);
    SDL_SetRenderDrawBlendMode(canvas->renderer, c.blend);
  }
  const int vertexCount = static_cast<int>(c.shape.vertices.size());
  const int indexCount = static_cast<int>(c.shape.indices.size());
  SDL_RenderGeometry(bySdl.renderer, c.textured ? bySdl.texture : nullptr, c.shape.vertices.data(),
                     vertexCount, c.shape.indices.data(), indexCount);
  BandWorkers workers(3);
  for (Canvas* canvas : {&byUs, &inBands}) {
    const bool banded = canvas == &inBands;
    FastTriangleScratch scratch(banded ? workers.Threads() : 1);
    DrawTrianglesLikeSdl(canvas->renderer, canvas->surface, c.textured ? canvas->texture : nullptr,
                         c.textured ? &image : nullptr, c.blend, c.shape.vertices.data(), vertexCount,
                         c.shape.indices.data(), indexCount, scratch, banded ? &workers : nullptr);
  }
  for (Canvas* canvas : {&bySdl, &byUs, &inBands})
    SDL_RenderFlush(canvas->renderer);

  int drawn = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      drawn += std::memcmp(
                   static_cast<const std::uint8_t*>(bySdl.surface->pixels) + y * bySdl.surface->pitch + x * 4,
                   background.At(x, y), 4) != 0
                   ? 1
                   : 0;
  // The case drew something: a picture left as it was would pass for the wrong reason.
  EXPECT_GT(drawn, 20);
  for (const Canvas* ours : {&byUs, &inBands}) {
    int differing = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const auto* a =
            static_cast<const std::uint8_t*>(bySdl.surface->pixels) + y * bySdl.surface->pitch + x * 4;
        const auto* b =
            static_cast<const std::uint8_t*>(ours->surface->pixels) + y * ours->surface->pitch + x * 4;
        if (std::memcmp(a, b, 4) == 0) continue;
        if (differing++ == 0)
          first = "(" + std::to_string(x) + "," + std::to_string(y) + "): SDL " + std::to_string(a[0]) + "," +
                  std::to_string(a[1]) + "," + std::to_string(a[2]) + "," + std::to_string(a[3]) + ", ours " +
                  std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) + "," +
                  std::to_string(b[3]);
      }
    EXPECT_EQ(differing, 0) << (ours == &inBands ? "in bands" : "on one thread") << ", first at " << first;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FastTriangles, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string n;
                           for (char ch : info.param.name)
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// A texture whose texel columns can be read back from a drawn pixel: red holds a third of the column,
// green the rest.
RgbaImage ColumnRamp(int width) {
  RgbaImage ramp(width, 4);
  for (int y = 0; y < ramp.height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = ramp.At(x, y);
      p[0] = static_cast<std::uint8_t>(x / 3);
      p[1] = static_cast<std::uint8_t>(x % 3);
      p[2] = 0;
      p[3] = 255;
    }
  return ramp;
}

// A hill of the backdrop, zoomed to some million pixels: its corners and triangles.
constexpr float kHillX0 = -1319, kHillX1 = 2399, kHillY0 = -1905, kHillY1 = 883;
const std::vector<SDL_Vertex> kHill = {
    Corner(kHillX0, kHillY1, kWhite, 0, 1), Corner(kHillX1, kHillY1, kWhite, 1, 1),
    Corner(kHillX1, kHillY0, kWhite, 1, 0), Corner(kHillX0, kHillY0, kWhite, 0, 0)};
const std::vector<int> kHillIndices = {0, 1, 2, 0, 2, 3};

// The hill is an upright rectangle in two triangles that SDL's rectangle test does not catch, so each
// is drawn as a triangle. SDL's 32-bit product of a texel coordinate and the area wraps there and
// shifts the texture; ours stays where it belongs.
TEST(FastTriangles, KeepAHugeTrianglesTextureInPlace) {
  if (!CopiesSdl(RunningSdl())) GTEST_SKIP() << "another SDL than the one copied: SDL draws everything";
  constexpr int kTexWidth = 768;
  const RgbaImage ramp = ColumnRamp(kTexWidth);
  const RgbaImage background = Noise(kWidth, kHeight, 3, false);
  Canvas canvas(background, ramp);
  SDL_SetTextureBlendMode(canvas.texture, SDL_BLENDMODE_NONE);
  const float x0 = kHillX0, x1 = kHillX1;
  FastTriangleScratch scratch;
  DrawTrianglesLikeSdl(canvas.renderer, canvas.surface, canvas.texture, &ramp, SDL_BLENDMODE_NONE,
                       kHill.data(), 4, kHillIndices.data(), 6, scratch);
  SDL_RenderFlush(canvas.renderer);
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const auto* p =
          static_cast<const std::uint8_t*>(canvas.surface->pixels) + y * canvas.surface->pitch + x * 4;
      const int texel = p[0] * 3 + p[1];
      const double expected = (x + 0.5 - x0) / (x1 - x0) * (kTexWidth - 1);
      wrong += std::abs(texel - expected) > 1.5 ? 1 : 0;
    }
  EXPECT_EQ(wrong, 0) << "of " << kWidth * kHeight << " pixels, at the wrong texel";
}

// On any other SDL the whole call is SDL's own: the zoomed hill, where the two drawings part, comes out
// as SDL draws it, byte for byte; on the copied SDL the same call is ours and differs.
TEST(FastTriangles, OnAnotherSdlThePictureIsSdlsOwn) {
  if (!CopiesSdl(RunningSdl())) GTEST_SKIP() << "another SDL than the one copied: SDL draws everything";
  const RgbaImage ramp = ColumnRamp(768);
  const RgbaImage background = Noise(kWidth, kHeight, 3, false);
  auto draw = [&](std::optional<SDL_version> reported) {
    Canvas canvas(background, ramp);
    SDL_SetTextureBlendMode(canvas.texture, SDL_BLENDMODE_NONE);
    if (reported) {
      FastTriangleScratch scratch(1, *reported);
      DrawTrianglesLikeSdl(canvas.renderer, canvas.surface, canvas.texture, &ramp, SDL_BLENDMODE_NONE,
                           kHill.data(), 4, kHillIndices.data(), 6, scratch);
    } else {
      SDL_RenderGeometry(canvas.renderer, canvas.texture, kHill.data(), 4, kHillIndices.data(), 6);
    }
    SDL_RenderFlush(canvas.renderer);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kHeight; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(canvas.surface->pixels) + y * canvas.surface->pitch;
      bytes.insert(bytes.end(), row, row + kWidth * 4);
    }
    return bytes;
  };
  const std::vector<std::uint8_t> sdls = draw(std::nullopt);
  EXPECT_NE(draw(kCopiedSdl), sdls) << "the case must tell the two drawings apart";
  for (const SDL_version other : {SDL_version{2, 28, 0}, SDL_version{2, 26, 4}, SDL_version{2, 24, 2}}) {
    SCOPED_TRACE(std::to_string(other.major) + "." + std::to_string(other.minor) + "." +
                 std::to_string(other.patch));
    EXPECT_EQ(draw(other), sdls);
  }
}

}  // namespace
}  // namespace tt
