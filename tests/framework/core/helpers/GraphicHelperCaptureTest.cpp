/*
 * Runs the GraphicHelper calls that deal with textures, screenshot files and sharing. The fixture
 * points the data folder at a temporary one and shrinks the screen to 8 x 4, so a screenshot is a
 * tiny PNG whose size can be read back. Deferred captures and shares follow one pattern: call the
 * helper, step one frame, then look at the file, the recorded shares and the callback count.
 * TearDown resets the receiver, the screen size and the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "framework/core/helpers/GraphicHelper.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color;
using Tamlib::GraphicHelper;

// The share helpers take a behaviour as their host; this one adds nothing of its own.
class Host : public engine::MonoBehaviour {};

class GraphicHelperCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::setPath(folder.path());
    engine::Screen::setResolution(8, 4);
    host = engine::GameObject::create("Host")->addComponent<Host>();
  }
  void TearDown() override {
    // A test's receiver captures a local vector by reference, and that vector is gone once the
    // test body has returned.
    engine::ShareSheet::setReceiver({});
    engine::Screen::setResolution(1080, 1920);
    engine::DataFolder::setPath(std::nullopt);
  }

  // The size of the PNG at the path, read back through a texture.
  static std::pair<int, int> pngSize(const std::filesystem::path& path) {
    // A missing file gives (0, 0) and bytes that do not decode give (-1, -1), so a failed
    // comparison shows which of the two happened.
    std::optional<std::string> bytes = engine::Files::readAll(path);
    if (!bytes) return {0, 0};
    // The 1 x 1 size does not matter, as loading an image replaces it with the image's own size.
    engine::Texture2D texture(1, 1);
    std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
    if (!texture.loadImage(data)) return {-1, -1};
    return {texture.width(), texture.height()};
  }

  // Members are destroyed in reverse order, so the runtime goes before the folder its captures are
  // written to.
  testing_support::TempDir folder;
  engine::RuntimeScope engine;
  Host* host = nullptr;
};

TEST_F(GraphicHelperCaptureTest, SpritesCoverTheWholeTexture) {
  auto texture = std::make_shared<engine::Texture2D>(64, 32);
  auto sprite = GraphicHelper::texture2DToSprite(texture);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->rect(), engine::Rect(0.0f, 0.0f, 64.0f, 32.0f));
  EXPECT_EQ(sprite->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(GraphicHelper::texture2DToSprite(nullptr), nullptr);

  std::vector<Color> colors = {Color::red(), Color::green(), Color::blue(), Color::white(),
                               Color::black(), Color::clear()};
  auto dots = GraphicHelper::colorToSprite(3, 2, colors, engine::TextureFormat::RGBA32, false, true);
  ASSERT_TRUE(dots);
  EXPECT_EQ(dots->normalizedPivot(), engine::Vector2(0.0f, 0.0f));
  EXPECT_TRUE(dots->texture()->linear());
  EXPECT_FALSE(dots->texture()->hasPendingChanges());
  // Colours fill the texture row by row, three to a row, so index 3, white, is the first pixel of
  // the second row.
  EXPECT_EQ(dots->texture()->getPixel(0, 1), Color::white());
  // Six colours do not match the four pixels of a 2 x 2 texture, and the mismatch raises.
  EXPECT_THROW(GraphicHelper::colorToSprite(2, 2, colors, engine::TextureFormat::RGBA32, false, false),
               std::invalid_argument);
}

TEST_F(GraphicHelperCaptureTest, RandomColoursAreOpaque) {
  engine::Random::initState(7);
  for (int i = 0; i < 20; ++i) {
    Color color = GraphicHelper::randColor();
    EXPECT_EQ(color.a, 1.0f);
    EXPECT_GE(color.r, 0.0f);
    EXPECT_LE(color.b, 1.0f);
  }
}

TEST_F(GraphicHelperCaptureTest, ScreenshotsAreScreenSizedPngFiles) {
  const auto path = folder.path() / "shot.png";
  // The old file has to be replaced as a whole: its three bytes would not decode, and pngSize
  // would give (-1, -1).
  std::ofstream(path) << "old";
  GraphicHelper::captureScreenShot(path.string());
  EXPECT_EQ(pngSize(path), std::make_pair(8, 4));

  {
    engine::LogCapture log;  // a folder that is a file: the failure is swallowed
    GraphicHelper::captureScreenShot((path / "inside.png").string());
    EXPECT_FALSE(std::filesystem::exists(path / "inside.png"));
  }

  // Takes a name relative to the data folder and returns the full path before the file exists, so
  // a caller has to wait for the frame to end before reading it.
  const std::string later = GraphicHelper::screenCapture("later.png");
  EXPECT_EQ(later, folder.path().string() + "/later.png");
  EXPECT_FALSE(std::filesystem::exists(later));  // written at the end of the frame
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(pngSize(later), std::make_pair(8, 4));
}

TEST_F(GraphicHelperCaptureTest, AndroidShareOffersTheScreenshotForReadingOnly) {
  std::vector<engine::ShareIntent> shared;
  // Stands in for the platform's share sheet and keeps a copy of the intent, so it can be examined
  // after the frame.
  engine::ShareSheet::setReceiver([&](const engine::ShareIntent& intent) { shared.push_back(intent); });
  int callbacks = 0;
  GraphicHelper::shareScreenShotAndroid(host, "My harbour", "Come and see", "share.png",
                                        [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 0);  // waits for the end of the frame
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(callbacks, 1);
  ASSERT_EQ(shared.size(), 1u);
  const engine::ShareIntent& intent = shared[0];
  EXPECT_EQ(intent.filePath, folder.path().string() + "/share.png");
  EXPECT_EQ(intent.providerAuthority, "com.harbour.game.fileprovider");
  // A single title argument fills both the subject and the chooser title.
  EXPECT_EQ(intent.subject, "My harbour");
  EXPECT_EQ(intent.chooserTitle, "My harbour");
  EXPECT_EQ(intent.text, "Come and see");
  EXPECT_EQ(intent.mimeType, "image/png");
  EXPECT_TRUE(intent.grantReadAccess);
  EXPECT_FALSE(intent.grantWriteAccess);
  EXPECT_EQ(pngSize(intent.filePath), std::make_pair(8, 4));
}

TEST_F(GraphicHelperCaptureTest, ShareWithoutAShareSheetStillCallsBack) {
  int callbacks = 0;
  // No receiver is set, yet the callback still has to come, so that code waiting for it can go on.
  GraphicHelper::shareScreenShotAndroid(host, "t", "d", "share.png", [&] { ++callbacks; });
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(callbacks, 1);

  std::vector<std::pair<std::string, std::string>> iosShares;
  // This variant hands the path and title to a function supplied by the caller; the description in
  // the third argument does not reach it.
  GraphicHelper::shareScreenShotIos(
      host, "title", "ignored", "ios.png",
      [&](const std::string& path, const std::string& title) {
        iosShares.emplace_back(path, title);
        // The exception must neither escape from the frame step nor skip the final callback, so
        // the count still goes from 1 to 2.
        throw std::runtime_error("share sheet closed");
      },
      [&] { ++callbacks; });
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(callbacks, 2);
  ASSERT_EQ(iosShares.size(), 1u);
  EXPECT_EQ(iosShares[0], std::make_pair(folder.path().string() + "/ios.png", std::string("title")));
}

}  // namespace
