/*
 * Tests a window manager that groups windows into named navigations, kept in order with one of
 * them current. Opening a window adds it to its navigation, and closing the last window of a
 * navigation removes that navigation and moves the current one. The tests follow windows from
 * opening to closing, covering callbacks, parents, recycling, refused opens and taps. Closing
 * updates the manager at once, but the object is destroyed only when a frame ends, so several
 * tests rely on using a closed window before they step.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/runtime/Input.h"
#include "engine/ui/EventSystem.h"
#include "WindowFixture.h"

namespace Tamlib::testing {
namespace {

using NameList = std::vector<std::string>;

class UIManagerTestTest : public ::testing::Test, public WindowFixture {
 protected:
  // The window fixture is a base class, so its constructor has run by now and the tagged canvases
  // exist when initialize looks for them.
  UIManagerTestTest() {
    manager = TestUIManager::instance();
    manager->initialize("RootCanvas", "MessageBoxCanvas", "ScreenBlock");
  }
  // An empty navigation name puts the window into "Default".
  TestWindow* open(const std::string& name, std::string navigation = {}) {
    UIWindowCreateData data;
    data.navigationName = std::move(navigation);
    return manager->openWindow<TestWindow>(pathOf(name), data);
  }
  static void frame() { engine::Runtime::step(1.0f / 32.0f); }

  TestUIManager* manager;
};

TEST_F(UIManagerTestTest, NavigationsOpenReopenCloseAndBack) {
  TestWindow* main = open("MainWindow", "Main");
  // Held as references rather than raw pointers, so the end of the test can see that the objects
  // are gone.
  engine::Ref<TestWindow> a = open("AWindow");
  engine::Ref<TestWindow> b = open("BWindow");
  ASSERT_TRUE(main && a && b);
  EXPECT_EQ(a->navigationName(), "Default");
  EXPECT_EQ(a->resourceName(), "AWindow");
  EXPECT_EQ(manager->currentNavigationName(), "Default");
  EXPECT_EQ(manager->windowCount(), 3);
  // A is the first window of "Default", so its predecessor is found in the navigation before it,
  // "Main". Looking backwards crosses navigations; looking forwards does not.
  EXPECT_EQ(manager->getPrevWindow("AWindow"), main);
  EXPECT_EQ(manager->getPrevWindow("BWindow"), a);
  EXPECT_EQ(manager->getNextWindow("AWindow"), b);
  EXPECT_EQ(manager->getNextWindow("BWindow"), nullptr);
  EXPECT_EQ(manager->getNextWindow("MainWindow", "Main"), nullptr);  // never crosses navigations
  EXPECT_EQ(manager->getLastWindow(), b);
  // A window asked for by the wrong class gives null, even though the name is open.
  EXPECT_EQ(manager->getWindow<OtherWindow>("AWindow"), nullptr);

  // Opening an open window hands it back untouched; its create data is not used.
  bool ignoredCallbackRan = false;
  UIWindowCreateData again;
  again.closeLastCallback = [&] { ignoredCallbackRan = true; };
  EXPECT_EQ(manager->openWindow<TestWindow>(pathOf("AWindow"), again), a);
  EXPECT_EQ(a->initializeCount, 1);
  EXPECT_EQ(manager->navigation("Default"), (NameList{"AWindow", "BWindow"}));

  manager->getLastWindow()->back();  // B closes
  EXPECT_FALSE(manager->existWindow("BWindow"));
  EXPECT_TRUE(a->gameObject()->activeSelf());
  manager->closeLastWindow();  // A closes; "Default" empties and "Main" is current again
  EXPECT_FALSE(ignoredCallbackRan);
  EXPECT_EQ(manager->navigationOrder(), NameList{"Main"});
  EXPECT_EQ(manager->currentNavigationName(), "Main");
  EXPECT_EQ(manager->getLastWindow(), main);
  EXPECT_EQ(manager->windowCount(), 1);
  frame();
  EXPECT_FALSE(b);  // destroyed at the end of the frame
  EXPECT_FALSE(a);

  manager->closeLastWindow();
  // With no navigation left, the current name is empty.
  EXPECT_EQ(manager->currentNavigationName(), "");
  EXPECT_EQ(manager->windowCount(), 0);
  manager->closeLastWindow();  // no current navigation: nothing
}

TEST_F(UIManagerTestTest, EmptyingANavigationThatIsNotCurrentMovesTheCurrentOne) {
  open("MainWindow", "Main");
  open("AWindow", "Side");
  open("BWindow", "Top");
  EXPECT_EQ(manager->currentNavigationName(), "Top");
  // "Side" becomes empty and is removed. The current navigation moves from "Top" to "Main", which
  // stood before "Side", although "Top" still has an open window.
  manager->getWindow<TestWindow>("AWindow")->close();
  EXPECT_EQ(manager->currentNavigationName(), "Main");
  EXPECT_EQ(manager->navigationOrder(), (NameList{"Main", "Top"}));
  // B's navigation still exists; its predecessor in the order is now Main.
  EXPECT_EQ(manager->getPrevWindow("BWindow", "Top"), manager->getWindow<TestWindow>("MainWindow"));
}

TEST_F(UIManagerTestTest, RemoveNavigationDisposesItsWindowsAndLeavesTheOrder) {
  open("MainWindow", "Main");
  open("AWindow", "Side");
  open("BWindow", "Side");
  // Both windows go in one call, and "Main" becomes current since "Side" was the current
  // navigation.
  manager->removeNavigation("Side");
  EXPECT_EQ(manager->windowCount(), 1);
  EXPECT_EQ(manager->navigationOrder(), NameList{"Main"});
  EXPECT_EQ(manager->currentNavigationName(), "Main");
  EXPECT_EQ(manager->getLastWindow(), manager->getWindow<TestWindow>("MainWindow"));
  // A name that does not exist is accepted and ignored.
  manager->removeNavigation("Missing");
}

// The callback given at creation runs before the one given to close. After that neither a second
// close nor a direct onClose runs anything again, so the list keeps exactly two entries.
TEST_F(UIManagerTestTest, CloseCallbacksAreCombinedAndRunOnce) {
  std::vector<std::string> calls;
  UIWindowCreateData data;
  data.closeLastCallback = [&] { calls.push_back("created"); };
  auto* window = manager->openWindow<TestWindow>(pathOf("AWindow"), data);
  ASSERT_TRUE(window);
  window->close([&] { calls.push_back("first close"); });
  EXPECT_TRUE(window->isClosed());
  window->close([&] { calls.push_back("second close"); });  // same frame: ignored
  window->onClose();
  EXPECT_EQ(calls, (NameList{"created", "first close"}));
  EXPECT_FALSE(manager->existWindow("AWindow"));
}

TEST_F(UIManagerTestTest, CloseForANavigationThatIsGoneRunsNothing) {
  TestWindow* a = open("AWindow");
  bool ran = false;
  manager->closeAllWindow();
  // No frame has been stepped, so the window object still exists although the manager has dropped
  // it. Its close finds no navigation and leaves the callback alone.
  a->close([&] { ran = true; });
  EXPECT_FALSE(ran);
}

// A refused open must not leave an empty "Default" navigation or change the current one. The cases
// are a missing template, a template of another class, a name held by a window of another class
// and a generated name already in use.
TEST_F(UIManagerTestTest, MissingTemplateLeavesNothingBehind) {
  open("MainWindow", "Main");
  // Opened before the first failure and kept to the end, because the last check counts errors over
  // the whole test.
  engine::LogCapture log;
  EXPECT_EQ(open("NoSuchWindow"), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "UI/Window/NoSuchWindow/NoSuchWindow"));
  EXPECT_EQ(manager->navigationOrder(), NameList{"Main"});
  EXPECT_EQ(manager->currentNavigationName(), "Main");
  EXPECT_EQ(manager->windowCount(), 1);
  // A template whose window is of another class is refused the same way.
  UIWindowCreateData data;
  EXPECT_EQ(manager->openWindow<TestWindow>(pathOf("OtherWindow"), data), nullptr);
  EXPECT_EQ(manager->navigationOrder(), NameList{"Main"});
  EXPECT_EQ(manager->windowCount(), 1);
  // So is a name that an open window of another class holds, or a forced name already open.
  UIWindowCreateData other;
  EXPECT_EQ(manager->openWindow<OtherWindow>(pathOf("MainWindow"), other), nullptr);
  UIWindowCreateData forced;
  forced.forceInstantiate = true;
  // The suffix is the number of windows open at that moment, not a running counter, so a number
  // can come up again after a close.
  ASSERT_TRUE(manager->openWindow<TestWindow>(pathOf("ToastWindow"), forced));  // 1 open: ToastWindow_1
  UIWindowCreateData second;
  second.forceInstantiate = true;
  ASSERT_TRUE(manager->openWindow<TestWindow>(pathOf("ToastWindow"), second));  // 2 open: ToastWindow_2
  manager->getWindow<TestWindow>("ToastWindow_1")->close();
  UIWindowCreateData clash;  // 2 open again: ToastWindow_2 is taken
  clash.forceInstantiate = true;
  EXPECT_EQ(manager->openWindow<TestWindow>(pathOf("ToastWindow"), clash), nullptr);
  EXPECT_EQ(manager->navigation("Default"), NameList{"ToastWindow_2"});
  // The two are MainWindow requested as another class and the second attempt at ToastWindow_2.
  EXPECT_EQ(log.count(engine::LogType::Error, "is taken by an open window"), 2u);
}

// Only the window directly beneath is hidden: opening B hides A but leaves MainWindow active.
// Windows return one at a time, so closing the toast shows B, and only closing B shows A.
TEST_F(UIManagerTestTest, LastWindowDeactiveHidesTheWindowBelowUntilItIsOnTopAgain) {
  TestWindow* main = open("MainWindow", "Main");
  TestWindow* a = open("AWindow");
  UIWindowCreateData data;
  data.lastWindowDeactive = true;
  manager->openWindow<TestWindow>(pathOf("BWindow"), data);  // same navigation: hides A
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(main->gameObject()->activeSelf());
  UIWindowCreateData side;
  side.lastWindowDeactive = true;
  side.navigationName = "Side";
  manager->openWindow<TestWindow>(pathOf("ToastWindow"), side);  // new navigation: hides the current's last (B)
  EXPECT_FALSE(manager->getWindow<TestWindow>("BWindow")->gameObject()->activeSelf());
  manager->closeLastWindow();  // Side empties: B, on top of the current navigation again, is shown
  EXPECT_TRUE(manager->getWindow<TestWindow>("BWindow")->gameObject()->activeSelf());
  manager->closeLastWindow();
  EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(UIManagerTestTest, ParentsNamesAndRecycling) {
  open("MainWindow", "Main");
  UIWindowCreateData forced;
  forced.forceInstantiate = true;
  forced.isMessageBox = true;
  auto* toast = manager->openWindow<TestWindow>(pathOf("ToastWindow"), forced);
  ASSERT_TRUE(toast);
  // One window was open before it, hence the suffix 1.
  EXPECT_EQ(toast->name(), "ToastWindow_1");
  EXPECT_EQ(toast->transform()->parent(), messageBoxCanvas->transform());
  auto* rect = dynamic_cast<engine::RectTransform*>(toast->transform());
  EXPECT_EQ(rect->anchorMax(), engine::Vector2::one());
  // Stretched anchors make the window fill its canvas, so its size equals the canvas size of 1080
  // by 1920.
  EXPECT_EQ(rect->rect().size(), engine::Vector2(1080.0f, 1920.0f));
  EXPECT_EQ(manager->getWindow<TestWindow>("MainWindow")->transform()->parent(), rootCanvas->transform());

  engine::GameObject* custom = engine::GameObject::create("Custom", messageBoxCanvas->transform());
  UIWindowCreateData recycled;
  recycled.isRecycleWindow = true;
  recycled.isMessageBox = true;
  // A custom parent takes precedence over the message box canvas, although isMessageBox is set
  // too.
  recycled.customParent = custom;
  auto* a = manager->openWindow<TestWindow>(pathOf("AWindow"), recycled);
  EXPECT_EQ(a->transform()->parent(), custom->transform());
  a->close();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // The two are MainWindow and the toast. A recycled window no longer counts as open once closed,
  // even though its object is kept inactive.
  EXPECT_EQ(manager->windowCount(), 2);
  frame();
  ASSERT_TRUE(engine::Ref<TestWindow>(a));  // kept
  UIWindowCreateData reopen;
  reopen.isRecycleWindow = true;
  // Reopening returns the same object, active again, no longer marked closed and initialized a
  // second time.
  EXPECT_EQ(manager->openWindow<TestWindow>(pathOf("AWindow"), reopen), a);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_FALSE(a->isClosed());
  EXPECT_EQ(a->initializeCount, 2);
  // This also shows that the window stayed under its old parent, although the new data names none:
  // if it had left, custom would have no children and the expected index would be -1.
  EXPECT_EQ(a->transform()->getSiblingIndex(), custom->transform()->childCount() - 1);

  engine::Ref<TestWindow> kept = a;
  manager->Dispose();
  EXPECT_EQ(manager->windowCount(), 0);
  frame();
  // Dispose also destroys the windows kept for recycling, which a plain close would leave alive.
  EXPECT_FALSE(kept);
}

TEST_F(UIManagerTestTest, RefreshAndAlwaysActive) {
  UIWindowCreateData data;
  data.isAlwaysActive = true;
  auto* a = manager->openWindow<TestWindow>(pathOf("AWindow"), data);
  a->setActive(false);
  // An always active window ignores a request to hide it.
  EXPECT_TRUE(a->gameObject()->activeSelf());
  manager->refreshWindow("AWindow");
  // Refreshing a name that is not open does nothing, so the count below stays at 1.
  manager->refreshWindow("Missing");
  EXPECT_EQ(a->refreshCount, 1);
}

TEST_F(UIManagerTestTest, TapOnTheCloseButtonClosesTheWindow) {
  bool closed = false;
  UIWindowCreateData data;
  data.closeLastCallback = [&] { closed = true; };
  engine::Ref<TestWindow> window = manager->openWindow<TestWindow>(pathOf("AWindow"), data);
  ASSERT_TRUE(window);
  // The screen block, released by initialize, lets the tap through.
  EXPECT_FALSE(screenBlock->blocksRaycasts());
  // Half of the 1080 by 1920 canvas, where the close button is centred.
  const engine::Vector2 centre{540.0f, 960.0f};
  EXPECT_EQ(engine::EventSystem::buttonCenter("CloseButton"), std::optional<engine::Vector2>(centre));

  manager->setActiveScreenBlock(true);  // swallows every tap
  // The tap takes effect during the next step, so a frame has to follow before the result is
  // checked.
  engine::Input::tap(centre);
  frame();
  EXPECT_TRUE(manager->existWindow("AWindow"));

  manager->setActiveScreenBlock(false);
  engine::Input::tap(centre);
  frame();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(manager->existWindow("AWindow"));
  // The one step both handles the tap and destroys the window at its end.
  EXPECT_FALSE(window);
}

// Uses a local fixture object instead of the fixture class above, because that class calls
// initialize in its constructor and the canvases have to be gone before that call.
TEST(UIManagerTestMissingCanvases, WindowsOpenAtTheSceneRootWithAWarning) {
  WindowFixture fixture;
  for (const char* tag : {"RootCanvas", "MessageBoxCanvas", "ScreenBlock"}) {
    // Destroyed at once rather than at the end of the frame, so the lookup in initialize no longer
    // finds them.
    engine::Object::destroyImmediate(engine::GameObject::findWithTag(tag));
  }
  engine::LogCapture log;
  TestUIManager* manager = TestUIManager::instance();
  manager->initialize("RootCanvas", "MessageBoxCanvas", "ScreenBlock");
  // One warning for each missing tag, the screen block included.
  EXPECT_EQ(log.count(engine::LogType::Warning, "UIManager: no canvas"), 3u);
  // Must be harmless when there is no screen block to switch.
  manager->setActiveScreenBlock(true);
  UIWindowCreateData data;
  auto* window = manager->openWindow<TestWindow>(WindowFixture::pathOf("AWindow"), data);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace Tamlib::testing
