/*
 * Checks texture pixel storage, PNG encoding and loading, conversion between RGB and HSV, and the
 * named properties of a material. Textures keep the bottom row first while PNG files keep the top
 * row first, so the PNG tests look at both the raw decoded bytes and a full round trip. The colour
 * tests convert each sample there and back within a small tolerance.
 */
#include "engine/ui/Texture2D.h"

#include <png.h>
#include <gtest/gtest.h>

#include "engine/ui/ColorSpace.h"
#include "engine/ui/Material.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;

TEST(Texture2DTest, PixelsRunRowByRowFromBottomLeftAndClampAtEdges) {
  Texture2D texture(2, 2, TextureFormat::RGBA32, false);
  std::vector<Color> colors = {Color::red(), Color::green(), Color::blue(), Color::white()};
  texture.setPixels(colors);
  EXPECT_TRUE(texture.hasPendingChanges());
  texture.apply();
  EXPECT_FALSE(texture.hasPendingChanges());

  // A pixel's index is y * width + x: (1, 0) is entry 1 and (0, 1) is entry 2.
  EXPECT_EQ(texture.getPixel(1, 0), Color::green());
  EXPECT_EQ(texture.getPixel(0, 1), Color::blue());
  EXPECT_EQ(texture.getPixel(5, -3), Color::green());  // clamped to (1, 0)
  EXPECT_EQ(texture.getPixels(), colors);
}

TEST(Texture2DTest, ChannelsAreStoredAsRoundedBytesAndFormatDropsMissingChannels) {
  Texture2D rgba(1, 1, TextureFormat::RGBA32);
  rgba.setPixel(0, 0, Color(0.5f, 1.5f, -0.2f, 0.3f));
  // 0.5 * 255 = 127.5 rounds up to 128 and 0.3 * 255 = 76.5 to 77, while 1.5 and -0.2 are clamped
  // to the ends of the range.
  EXPECT_EQ(rgba.getPixels32()[0], (Color32{128, 255, 0, 77}));

  Texture2D rgb(1, 1, TextureFormat::RGB24);
  rgb.setPixel(0, 0, Color(0.2f, 0.4f, 0.6f, 0.0f));
  // RGB24 has no alpha channel, so the 0 given is lost and reads back as opaque.
  EXPECT_EQ(rgb.getPixels32()[0], (Color32{51, 102, 153, 255}));
}

TEST(Texture2DTest, SetPixelsRejectsAnArrayOfTheWrongSize) {
  Texture2D texture(2, 2);
  std::vector<Color> three(3);
  EXPECT_THROW(texture.setPixels(three), std::invalid_argument);
  EXPECT_THROW(Texture2D(-1, 2), std::invalid_argument);
}

// Decodes with libpng itself, top row first, so the test does not trust our own decoder.
std::vector<unsigned char> decodeTopDown(const std::vector<std::uint8_t>& png, png_image& image) {
  // libpng's simplified API needs the struct zeroed and its version set before the first call.
  image = {};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  // Chosen after the header is read and before the buffer is sized, because PNG_IMAGE_SIZE depends
  // on both the dimensions and this format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> raw(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows. This call also releases what libpng allocated for
  // the read.
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr));
  return raw;
}

TEST(Texture2DTest, PngHasTheTopRowFirstAndRoundTrips) {
  Texture2D texture(2, 2, TextureFormat::RGBA32);
  texture.setPixels32(std::vector<Color32>{
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {10, 20, 30, 40}});
  std::vector<std::uint8_t> png = texture.encodeToPNG();
  // The PNG signature alone takes 8 bytes, with the letter P as its second.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');

  png_image image;
  std::vector<unsigned char> raw = decodeTopDown(png, image);
  EXPECT_EQ(image.width, 2u);
  // The PNG's first pixel is our top-left pixel (0, 1): blue at half alpha.
  EXPECT_EQ(std::vector<unsigned char>(raw.begin(), raw.begin() + 4),
            (std::vector<unsigned char>{0, 0, 255, 128}));

  // Starts at 1 x 1, so loading has to resize it to the picture.
  Texture2D loaded(1, 1);
  ASSERT_TRUE(loaded.loadImage(png));
  EXPECT_EQ(loaded.width(), 2);
  EXPECT_EQ(loaded.getPixels32(), texture.getPixels32());
}

TEST(Texture2DTest, Rgb24EncodesOpaqueAndBadBytesLeaveTheTextureAlone) {
  Texture2D rgb(3, 1, TextureFormat::RGB24);
  rgb.setPixel(2, 0, Color(1.0f, 0.5f, 0.0f, 0.1f));
  png_image image;
  std::vector<unsigned char> raw = decodeTopDown(rgb.encodeToPNG(), image);
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, PNG_FORMAT_FLAG_ALPHA);  // asked for RGBA
  // Four bytes a pixel put pixel 2 at byte 8, with green at 9 and alpha at 11. The alpha of 0.1
  // was dropped on storing.
  EXPECT_EQ(raw[8 + 3], 255);
  EXPECT_EQ(raw[8 + 1], 128);

  std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5};
  // A failed load must keep the old size and format, not leave a half-replaced texture.
  EXPECT_FALSE(rgb.loadImage(garbage));
  EXPECT_EQ(rgb.width(), 3);
  EXPECT_EQ(rgb.format(), TextureFormat::RGB24);
}

TEST(ColorSpaceTest, ConvertsBetweenRgbAndHsv) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. Orange lies halfway from red to yellow: 0.5 / 6 = 1/12. Grey
  // and black have no hue, and black has no saturation either, so both report 0 there instead of
  // dividing by zero.
  const Case cases[] = {
      {{1.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 1.0f},
      {{0.0f, 1.0f, 0.0f}, 1.0f / 3.0f, 1.0f, 1.0f},
      {{0.0f, 0.0f, 1.0f}, 2.0f / 3.0f, 1.0f, 1.0f},
      {{1.0f, 0.0f, 1.0f}, 5.0f / 6.0f, 1.0f, 1.0f},
      {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, 0.5f},
      {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
      {{1.0f, 0.5f, 0.0f}, 1.0f / 12.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    engine::HsvValues hsv = engine::rgbToHsv(c.rgb);
    EXPECT_NEAR(hsv.h, c.h, 1e-6f) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
    EXPECT_NEAR(hsv.s, c.s, 1e-6f);
    EXPECT_NEAR(hsv.v, c.v, 1e-6f);
    Color back = engine::hsvToRgb(hsv.h, hsv.s, hsv.v);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-6f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-6f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-6f);
  }
}

TEST(ColorSpaceTest, HdrKeepsValuesAboveOneAndHueOneWrapsToRed) {
  // With value 2 and saturation 0.5 the largest channel is 2 and the smallest 2 * (1 - 0.5) = 1.
  // Without HDR the 2 is cut to 1, which gives white.
  EXPECT_EQ(engine::hsvToRgb(0.0f, 0.5f, 2.0f, true), Color(2.0f, 1.0f, 1.0f));
  EXPECT_EQ(engine::hsvToRgb(0.0f, 0.5f, 2.0f, false), Color(1.0f, 1.0f, 1.0f));
  Color wrapped = engine::hsvToRgb(1.0f, 1.0f, 1.0f);
  EXPECT_EQ(wrapped, Color(1.0f, 0.0f, 0.0f));
}

TEST(MaterialTest, KeepsPropertiesByNameAndKind) {
  engine::Material material("Tamlib/UIGrayScale");
  EXPECT_FALSE(material.hasProperty("_GrayScaleAmount"));
  // Reading a float that was never set gives 0 and does not fail.
  EXPECT_EQ(material.getFloat("_GrayScaleAmount"), 0.0f);
  material.setFloat("_GrayScaleAmount", 0.75f);
  material.setColor("_Color", Color::red());
  EXPECT_EQ(material.getFloat("_GrayScaleAmount"), 0.75f);
  EXPECT_EQ(material.getColor("_Color"), Color::red());
  EXPECT_EQ(material.getFloat("_Color"), 0.0f);  // another kind of value
  auto texture = std::make_shared<Texture2D>(1, 1);
  material.setTexture("_MainTex", texture);
  EXPECT_EQ(material.getTexture("_MainTex"), texture);
  EXPECT_EQ(material.shaderName(), "Tamlib/UIGrayScale");
}

}  // namespace
