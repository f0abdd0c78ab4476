/*
 * Covers two window managers: one that keeps its windows in a single list, newest first, and the
 * sample one whose windows fade. Both fixtures build on the shared window fixture, whose
 * constructor runs before theirs, and then initialize the manager with the canvas tags. The first
 * test checks ordering and neighbours without stepping frames, while the second advances time to
 * catch the fades halfway and at their end.
 */
#include <gtest/gtest.h>

#include "framework/ui/Sample/SampleUI.h"
#include "WindowFixture.h"

namespace Tamlib::testing {
namespace {

using UIEvent::Sample::eWindow;
using UIEvent::Sample::SampleUIManager;
using UIEvent::Sample::SampleUIWindow;
using NameList = std::vector<std::string>;

// Adds nothing to the base class except a public name for Dispose, so the tests see the base
// behaviour itself.
class SingleListManager : public UIManager<SingleListManager> {
 public:
  using UIManager::Dispose;
};

class UIManagerTest : public ::testing::Test, public WindowFixture {
 protected:
  UIManagerTest() {
    manager = SingleListManager::instance();
    manager->initialize("RootCanvas", "MessageBoxCanvas", "ScreenBlock");
  }
  TestWindow* open(const char* name, bool lastWindowDeactive = false) {
    UIWindowCreateData data;
    data.lastWindowDeactive = lastWindowDeactive;
    // Each window gets the same name; it is stored on the window but does not group it.
    data.navigationName = "Kept";
    return manager->openWindow<TestWindow>(pathOf(name), data);
  }
  SingleListManager* manager;
};

TEST_F(UIManagerTest, OneListNewestFirst) {
  TestWindow* main = open("MainWindow");
  TestWindow* a = open("AWindow", true);
  open("BWindow");
  EXPECT_EQ(a->navigationName(), "Kept");  // names are not used
  EXPECT_FALSE(main->gameObject()->activeSelf());
  EXPECT_EQ(manager->navigation(), (NameList{"BWindow", "AWindow", "MainWindow"}));
  // The list is newest first, so "previous" means the older neighbour further back and "next" the
  // newer one nearer the front.
  EXPECT_EQ(manager->getPrevWindow("AWindow"), main);
  EXPECT_EQ(manager->getNextWindow("AWindow"), manager->getWindow<TestWindow>("BWindow"));
  // First means the oldest end, so B moves from the front to the back. The last position is the
  // front, where setLastNavigation puts MainWindow and where getLastWindow looks.
  manager->setFirstNavigation("BWindow");
  EXPECT_EQ(manager->navigation(), (NameList{"AWindow", "MainWindow", "BWindow"}));
  manager->setLastNavigation("MainWindow");
  EXPECT_EQ(manager->navigation(), (NameList{"MainWindow", "AWindow", "BWindow"}));
  EXPECT_EQ(manager->getLastWindow(), main);
  main->close();  // the newest shows again: A
  EXPECT_EQ(manager->navigation(), (NameList{"AWindow", "BWindow"}));
  EXPECT_TRUE(a->gameObject()->activeSelf());
  manager->closeLastWindow();
  manager->closeLastWindow();
  EXPECT_EQ(manager->windowCount(), 0);
  manager->closeLastWindow();  // empty: nothing
}

class SampleTest : public ::testing::Test, public WindowFixture {
 protected:
  SampleTest() {
    // Registers one template for each sample window under the path that eWindow gives for its
    // name, so that openWindow can find it.
    for (std::string_view name : {eWindow::MainWindow, eWindow::LobbyWindow}) {
      paths.push_back(eWindow::path(name));
      engine::Templates::add(paths.back(), [](engine::GameObject& root) {
        root.addComponent<engine::RectTransform>();
        root.addComponent<SampleUIWindow>();
      });
    }
    manager = SampleUIManager::instance();
    manager->initialize("RootCanvas", "MessageBoxCanvas", "ScreenBlock");
  }
  SampleUIManager* manager;
};

// Main is let fade in fully first, so its alpha starts from 1 when the lobby opens. Both windows
// are at 0.5 after 0.375 s, one falling and one rising, and 0.875 s after opening main has reached
// 0.
TEST_F(SampleTest, WindowsFadeTheirPredecessorAndCloseAfterTheFade) {
  EXPECT_EQ(eWindow::path("LobbyWindow"), "Window/LobbyWindow/LobbyWindow");
  EXPECT_THROW(eWindow::path("Shop"), std::out_of_range);
  UIWindowCreateData mainData;
  auto* main = manager->openWindow<SampleUIWindow>(eWindow::path(eWindow::MainWindow), mainData);
  engine::Runtime::advance(1.0f, 1.0f / 32.0f);
  EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
  UIWindowCreateData lobbyData;
  int closed = 0;
  lobbyData.closeLastCallback = [&] { ++closed; };
  auto* lobby = manager->openWindow<SampleUIWindow>(eWindow::path(eWindow::LobbyWindow), lobbyData);
  engine::Runtime::advance(0.375f, 1.0f / 32.0f);
  EXPECT_FLOAT_EQ(main->canvasGroup()->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(lobby->canvasGroup()->alpha(), 0.5f);
  engine::Runtime::advance(0.5f, 1.0f / 32.0f);
  EXPECT_EQ(main->canvasGroup()->alpha(), 0.0f);
  lobby->close();
  // The second close falls within the fade and is ignored, which is why closed ends at 1.
  lobby->close();
  engine::Runtime::advance(0.5f, 1.0f / 32.0f);
  // A closing window stays registered until its fade ends: it is still there after 0.5 s and gone
  // by 1 s.
  EXPECT_TRUE(manager->existWindow("LobbyWindow"));  // still fading
  engine::Runtime::advance(0.5f, 1.0f / 32.0f);
  EXPECT_FALSE(manager->existWindow("LobbyWindow"));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
}

}  // namespace
}  // namespace Tamlib::testing
