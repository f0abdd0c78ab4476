/*
 * Checks the conversion between hex text and colours in both directions, including text that has
 * to be refused. The tests are plain calls on literals.
 */
#include "framework/core/helpers/GraphicHelper.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using Tamlib::GraphicHelper;

TEST(GraphicHelperTest, HexTextBecomesAnOpaqueColour) {
  struct Case {
    const char* hex;
    Color expected;
  };
  // The text is read as one number whose lowest byte is blue, so 7F alone is blue 127 and extra
  // leading zeros change nothing.
  const Case cases[] = {
      {"FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
      {"ff8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
      {"0x0000FF", {0.0f, 0.0f, 1.0f, 1.0f}},
      {"7F", {0.0f, 0.0f, 127.0f / 255.0f, 1.0f}},
      {"FFFFFFFF", {1.0f, 1.0f, 1.0f, 1.0f}},  // the top byte is ignored
      {"00000000FF", {0.0f, 0.0f, 1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GraphicHelper::hexToColor(c.hex), c.expected) << c.hex;
  }
}

TEST(GraphicHelperTest, TextThatIsNotHexRaises) {
  // The leading space and the sign are refused too, although parsers such as strtoul accept both.
  for (const char* bad : {"#FF8000", "", "0x", "12G4", " FF", "-1"}) {
    EXPECT_THROW(GraphicHelper::hexToColor(bad), std::invalid_argument) << '"' << bad << '"';
  }
  // Well-formed hex that needs more than 32 bits raises a different exception from malformed text.
  EXPECT_THROW(GraphicHelper::hexToColor("1FFFFFFFF"), std::out_of_range);
}

TEST(GraphicHelperTest, ColourToHexTruncatesAndIgnoresAlpha) {
  EXPECT_EQ(GraphicHelper::colorToHex({1.0f, 0.5f, 0.0f, 0.3f}), "FF7F00");
  EXPECT_EQ(GraphicHelper::colorToHex(Color::white()), "FFFFFF");
  // Channels are cut and not rounded: 0.999 * 255 = 254.7 gives FE, 0.0039 * 255 = 0.99 gives 00
  // and 0.004 * 255 = 1.02 gives 01.
  EXPECT_EQ(GraphicHelper::colorToHex({0.999f, 0.0039f, 0.004f, 1.0f}), "FE0001");
  EXPECT_EQ(GraphicHelper::colorToHex(GraphicHelper::hexToColor("12AB9C")), "12AB9C");
}

}  // namespace
