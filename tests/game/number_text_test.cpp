// Numbers as the player sees them.
#include "core/number_text.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(NumberText, GeneralFormatWithSevenSignificantDigitsAndNoTrailingZeros) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},  // a counter multiplied through zero must not show a sign
      {3.5f, "3.5"},
      {12.35f, "12.35"},  // stored as 12.3500004: the float's noise never shows
      {20.0f, "20"},
      {-1.0f, "-1"},
      {0.1f + 0.2f, "0.3"},
      {2.999f, "2.999"},
      {1.0f / 3.0f, "0.3333333"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568e+07"},  // beyond seven digits the general format switches to an exponent
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

}  // namespace
}  // namespace tt
