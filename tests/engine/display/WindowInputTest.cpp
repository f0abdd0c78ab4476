/*
 * Checks the way from window events to what the engine's input, UI and application callbacks see.
 * Most tests push SDL events into the queue, then call frame(), which pumps them and steps the
 * runtime once, and look at the state of that frame. Window coordinates count rows from the top
 * and screen points from the bottom, so the expected values are flipped and lie on pixel centres.
 * The last test opens a real window mode on SDL's dummy driver.
 */
#include "engine/display/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/TouchInputController.h"
#include "engine/runtime/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/display/DisplayFixture.h"

namespace engine {
namespace {

// A pixel maps through its centre, divided by the scale, with y taken from the screen's height.
// For (10, 20) at scale 0.5 that is 10.5 / 0.5 = 21 and 640 - 20.5 / 0.5 = 599. On the way back,
// screen y 0 would give row 640 * 0.5 = 320, one past the last row, so it is held at 319.
TEST(WindowInputTest, WindowPixelsMapToScreenPoints) {
  struct Case {
    const char* name;
    int x;
    int y;
    float scale;
    Vector2 expected;
  };
  // A 360 x 640 screen; window rows run from the top, screen rows from the bottom.
  const Case cases[] = {
      {"TopLeft", 0, 0, 1.0f, {0.5f, 639.5f}},
      {"BottomRight", 359, 639, 1.0f, {359.5f, 0.5f}},
      {"HalfSizeWindow", 10, 20, 0.5f, {21.0f, 599.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WindowInput::toScreenPoint(c.x, c.y, c.scale, 640), c.expected);
    // And back: the pixel whose centre that is.
    EXPECT_EQ(WindowInput::toWindowPixel(c.expected, c.scale, 640),
              Vector2(static_cast<float>(c.x), static_cast<float>(c.y)));
  }
  // The screen's edges stay inside the window.
  EXPECT_EQ(WindowInput::toWindowPixel({0.0f, 0.0f}, 0.5f, 640), Vector2(0.0f, 319.0f));
  EXPECT_EQ(WindowInput::toWindowPixel({0.0f, 640.0f}, 0.5f, 640), Vector2(0.0f, 0.0f));
}

// Events pushed into SDL's queue, as the window would send them, read by pumpEvents.
class DisplayInputTest : public DisplayFixture {
 protected:
  // SDL copies the event into its queue, so the local one may go out of scope after the push.
  static void pushButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  static void pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // Marks the left button as held during the motion, as SDL reports a drag.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }
  static void pushWindow(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
  }
  static void pushType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }
  // Reads the events and runs the frame they belong to.
  static bool frame() {
    // Pumping comes first, so the events count as input of the frame stepped next.
    const bool running = Display::pumpEvents();
    Runtime::step(1.0f / 32.0f);
    return running;
  }
};

TEST_F(DisplayInputTest, AClickTapsTheButtonUnderItsScreenPoint) {
  auto* canvas = makeCanvas("Canvas");
  // The screen's top-left quarter: x 0..180, y 320..640.
  Image* image = makeImage(canvas->transform(), "TopLeft", Color::white(), {180.0f, 320.0f}, {-90.0f, 160.0f});
  std::vector<std::string> clicks;
  image->gameObject()->addComponent<Button>()->onClick() += [&clicks] { clicks.push_back("TopLeft"); };

  // Row 30 becomes screen y 640 - 30.5 = 609.5, inside the button's 320 to 640. Press and release
  // arrive in one frame and must still make a click.
  pushButton(SDL_MOUSEBUTTONDOWN, 20, 30);  // near the window's top-left corner
  pushButton(SDL_MOUSEBUTTONUP, 20, 30);
  frame();
  EXPECT_EQ(clicks.size(), 1u);
  // Row 610 becomes screen y 29.5, below the button, so the count must stay at one.
  pushButton(SDL_MOUSEBUTTONDOWN, 20, 610);  // near the bottom-left corner: off the button
  pushButton(SDL_MOUSEBUTTONUP, 20, 610);
  frame();
  EXPECT_EQ(clicks.size(), 1u);
}

// Input pushed through Display instead of SDL must end in the same state as the window's own. The
// point (90, 480) becomes window pixel (90, 160) and is read back as that pixel's centre, (90.5,
// 479.5), which is why the position differs by half a pixel from the one pushed.
TEST_F(DisplayInputTest, ReplayedPressesAndTheBackKeyTakeTheWindowsWay) {
  auto* canvas = makeCanvas("Canvas");
  Image* image = makeImage(canvas->transform(), "TopLeft", Color::white(), {180.0f, 320.0f}, {-90.0f, 160.0f});
  int clicks = 0;
  image->gameObject()->addComponent<Button>()->onClick() += [&clicks] { ++clicks; };

  Display::pushPointer(true, {90.0f, 480.0f});
  frame();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(90.5f, 479.5f));
  frame();
  EXPECT_TRUE(Input::getMouseButton(0)) << "held until its release";
  Display::pushPointer(false, {90.0f, 480.0f});
  // One call stands for a whole key stroke: the key goes down and up within the same frame, as the
  // last two checks show.
  Display::pushBack();
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(DisplayInputTest, AHeldPressStaysDownUntilReleasedOrTheWindowIsLeft) {
  pushButton(SDL_MOUSEBUTTONDOWN, 100, 100);
  frame();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(100.5f, 539.5f));
  // No events come in these frames; the button must stay held without them.
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_TRUE(Input::getMouseButton(0));
  }
  // Losing the focus lifts the press, because its release may go to another window.
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  // The release that follows is of a press already lifted.
  pushButton(SDL_MOUSEBUTTONUP, 100, 100);
  frame();
  // A second button-up here would end the same press twice.
  EXPECT_FALSE(Input::getMouseButtonUp(0));
}

TEST_F(DisplayInputTest, DragAndWheelReachTheTouchRig) {
  auto* rig = GameObject::create("Rig")->addComponent<TouchInputController>();
  pushButton(SDL_MOUSEBUTTONDOWN, 100, 300);
  // Window rows 300 and 200 become screen y 339.5 and 439.5, so the drag runs upwards by 100.
  pushMotion(100, 200);  // up the window: up the screen
  frame();
  EXPECT_TRUE(rig->gesture().dragged);
  EXPECT_EQ(rig->gesture().dragFrom, Vector2(100.5f, 339.5f));
  EXPECT_EQ(rig->gesture().dragTo, Vector2(100.5f, 439.5f));
  // Lifts the drag first, so that the wheel cases start with no finger down.
  pushButton(SDL_MOUSEBUTTONUP, 100, 200);
  frame();

  struct Case {
    const char* name;
    float notches;
    float ratio;
  };
  // Each notch multiplies the ratio by 1.1, and a notch down divides by it: two down give 1 / (1.1
  // * 1.1) = 1 / 1.21.
  const Case cases[] = {{"UpSpreads", 1.0f, 1.1f}, {"DownCloses", -2.0f, 1.0f / 1.21f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = static_cast<Sint32>(c.notches);
    wheel.wheel.preciseY = c.notches;
    wheel.wheel.mouseX = 180;
    wheel.wheel.mouseY = 320;
    SDL_PushEvent(&wheel);
    frame();
    EXPECT_NEAR(rig->gesture().pinchRatio, c.ratio, 1e-4f);
    EXPECT_FALSE(rig->isPinching());  // the fingers are lifted within the frame
  }
}

TEST_F(DisplayInputTest, WheelOverAListScrollsItAndPinchesNothing) {
  auto* rig = GameObject::create("Rig")->addComponent<TouchInputController>();
  // A 200 x 200 list at the screen's centre over content 600 tall, its top at the view's.
  Canvas* canvas = makeCanvas("Canvas");
  Image* view = makeImage(canvas->transform(), "List", Color::white(), {200.0f, 200.0f});
  GameObject* rows = GameObject::create("Rows", view->transform());
  auto* content = rows->addComponent<RectTransform>();
  content->setSizeDelta({200.0f, 600.0f});
  // With the pivot on the top edge, the anchored y is the height of that edge above the view's
  // centre. 100 is half the view's 200, so the list starts at its top with 600 - 200 = 400 units
  // left to scroll.
  content->setPivot({0.5f, 1.0f});
  content->setAnchoredPosition({0.0f, 100.0f});
  auto* scroll = view->gameObject()->addComponent<ScrollRect>();
  scroll->setContent(content);
  scroll->setHorizontal(false);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // One notch down moves the content up by one scrollSensitivity, bringing lower rows into view.
  wheel.wheel.y = -1;
  wheel.wheel.preciseY = -1.0f;
  wheel.wheel.mouseX = 180;
  wheel.wheel.mouseY = 320;
  SDL_PushEvent(&wheel);
  frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f + scroll->scrollSensitivity());
  // A ratio of 1 is no pinch: the list took the wheel, so the rig behind it must not zoom as well.
  EXPECT_FLOAT_EQ(rig->gesture().pinchRatio, 1.0f);
}

TEST_F(DisplayInputTest, BackKeyQuitAndBackgroundReachTheApplication) {
  std::vector<bool> pauses;
  int quits = 0;
  Display::setOnPause([&pauses](bool paused) { pauses.push_back(paused); });
  Display::setOnQuit([&quits] { ++quits; });

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&escape);
  EXPECT_TRUE(frame());
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));

  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  pushWindow(SDL_WINDOWEVENT_HIDDEN);  // the same going away
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(frame());
  // Minimized and hidden together give one pause, and restoring gives the one resume.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  pushType(SDL_QUIT);
  EXPECT_FALSE(frame());
  // A repeated quit still makes pumpEvents return false but does not call the handler again.
  pushType(SDL_QUIT);
  EXPECT_FALSE(frame());
  EXPECT_EQ(quits, 1);
  // The handlers hold references to this test's locals, so they are taken off before those go out
  // of scope.
  Display::setOnPause(nullptr);
  Display::setOnQuit(nullptr);
}

TEST(DisplayWindowTest, AWindowOpensOnADriverWithoutADesktop) {
  RuntimeScope scope;
  // SDL picks its video driver when video starts, so the hint has to be set before open. It is
  // cleared after close, to keep later tests off this driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_TRUE(Display::open(Display::Mode::Window, 1080, 1920));
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::safeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
  EXPECT_TRUE(Display::pumpEvents());
  Display::present();
  testing_support::TempDir folder;
  EXPECT_TRUE(Display::saveScreenshot(folder.path() / "window.png"));
  Display::close();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

}  // namespace
}  // namespace engine
