/*
 * Checks the two ports through which game data reaches the field's screens and services: each has
 * a current object, reached by current() and replaced by install(). With nothing installed, calls
 * do nothing visible and queries answer false, zero or null. With a fake installed, calls and
 * queries go to it until install(nullptr) brings the default answers back. The fakes record calls
 * as text, so a test can compare them in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/data/ports/FieldNotifyMark.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/ports/FieldServices.h"

namespace {

// Answers true and 1 where the default port answers false and 0, so a reply tells which object
// gave it. Methods not overridden here keep the base class's behaviour.
struct Screens : FieldScreens {
  std::vector<std::string> calls;
  void openDockWindow(int dockId) override { calls.push_back("openDockWindow(" + std::to_string(dockId) + ")"); }
  bool existWindow(std::string_view name) const override { return name == MainWindow; }
  int windowCount() const override { return 1; }
};

struct Services : FieldServices {
  std::vector<std::string> calls;
  void runTutorial(int id, bool forceRun) override {
    // A forced run adds a mark inside the brackets: id 1 gives "runTutorial(1)", or
    // "runTutorial(1, force)" when forced.
    calls.push_back("runTutorial(" + std::to_string(id) + (forceRun ? ", force)" : ")"));
  }
  bool isTutorialRunning() const override { return true; }
};

TEST(FieldPorts, NotInstalledTheyAnswerAsADeviceWithoutTheFeature) {
  engine::RuntimeScope scope;
  FieldScreens& screens = FieldScreens::current();
  screens.openMainWindow();
  screens.openDockWindow(1);
  EXPECT_FALSE(screens.existWindow(FieldScreens::MainWindow));
  EXPECT_EQ(screens.windowCount(), 0);
  EXPECT_EQ(screens.rootCanvas(), nullptr);
  EXPECT_EQ(screens.fieldCanvas(), nullptr);
  EXPECT_EQ(screens.viewPointCanvas(), nullptr);
  engine::GameObject* host = engine::GameObject::create("Overlay");
  EXPECT_EQ(screens.attachNotifyMark(*host, eFieldMark::Dock), nullptr);

  FieldServices& services = FieldServices::current();
  services.runTutorial(1, false);
  EXPECT_FALSE(services.isTutorialRunning());
  services.forceDoneLoading("UILoadingLogo", true);
}

TEST(FieldPorts, InstalledOnesTakeTheCallsUntilTakenOut) {
  Screens screens;
  Services services;
  FieldScreens::install(&screens);
  FieldServices::install(&services);
  FieldScreens::current().openDockWindow(3);
  FieldServices::current().runTutorial(1, false);
  EXPECT_TRUE(FieldScreens::current().existWindow(FieldScreens::MainWindow));
  EXPECT_EQ(FieldScreens::current().windowCount(), 1);
  EXPECT_TRUE(FieldServices::current().isTutorialRunning());
  EXPECT_EQ(screens.calls, std::vector<std::string>{"openDockWindow(3)"});
  EXPECT_EQ(services.calls, std::vector<std::string>{"runTutorial(1)"});

  // The fakes are locals of this test, so they must be taken out before it returns or the ports
  // would point at dead objects.
  FieldScreens::install(nullptr);
  FieldServices::install(nullptr);
  EXPECT_EQ(FieldScreens::current().windowCount(), 0);
  EXPECT_FALSE(FieldServices::current().isTutorialRunning());
}

}  // namespace
