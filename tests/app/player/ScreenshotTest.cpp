#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/display/Display.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

// The screen behind everything the display draws.
constexpr engine::Color32 Background{28, 33, 41, 255};

// A screenshot of the running game, read back from its PNG: pixels from the bottom-left.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = engine::Files::readAll(file);
    if (!bytes) return;
    engine::Texture2D texture(1, 1);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    if (!texture.loadImage(std::span<const std::uint8_t>(data, bytes->size()))) return;
    width = texture.width();
    height = texture.height();
    m_pixels = texture.getPixels32();
  }
  engine::Color32 at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * width + x]; }
  // The distinct colours inside a screen rectangle.
  std::set<std::uint32_t> colours(const engine::Rect& rect) const {
    std::set<std::uint32_t> found;
    for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y) {
      for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x) {
        const engine::Color32 pixel = at(x, y);
        found.insert((pixel.r << 16) | (pixel.g << 8) | pixel.b);
      }
    }
    return found;
  }

  int width = 0;
  int height = 0;

 private:
  std::vector<engine::Color32> m_pixels;
};

engine::Rect screenRectOf(const char* name) {
  engine::GameObject* object = engine::GameObject::find(name);
  const auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
  return rect ? engine::EventSystem::screenRect(*rect) : engine::Rect();
}

bool sameColour(engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class ScreenshotTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(engine::Display::open(engine::Display::Mode::Offscreen, 1080, 1920));
  }
  void TearDown() override {
    engine::Display::close();
    AppTest::TearDown();
  }
  Picture shoot(const std::string& name) {
    engine::Display::present();
    const std::filesystem::path file = m_dataDir.path() / (name + ".png");
    EXPECT_TRUE(engine::Display::saveScreenshot(file));
    return Picture(file);
  }
};

TEST_F(ScreenshotTest, TheMainScreenDrawsItsCountersAndButtonsAndAnOpenWindowsBlockCoversThem) {
  start();
  // A first run: the opening's 20 s cut scene, then the main screen once the loading
  // screen has faded.
  frames(32 * 28);
  const Picture main = shoot("main");
  ASSERT_EQ(main.width, 1080);
  ASSERT_EQ(main.height, 1920);

  const engine::Rect gold = screenRectOf("TextGold");
  ASSERT_GT(gold.width, 0.0f);
  EXPECT_GE(main.colours(gold).size(), 2u) << "the counter's digits over its bar";
  const char* buttons[] = {"MainShopButton", "MainManagerCatalogButton", "MainDecoButton", "MainPrestigeButton",
                           "MainSettingButton", "MainMoveDockButton", "MainLookAroundButton", "MainQuestInfoButton"};
  for (const char* name : buttons) {
    SCOPED_TRACE(name);
    const engine::Rect rect = screenRectOf(name);
    ASSERT_GT(rect.width, 0.0f);
    EXPECT_FALSE(sameColour(main.at(static_cast<int>(rect.center().x), static_cast<int>(rect.center().y)), Background));
  }

  // The back key's quit question: the main window steps aside and the question's dimming
  // block lies over the whole screen around its box (here its top and bottom fifths).
  engine::Input::pressBack();
  frames(32);
  ASSERT_TRUE(engine::EventSystem::buttonCenter("MsgCancelButton"));
  const Picture asked = shoot("asked");
  int dimmedBackground = 0;
  for (int y = 8; y < 1920; y += 16) {
    if (y > 384 && y < 1536) continue;
    for (int x = 8; x < 1080; x += 16) {
      const engine::Color32 pixel = asked.at(x, y);
      // 60 % black over anything leaves at most 40 % of a channel.
      EXPECT_LE(std::max({pixel.r, pixel.g, pixel.b}), 104) << x << ", " << y;
      if (!sameColour(main.at(x, y), Background)) continue;
      EXPECT_NEAR(pixel.r, Background.r * 0.4, 1.5) << x << ", " << y;
      EXPECT_NEAR(pixel.b, Background.b * 0.4, 1.5) << x << ", " << y;
      ++dimmedBackground;
    }
  }
  EXPECT_GT(dimmedBackground, 100);
  const engine::Rect cancel = screenRectOf("MsgCancelButton");
  EXPECT_FALSE(sameColour(asked.at(static_cast<int>(cancel.center().x), static_cast<int>(cancel.center().y)),
                          Background));
}

}  // namespace
}  // namespace app_test
