/*
 * Tests small widgets one by one: radio group, toggle, button colours, gauge, timer and pages. A
 * shared fixture keeps a runtime alive for each test and makes objects with a RectTransform. The
 * tests put a widget together in code, call the methods that clicks or frames would trigger, and
 * read the resulting colours, texts and states. The timer tests add a clock of their own, so the
 * time left is exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Widget/UIGauge.h"
#include "framework/ui/Widget/UIInteractableButton.h"
#include "framework/ui/Widget/UIPage.h"
#include "framework/ui/Widget/UIRadioButtonGroup.h"
#include "framework/ui/Widget/UITimer.h"
#include "framework/ui/Widget/UIToggle.h"

namespace {

using engine::Color;
using engine::GameObject;

class WidgetsTest : public ::testing::Test {
 protected:
  // One frame passes before the test body, so a widget that takes its first step inside the
  // starting call finds a frame time of 0.1 s.
  void SetUp() override { engine::Runtime::step(0.1f); }
  GameObject* uiObject(const std::string& name, engine::Transform* parent = nullptr) {
    auto* object = GameObject::create(name, parent);
    object->addComponent<engine::RectTransform>();
    return object;
  }
  engine::RuntimeScope scope;
};

TEST_F(WidgetsTest, RadioGroupKeepsExactlyOneButtonOn) {
  auto* root = uiObject("Group");
  auto* group = root->addComponent<Tamlib::UIRadioButtonGroup>();
  group->m_on.spriteColor = Color::red();
  group->m_off.textColor = Color::gray();
  std::vector<Tamlib::UIRadioButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    auto* object = uiObject("Radio" + std::to_string(i), root->transform());
    object->addComponent<engine::Image>();
    uiObject("Label", object->transform())->addComponent<engine::Text>();
    buttons.push_back(object->addComponent<Tamlib::UIRadioButton>());
  }
  // The buttons must be children of the group by now. They get their ids by position from 0, and
  // the first is turned On: states() reads "100" right after, and id 1 is buttons[1] below.
  group->initialize();
  // Gives one digit per button, so a single comparison covers the whole group, including buttons
  // that should not have changed.
  auto states = [&] {
    std::string s;
    for (auto* b : buttons) s += b->status() == Tamlib::UIRadioButton::eStatus::On ? '1' : '0';
    return s;
  };
  EXPECT_EQ(states(), "100");
  EXPECT_EQ(buttons[0]->image()->color(), Color::red());
  EXPECT_EQ(buttons[1]->text()->color(), Color::gray());
  buttons[0]->onClick();
  EXPECT_EQ(states(), "100") << "clicking the On button changes nothing";
  buttons[2]->onClick();
  EXPECT_EQ(states(), "001");
  group->select(9);
  EXPECT_EQ(states(), "000") << "an unknown id leaves every button Off";
  auto* found = group->findButton<Tamlib::UIRadioButton>([](Tamlib::UIRadioButton* b) { return b->id() == 1; });
  EXPECT_EQ(found, buttons[1]);
}

TEST_F(WidgetsTest, ToggleTurnsOverOnALeftClickOnly) {
  auto* object = uiObject("Toggle");
  auto* toggle = object->addComponent<Tamlib::UIToggle>();
  toggle->m_on.m_image = uiObject("OnImage", object->transform())->addComponent<engine::Image>();
  toggle->m_off.m_image = uiObject("OffImage", object->transform())->addComponent<engine::Image>();
  toggle->m_on.m_imageColor = Color::green();
  std::vector<std::string> events;
  toggle->m_onClick1 += [&](bool on) { events.push_back(on ? "on" : "off"); };
  toggle->m_onClick2 += [&] { events.push_back("click"); };
  // The last value is the mouse button: 1 is the right one, 0 the left.
  toggle->onPointerClick({{0, 0}, {0, 0}, 1});
  EXPECT_TRUE(events.empty()) << "a right click does nothing";
  toggle->onPointerClick({{0, 0}, {0, 0}, 0});
  EXPECT_TRUE(toggle->isOn());
  // The callback with the new state runs before the plain click callback.
  EXPECT_EQ(events, (std::vector<std::string>{"on", "click"}));
  EXPECT_TRUE(toggle->m_on.m_image->gameObject()->activeSelf());
  EXPECT_FALSE(toggle->m_off.m_image->gameObject()->activeSelf());
  EXPECT_EQ(toggle->m_on.m_image->color(), Color::green());
  // Turns the toggle over without a pointer event, which also shows the way back to off.
  toggle->press();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(toggle->m_on.m_image->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, InteractableButtonRestoresTheColoursRecordedAtCreation) {
  auto* object = uiObject("Button");
  auto* image = object->addComponent<engine::Image>();
  image->setColor(Color::red());
  auto* text = uiObject("Label", object->transform())->addComponent<engine::Text>();
  text->setColor(Color::blue());
  object->addComponent<engine::Button>();
  // The colours to restore are taken here, so red and blue have to be set before this line.
  auto* button = object->addComponent<Tamlib::UIInteractableButton>(std::vector<engine::Image*>{image},
                                                                    std::vector<engine::Text*>{text});
  // Yellow is not seen by the button: after disabling and enabling, the image is red again.
  image->setColor(Color::yellow());  // changed after creation
  button->setInteractable(false);
  EXPECT_FALSE(button->isInteractable());
  EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(text->color(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  button->setInteractable(true);
  EXPECT_EQ(image->color(), Color::red());
  EXPECT_EQ(text->color(), Color::blue());
}

TEST_F(WidgetsTest, GaugeMovesTowardItsValueAtItsSpeedBothWays) {
  auto* object = uiObject("Gauge");
  object->addComponent<engine::Image>()->setFillAmount(0.2f);
  auto* gauge = object->addComponent<Tamlib::UIGauge>();
  struct Case {
    float to;
    // Frames needed at 0.5 per second, which is 0.05 per frame: from 0.2 to 0.8 is 0.6, or 12
    // frames; from 0.8 down to 0.3 is 0.5, or 10. The second case starts where the first one
    // ended, so their order matters.
    int frames;
  } cases[] = {{0.8f, 12}, {0.3f, 10}};
  for (const Case& c : cases) {
    gauge->setFillAmount(c.to, true, 0.5f);
    int frames = 1;  // the first step runs at the start
    // The limit ends the loop if the gauge does not arrive; the frame count then fails the check
    // below.
    while (gauge->isAnimating() && frames < 100) {
      engine::Runtime::step(0.1f);
      ++frames;
    }
    EXPECT_EQ(frames - 1, c.frames) << "to " << c.to;
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), c.to);
  }
  gauge->setFillAmount(0.9f, true, 0.5f);
  engine::Runtime::step(0.1f);
  gauge->setFillAmount(0.1f, false, 0.0f);
  // A frame after the direct set. If the animation toward 0.9 were still running, it would move
  // the value away from 0.1 here.
  engine::Runtime::step(0.1f);
  EXPECT_FLOAT_EQ(gauge->getFillAmount(), 0.1f) << "a new value replaces the animation";
}

// Puts the timer on a clock the test controls. The clock reads the member now on each call, so
// assigning to now moves time on; stepping frames alone does not change the time left.
class UITimerTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    // Dates without a zone are then read as UTC, so the results do not depend on the time zone of
    // the machine.
    engine::DateTime::setTestLocalOffset(engine::TimeSpan(0));
    engine::DateTime::setTestClock([this] { return now; });
    timer = uiObject("Timer")->addComponent<Tamlib::UITimer>();
    timer->m_time = uiObject("Text")->addComponent<engine::Text>();
    timer->m_emptyTime = "--";
  }
  void TearDown() override {
    // The clock function holds a pointer to this fixture and must be gone before the fixture is
    // destroyed.
    engine::DateTime::setTestClock(nullptr);
    engine::DateTime::setTestLocalOffset(std::nullopt);
  }
  engine::DateTime now = *engine::DateTime::parse("2026-01-01T00:00:00Z");
  Tamlib::UITimer* timer = nullptr;
};

TEST_F(UITimerTest, ShowsMinutesAndSecondsThenCallsBackOnce) {
  struct Case {
    double secondsLeft;
    // 125 s is 2 * 60 + 5. 3725 s is 62 * 60 + 5, as minutes run past 59 and no hours are shown.
    // Half a second holds no whole second and shows the empty text, yet does not call back, since
    // the target is still ahead.
    const char* shown;
  } cases[] = {{125, "02:05"}, {3725, "62:05"}, {0.5, "--"}};
  for (const Case& c : cases) {
    int calls = 0;
    // A TimeSpan counts ticks of 100 ns, 10,000,000 to the second, so half a second is 5,000,000
    // ticks. The seven decimals in the format below keep that fraction in the text.
    engine::DateTime target = now + engine::TimeSpan(static_cast<std::int64_t>(c.secondsLeft * 10'000'000));
    timer->initialize(target.toString("yyyy-MM-dd HH:mm:ss.fffffff"), [&] { ++calls; });
    EXPECT_EQ(timer->m_time->text(), c.shown) << c.secondsLeft;
    EXPECT_EQ(calls, 0);
  }
  int calls = 0;
  timer->initialize("2026-01-01 00:00:02", [&] { ++calls; });
  // Three seconds on, one past the target. The first step should call back, and the second shows
  // that it happens once.
  now = now + engine::TimeSpan(30'000'000);
  engine::Runtime::step(0.1f);
  engine::Runtime::step(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer->m_time->text(), "--");
}

TEST_F(UITimerTest, AnEmptyDateCallsBackAtOnceAndABadOneIsLogged) {
  int calls = 0;
  timer->initialize(std::nullopt, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer->m_time->text(), "--");
  // A marker text: if the bad date touched the label, "kept" would be gone.
  timer->m_time->setText("kept");
  engine::LogCapture log;
  timer->initialize("not a date", [&] { ++calls; });
  engine::Runtime::step(0.1f);
  // The count is still 1 from the missing date. A date that cannot be read does not call back,
  // neither at once nor a frame later.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer->m_time->text(), "kept");
  EXPECT_NE(log.text().find("not a date"), std::string::npos);
  EXPECT_NE(log.text().find("it is not a date (yyyy-MM-dd or MM/dd/yyyy)"), std::string::npos) << log.text();
}

TEST_F(UITimerTest, ReadsTheInvariantGeneralDateForm) {
  int calls = 0;
  // The clock stands at midnight of that day, so 00:02:05 leaves 125 s. The second form has no
  // seconds and leaves 180 s, shown as 03:00.
  timer->initialize("01/01/2026 00:02:05", [&] { ++calls; });
  EXPECT_EQ(timer->m_time->text(), "02:05");
  timer->initialize("2026-01-01 00:03", [&] { ++calls; });
  EXPECT_EQ(timer->m_time->text(), "03:00");
  EXPECT_EQ(calls, 0);
}

TEST_F(WidgetsTest, PagesGuardTheirRangeAndSpreadThePoints) {
  auto* root = uiObject("Pages");
  auto* page = root->addComponent<Tamlib::UIPage<>>();
  auto* pointParent = uiObject("Points", root->transform());
  static_cast<engine::RectTransform*>(pointParent->transform())->setSizeDelta({400, 20});
  page->m_navigation.pointParent = static_cast<engine::RectTransform*>(pointParent->transform());
  page->m_navigation.instancePoint = uiObject("Point", pointParent->transform())->addComponent<engine::Image>();
  page->m_navigation.onColor = Color::red();
  page->m_prev.button = uiObject("Prev")->addComponent<engine::Button>();
  page->m_next.button = uiObject("Next")->addComponent<engine::Button>();
  // The three entries give three pages and three points. Parent, point and buttons are set before
  // this call, which makes the points.
  page->initialize(std::make_shared<std::vector<int>>(std::vector<int>{7, 8, 9}));
  ASSERT_EQ(page->m_navigation.points.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(page->m_navigation.points[i]->transform()->localPosition().x, -100.0f + 100.0f * i, 1e-4f);

  // The cases build on each other: a refused index keeps the page and buttons of the case before
  // it, so 3 and -1 both stay on page 2. Prev is off on the first page and next on the last.
  struct Case {
    int index;
    bool accepted;
    int current;
    bool prev, next;
  } cases[] = {{0, true, 0, false, true}, {2, true, 2, true, false}, {3, false, 2, true, false},
               {-1, false, 2, true, false}, {1, true, 1, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(page->setPage(c.index), c.accepted) << c.index;
    EXPECT_EQ(page->curPageIndex(), c.current) << c.index;
    EXPECT_EQ(page->m_prev.button->interactable(), c.prev) << c.index;
    EXPECT_EQ(page->m_next.button->interactable(), c.next) << c.index;
  }
  // The last case left page 1 selected, so its point has the on colour and the first is back to
  // white.
  EXPECT_EQ(page->m_navigation.points[1]->color(), Color::red());
  EXPECT_EQ(page->m_navigation.points[0]->color(), Color::white());
  page->onNext();
  EXPECT_EQ(page->curPageIndex(), 2);
  EXPECT_TRUE(page->isLastPage(2));
}

}  // namespace
