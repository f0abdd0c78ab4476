#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Records the presses and releases it gets, as a held button would.
class HoldProbe : public MonoBehaviour, public PointerDownHandler, public PointerUpHandler {
 public:
  void onPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void onPointerUp(const PointerEventData&) override { events.push_back("up"); }
  std::vector<std::string> events;
};

// Screen 1080 x 1920 at 160 dpi (a drag threshold of 10 pixels), one overlay canvas. A list
// of ten 100 x 100 buttons "Row0".."Row9" stacked downwards in a 100 x 300 viewport centred
// on the screen (y 810..1110), as the screens' scroll views are built; a button "Plain" at
// (200, 200) outside it.
class ScrollRectDragTest : public ::testing::Test {
 protected:
  ScrollRectDragTest() {
    Screen::setResolution(1080, 1920);
    Screen::setDpi(160.0f);
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* view = GameObject::create("View", canvas->transform());
    auto* viewRect = view->addComponent<RectTransform>();
    viewRect->setSizeDelta({100.0f, 300.0f});
    view->addComponent<Image>()->setColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    view->addComponent<RectMask2D>();
    GameObject* list = GameObject::create("List", view->transform());
    content = list->addComponent<RectTransform>();
    content->setAnchorMin({0.0f, 1.0f});
    content->setAnchorMax({1.0f, 1.0f});
    content->setPivot({0.5f, 1.0f});
    content->setSizeDelta({0.0f, 300.0f});
    list->addComponent<VerticalLayoutGroup>();
    list->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 10; ++i) makeButton(list->transform(), "Row" + std::to_string(i));
    scroll = view->addComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->setViewport(viewRect);
    scroll->setHorizontal(false);
    makeButton(canvas->transform(), "Plain")->setAnchoredPosition({-340.0f, -760.0f});
    Runtime::step(1.0f / 32.0f);  // lays the rows out and fits the list to them
  }

  ~ScrollRectDragTest() override { Screen::setDpi(dpiBefore); }

  RectTransform* makeButton(Transform* parent, const std::string& name) {
    GameObject* object = GameObject::create(name, parent);
    auto* rect = object->addComponent<RectTransform>();
    object->addComponent<Image>();
    object->addComponent<Button>()->onClick() += [this, name] { clicks.push_back(name); };
    return rect;
  }
  // How far the list's top has moved up past the viewport's top.
  float scrolled() const { return content->anchoredPosition().y; }
  void drag(Vector2 from, Vector2 to) {
    Input::press(from);
    Runtime::step(1.0f / 32.0f);
    Input::move(from + (to - from) * 0.5f);
    Runtime::step(1.0f / 32.0f);
    Input::move(to);
    Input::release(to);
    Runtime::step(1.0f / 32.0f);
  }
  void tapAt(Vector2 point) {
    Input::tap(point);
    Runtime::step(1.0f / 32.0f);
  }

  const float dpiBefore = Screen::dpi();
  RuntimeScope scope;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<std::string> clicks;
  const Vector2 viewCentre{540.0f, 960.0f};
  const Vector2 plain{200.0f, 200.0f};
};

TEST_F(ScrollRectDragTest, ListGrowsWithItsRows) {
  EXPECT_FLOAT_EQ(content->rect().height, 1000.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectDragTest, DragMovesTheListWithThePointerWithinItsEnds) {
  struct Case {
    const char* name;
    float up;  // how far the pointer goes up
    float expected;
  };
  const Case cases[] = {
      {"up a little", 150.0f, 150.0f},
      {"down at the top stays", -200.0f, 0.0f},
      {"far up stops at the last row", 5000.0f, 700.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scroll->setVerticalNormalizedPosition(1.0f);
    drag(viewCentre, viewCentre + Vector2(0.0f, c.up));
    EXPECT_FLOAT_EQ(scrolled(), c.expected);
    EXPECT_FALSE(scroll->isDragging());
  }
  // The rows it went over were not clicked.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollRectDragTest, PressMovedPastTheThresholdClicksNothing) {
  struct Case {
    const char* name;
    Vector2 from;
    float move;
    bool clicks;
  };
  const float threshold = EventSystem::dragThreshold();
  ASSERT_FLOAT_EQ(threshold, 10.0f);
  const Case cases[] = {
      {"short press on a row", viewCentre, threshold - 1.0f, true},
      {"drag on a row", viewCentre, threshold + 1.0f, false},
      {"short press on a plain button", plain, threshold - 1.0f, true},
      {"drag on a plain button", plain, threshold + 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    scroll->setVerticalNormalizedPosition(1.0f);
    Input::press(c.from);
    Input::move(c.from + Vector2(c.move, 0.0f));  // sideways: the list does not move
    Runtime::step(1.0f / 32.0f);
    Input::release(c.from);  // back where it went down
    Runtime::step(1.0f / 32.0f);
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u);
  }
}

TEST_F(ScrollRectDragTest, DragLetsGoOfAHeldButtonAtOnce) {
  auto* probe = content->transform()->children()[1]->gameObject()->addComponent<HoldProbe>();
  Input::press(viewCentre);  // Row1's middle
  Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(probe->events, std::vector<std::string>{"down"});
  Input::move(viewCentre + Vector2(0.0f, 50.0f));
  Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(scroll->isDragging());
  Input::release(viewCentre + Vector2(0.0f, 50.0f));
  Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(probe->events.size(), 2u);
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectDragTest, WheelOverTheListScrollsIt) {
  struct Case {
    Vector2 at;
    float notches;
    float expected;
  };
  const Case cases[] = {
      {viewCentre, -1.0f, 120.0f},  // down shows the rows below
      {viewCentre, -2.0f, 360.0f},
      {plain, -1.0f, 360.0f},       // not over the list
      {viewCentre, -10.0f, 700.0f},  // held at the last row
      {viewCentre, 1.0f, 580.0f},
  };
  for (const Case& c : cases) {
    Input::wheel(c.at, c.notches);
    Runtime::step(1.0f / 32.0f);
    EXPECT_FLOAT_EQ(scrolled(), c.expected);
  }
}

TEST_F(ScrollRectDragTest, RowsOutsideTheViewportTakeNoTaps) {
  // Row3 lies just below the viewport: the tap there falls through to nothing.
  const Vector2 belowView = viewCentre + Vector2(0.0f, -200.0f);
  tapAt(belowView);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(EventSystem::raycast(belowView), nullptr);
  // Scrolled by one row, Row3 is the bottom row in view, and takes the tap.
  scroll->setVerticalNormalizedPosition(1.0f - 100.0f / 700.0f);
  tapAt(viewCentre + Vector2(0.0f, -100.0f));
  EXPECT_EQ(clicks, std::vector<std::string>{"Row3"});
}

}  // namespace
}  // namespace engine
