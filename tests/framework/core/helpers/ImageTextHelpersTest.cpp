/*
 * Covers helpers that work on UI components: reading an image's texture into a list of colours,
 * greying an image through a material, and measuring text. Each test opens its own RuntimeScope
 * before it creates a component, then compares the result with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/helpers/CanvasHelper.h"
#include "framework/core/helpers/Texture2DotColor.h"

namespace Tamlib {
namespace {

using engine::Color;
using engine::Vector2;

TEST(ImageTextHelpersTest, ImageDotsComeFromItsSpriteTexture) {
  engine::RuntimeScope scope;
  engine::LogCapture log;
  // The cast gives the null a type, so that the overload for images is chosen.
  EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(static_cast<const engine::Image*>(nullptr), 1, 1,
                                                     ImageFilterMode::Nearest, false));
  EXPECT_TRUE(log.contains(engine::LogType::Log, "image is null"));
  auto* image = engine::GameObject::create("Image")->addComponent<engine::Image>();
  EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(image, 1, 1, ImageFilterMode::Nearest, false));
  auto texture = std::make_shared<engine::Texture2D>(1, 2);
  texture->setPixel(0, 0, Color::red());
  texture->setPixel(0, 1, Color::blue());
  image->setSprite(engine::Sprite::create(texture, {0.0f, 0.0f, 1.0f, 1.0f}, {0.5f, 0.5f}));
  // The sprite covers just the lower pixel, yet both colours come back, so the whole texture is
  // read. With the last argument true the upper row comes first: blue from y = 1, then red from y
  // = 0.
  auto dots = Texture2DotColor::ConvertTexture2Dots(image, 1, 2, ImageFilterMode::Nearest, true);
  ASSERT_TRUE(dots);
  EXPECT_EQ(*dots, (std::vector<Color>{Color::blue(), Color::red()}));
}

TEST(ImageTextHelpersTest, GrayScaleGivesEachCallItsOwnMaterial) {
  engine::RuntimeScope scope;
  auto* image = engine::GameObject::create("Image")->addComponent<engine::Image>();
  CanvasHelper::setGrayScale(*image, 1.0f);
  // Holding the first material keeps it alive, so the second cannot reuse its address and the
  // inequality below means something.
  std::shared_ptr<engine::Material> first = image->material();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->shaderName(), "Tamlib/UIGrayScale");
  EXPECT_EQ(first->getFloat("_GrayScaleAmount"), 1.0f);
  CanvasHelper::setGrayScale(*image, 0.25f);
  EXPECT_NE(image->material(), first);
  EXPECT_EQ(first->getFloat("_GrayScaleAmount"), 1.0f);
  EXPECT_EQ(image->material()->getFloat("_GrayScaleAmount"), 0.25f);
}

TEST(ImageTextHelpersTest, TextPreferredSizeIsCappedByTheRectangleAndAddsTheMargin) {
  engine::RuntimeScope scope;
  auto* text = engine::GameObject::create("Label")->addComponent<engine::Text>();
  text->setFontSize(20);  // 10 a glyph, 20 a line
  text->rectTransform()->setSizeDelta({60.0f, 30.0f});
  struct Case {
    const char* str;
    Vector2 expected;
  };
  // On both axes the result is the smaller of the text's size and the rectangle's, plus the
  // margin. For "abc" that is 3 * 10 + 5 = 35 wide and 20 + 2 = 22 high; the margin's third number
  // plays no part.
  const Case cases[] = {
      {"abc", {5.0f + 30.0f, 2.0f + 20.0f}},
      {"abcdef gh", {5.0f + 60.0f, 2.0f + 30.0f}},  // wraps to two lines, 40 high, capped at 30
      {"", {5.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.str);
    EXPECT_EQ(CanvasHelper::getTextPreferredSize(*text, c.str, {5.0f, 2.0f, 99.0f}), c.expected);
  }
}

}  // namespace
}  // namespace Tamlib
