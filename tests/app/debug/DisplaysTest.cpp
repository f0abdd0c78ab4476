/*
 * Checks what the debug displays draw by stepping the runtime one frame and then reading back the
 * labels and wire cubes that the frame recorded. A small display defined here draws two lines,
 * which shows the line layout of the base class; the frame-rate display and the bounds gizmo are
 * tested as they are.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/debug/BaseDisplay.h"
#include "app/debug/BoundsGizmo.h"
#include "app/debug/FPSDisplay.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Gizmos.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"

namespace {

// Two lines from the same rectangle, to see where the second one goes.
class TwoLines : public BaseDisplay, public engine::GuiDrawer {
 public:
  void onEnable() override { engine::ImmediateGui::addDrawer(this); }
  void onDisable() override { engine::ImmediateGui::removeDrawer(this); }
  void onGUI() override {
    // drawLabel moves the rectangle it is given, so the same variable goes to both calls and the
    // second label lands below the first.
    engine::Rect rect = getRect();
    drawLabel(rect, "first", getStyle());
    drawLabel(rect, "second", getStyle());
  }
};

class DisplaysTest : public ::testing::Test {
 protected:
  // The resolution outlives the test, so the portrait size is set again for whatever runs next.
  ~DisplaysTest() override { engine::Screen::setResolution(1080, 1920); }
  engine::RuntimeScope scope;
};

TEST_F(DisplaysTest, LineAndFontAreTwoPercentOfTheScreenHeight) {
  struct Case {
    const char* name;
    int width;
    int height;
    int line;
  };
  // The height is cut to a whole number, not rounded: 2% of 1920 is 38.4 and gives 38, 2% of 1080
  // is 21.6 and gives 21.
  const Case cases[] = {{"Portrait1920", 1080, 1920, 38}, {"Landscape1080", 1920, 1080, 21}};
  auto* display = engine::GameObject::create("Display")->addComponent<TwoLines>();
  display->m_position = {10.0f, 30.0f};
  display->m_color = engine::Color::yellow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Screen::setResolution(c.width, c.height);
    const float line = static_cast<float>(c.line);
    EXPECT_EQ(display->getRect(), engine::Rect(10.0f, 30.0f, static_cast<float>(c.width), line));
    EXPECT_EQ(display->getStyle(), (engine::GuiStyle{engine::TextAnchor::UpperLeft, c.line, engine::Color::yellow()}));

    engine::Runtime::step(1.0f / 32.0f);
    const auto& labels = engine::ImmediateGui::labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "first");
    // The second line starts at 30 + 15 = 45 and loses the same 15 units of height: 38 becomes 23
    // in portrait, 21 becomes 6 in landscape.
    EXPECT_EQ(labels[1].position, engine::Rect(10.0f, 45.0f, static_cast<float>(c.width), line - 15.0f))
        << "the next line starts 15 units lower";
  }
}

TEST_F(DisplaysTest, FrameTimeSettlesOnTheFrameRate) {
  auto* fps = engine::GameObject::create("Fps")->addComponent<FPSDisplay>();
  // 300 frames make five seconds, enough for the value to come within a millionth of a second of
  // 1/60 s, which is 16.67 ms and shows as 16.7.
  for (int frame = 0; frame < 300; ++frame) engine::Runtime::step(1.0f / 60.0f);
  EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 1e-6f);
  ASSERT_EQ(engine::ImmediateGui::labels().size(), 1u);
  EXPECT_EQ(engine::ImmediateGui::labels()[0].text, "16.7 ms (60 fps)");
  EXPECT_EQ(engine::ImmediateGui::labels()[0].position, fps->getRect());

  fps->setEnabled(false);
  engine::Runtime::step(1.0f / 60.0f);
  EXPECT_TRUE(engine::ImmediateGui::labels().empty()) << "a disabled display draws nothing";
}

TEST_F(DisplaysTest, BoundsShowAsARedCubeOfTheirExtents) {
  auto* gizmo = engine::GameObject::create("Box")->addComponent<BoundsGizmo>();
  gizmo->bounds = engine::Bounds({1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 4.0f});  // extents (0.5, 1, 2)
  engine::Runtime::step(1.0f / 32.0f);
  // The cube carries the half sizes, not the full size (1, 2, 4) that the bounds were built with.
  EXPECT_EQ(engine::Gizmos::wireCubes(),
            (std::vector<engine::WireCube>{{{1.0f, 2.0f, 3.0f}, {0.5f, 1.0f, 2.0f}, engine::Color::red()}}));
}

}  // namespace
