// The font's flat table of characters at pixel sizes: every entry found again with its own value, across
// the growth of the table, and nothing found that was never added.
#include <gtest/gtest.h>

#include "platform/render/glyph_table.h"

namespace tt {
namespace {

std::uint64_t Key(std::uint32_t code, int px) {
  return (static_cast<std::uint64_t>(px) << 32) | code;
}

TEST(GlyphTable, FindsWhatWasAddedThroughGrowthAndNothingElse) {
  GlyphTable<float> table(16);
  // Codes and sizes of every kind, many more than the first capacity: the table grows several times.
  for (int px = 4; px <= 256; px += 12)
    for (std::uint32_t code = 32; code < 32 + 300; code += 3)
      table.Insert(Key(code, px), static_cast<float>(code) + static_cast<float>(px) / 1000);
  ASSERT_EQ(table.size(), 22u * 100u);
  for (int px = 4; px <= 256; px += 12)
    for (std::uint32_t code = 32; code < 32 + 300; ++code) {
      const float* v = table.Find(Key(code, px));
      if ((code - 32) % 3 == 0) {
        ASSERT_NE(v, nullptr) << code << " at " << px;
        EXPECT_EQ(*v, static_cast<float>(code) + static_cast<float>(px) / 1000);
      } else {
        EXPECT_EQ(v, nullptr) << code << " at " << px << " was never added";
      }
    }
  EXPECT_EQ(table.Find(Key(33, 5)), nullptr) << "a size never used";
}

}  // namespace
}  // namespace tt
