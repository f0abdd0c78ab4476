/*
 * Checks sprite lookup by name in an atlas built in memory, and the loading of PNG files as
 * sprites through the asset loader. The loader tests write files into a temporary folder and load
 * them by a path without the extension. For that they redirect the static assets root in SetUp and
 * put it back in TearDown, so later tests find the root they expect.
 */
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

// The width tells apart sprites that share a name.
std::shared_ptr<engine::Sprite> sprite(const char* name, int width) {
  auto texture = std::make_shared<engine::Texture2D>(width, 1);
  auto made = engine::Sprite::create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(width), 1.0f), {0.5f, 0.5f});
  made->setName(name);
  return made;
}

TEST(SpriteAtlas, TheFirstSpriteOfTheNameWins) {
  engine::SpriteAtlas atlas("Icons");
  atlas.add(sprite("Gold", 1));
  atlas.add(sprite("Gold", 2));
  // A null sprite is skipped, while the second "Gold" is still counted, hence 2.
  atlas.add(nullptr);
  EXPECT_EQ(atlas.spriteCount(), 2);
  EXPECT_EQ(atlas.getSprite("Gold")->rect().width, 1.0f);
  EXPECT_EQ(atlas.getSprite("Gem"), nullptr);
}

class SpriteAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before it is overwritten, or TearDown would restore the temporary folder.
    previousRoot = engine::Resources::assetsRoot();
    engine::Resources::setAssetsRoot(folder.path());
    std::filesystem::create_directories(folder.path() / "Icon");
  }
  void TearDown() override { engine::Resources::setAssetsRoot(previousRoot); }
  void write(const char* file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(folder.path() / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  testing_support::TempDir folder;
  std::filesystem::path previousRoot;
};

TEST_F(SpriteAssetTest, APngFileIsAWholePictureSpriteNamedAfterIt) {
  engine::Texture2D picture(3, 2);
  // A single marked corner pixel would turn up elsewhere if loading flipped the rows or columns.
  picture.setPixel(2, 1, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  write("Icon/Coin.png", picture.encodeToPNG());

  auto coin = engine::Assets::load<engine::Sprite>("Icon/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name(), "Coin");
  EXPECT_EQ(coin->rect().width, 3.0f);
  EXPECT_EQ(coin->rect().height, 2.0f);
  EXPECT_EQ(coin->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(coin->texture()->getPixel(2, 1), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(engine::Assets::load<engine::Sprite>("Icon/Missing"), nullptr);
}

TEST_F(SpriteAssetTest, AFileThatIsNotAPngIsLoggedAndGivesNone) {
  write("Icon/Broken.png", {1, 2, 3});
  engine::LogCapture log;
  EXPECT_EQ(engine::Assets::load<engine::Sprite>("Icon/Broken"), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Icon/Broken"));
}

}  // namespace
