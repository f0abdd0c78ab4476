/*
 * Checks how Texture2DotColor resizes textures with its three filter modes, flips rows of colours
 * and turns textures or sprites into colour lists. Small textures are built from known pixels, so
 * each expected colour can be worked out by hand from the source coordinates. Pixel lists run row
 * by row, which the index checks depend on. Null pictures give an empty result instead of an
 * error.
 */
#include "framework/core/helpers/Texture2DotColor.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using Tamlib::ImageFilterMode;
using Tamlib::Texture2DotColor;

Texture2D textureOf(int width, int height, const std::vector<Color32>& pixels) {
  Texture2D texture(width, height, engine::TextureFormat::RGBA32, false);
  texture.setPixels32(pixels);
  return texture;
}

// A 4 x 4 texture whose pixel (x, y) has red = 10 x and green = 10 y.
Texture2D gradient4x4() {
  std::vector<Color32> pixels;
  // Rows form the outer loop, so pixel (x, y) lands at index 4y + x.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      pixels.push_back({static_cast<unsigned char>(10 * x), static_cast<unsigned char>(10 * y), 0,
                        255});
    }
  }
  return textureOf(4, 4, pixels);
}

TEST(Texture2DotColorTest, NearestRoundsSourceCoordinatesHalfToEven) {
  const Color32 a{255, 0, 0, 255}, b{0, 0, 255, 255};
  // Destination columns 0 to 3 map to source 0, 0.5, 1 and 1.5. Half to even makes these 0, 0, 1
  // and 2, and 2 is held at the last column, giving a, a, b, b. Rounding halves up would give a,
  // b, b, b.
  Texture2D wide = Texture2DotColor::ResizeTexture(textureOf(2, 1, {a, b}), {4.0f, 1.0f},
                                                   ImageFilterMode::Nearest);
  EXPECT_EQ(wide.width(), 4);
  EXPECT_EQ(wide.format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(wide.getPixels32(), (std::vector<Color32>{a, a, b, b}));

  Texture2D narrow = Texture2DotColor::ResizeTexture(gradient4x4(), {2.0f, 2.0f},
                                                     ImageFilterMode::Nearest);
  // Destination (1, 1) reads source (2, 2).
  EXPECT_EQ(narrow.getPixels32()[3], (Color32{20, 20, 0, 255}));
}

TEST(Texture2DotColorTest, AverageBoxesAreCutAtTheEdges) {
  // The expected colours fit boxes over source columns 2x - 1 to 2x, and rows likewise. Pixel 3
  // averages reds 10, 20, 10 and 20 to 15. Cells outside the picture are left out of the average,
  // not counted as black, so alpha stays 255 at the corner.
  Texture2D small = Texture2DotColor::ResizeTexture(gradient4x4(), {2.0f, 2.0f},
                                                    ImageFilterMode::Average);
  std::vector<Color32> pixels = small.getPixels32();
  EXPECT_EQ(pixels[0], (Color32{0, 0, 0, 255}));     // source (0, 0) alone
  EXPECT_EQ(pixels[3], (Color32{15, 15, 0, 255}));   // columns 1-2 of rows 1-2
  EXPECT_EQ(pixels[1], (Color32{15, 0, 0, 255}));    // columns 1-2 of row 0
}

TEST(Texture2DotColorTest, BilinearBlendsNeighboursAndClampsPastTheLastColumn) {
  const Color32 a{0, 0, 0, 255}, b{200, 100, 0, 255};
  // Column 0.5 lies midway, so it gives (0 + 200) / 2 = 100 red and (0 + 100) / 2 = 50 green. At
  // 1.5 both neighbours are b after clamping, so the blend is b itself.
  Texture2D wide = Texture2DotColor::ResizeTexture(textureOf(2, 1, {a, b}), {4.0f, 1.0f},
                                                   ImageFilterMode::Biliner);
  // Source columns 0, 0.5, 1 and 1.5 (whose right neighbour is past the edge).
  EXPECT_EQ(wide.getPixels32(), (std::vector<Color32>{a, {100, 50, 0, 255}, b, b}));
}

TEST(Texture2DotColorTest, FlipReversesRowsAndConversionCanFlip) {
  std::vector<Color> rows = {Color::red(), Color::red(), Color::green(), Color::green(),
                             Color::blue(), Color::blue()};
  EXPECT_EQ(Texture2DotColor::FlipVerticalTexColor(rows, 2, 3),
            (std::vector<Color>{Color::blue(), Color::blue(), Color::green(), Color::green(),
                                Color::red(), Color::red()}));
  // A 2 x 4 picture needs eight colours and the list holds six, so the mismatch is refused before
  // any rows are swapped.
  EXPECT_THROW(Texture2DotColor::FlipVerticalTexColor(rows, 2, 4), std::invalid_argument);

  Texture2D texture = textureOf(1, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}});
  auto dots = Texture2DotColor::ConvertTexture2Dots(&texture, 1, 2, ImageFilterMode::Nearest, true);
  // This must be an ASSERT: after a failed EXPECT the test would go on to dereference an empty
  // result.
  ASSERT_TRUE(dots);
  EXPECT_EQ(*dots, (std::vector<Color>{Color::green(), Color::red()}));
}

TEST(Texture2DotColorTest, SpritesUseTheirWholeTexture) {
  auto texture = std::make_shared<Texture2D>(textureOf(2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}}));
  // The sprite's rectangle covers just the right-hand, blue pixel. Getting red as well shows that
  // the conversion reads the whole texture and ignores the rectangle.
  auto sprite = engine::Sprite::create(texture, {1.0f, 0.0f, 1.0f, 1.0f}, {0.5f, 0.5f});
  auto dots = Texture2DotColor::ConvertTexture2Dots(sprite.get(), 2, 1, ImageFilterMode::Nearest, false);
  ASSERT_TRUE(dots);
  EXPECT_EQ(*dots, (std::vector<Color>{Color::red(), Color::blue()}));
}

TEST(Texture2DotColorTest, MissingPicturesGiveNoneAndAMissingTextureIsLogged) {
  engine::LogCapture log;
  // The cast picks the sprite overload, since a bare nullptr would fit both pointer types.
  EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(static_cast<const engine::Sprite*>(nullptr), 2, 2,
                                                     ImageFilterMode::Average, false));
  // Checked before the texture call, because that call does log.
  EXPECT_EQ(log.entries().size(), 0u);
  EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(static_cast<const Texture2D*>(nullptr), 2, 2,
                                                     ImageFilterMode::Average, false));
  EXPECT_TRUE(log.contains(engine::LogType::Log, "texture2D is null"));
}

}  // namespace
