/*
 * Checks that the game's loading manager looks for overlay templates under "UI/Loading", and that
 * one registered outside that folder is not found by its bare name.
 */
#include "app/startup/GameUILoadingManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

TEST(GameUILoadingManagerTest, OverlaysComeFromTheLoadingFolder) {
  engine::RuntimeScope scope;
  // Only the first path lies in the folder. For "UITestOverlay" the manager looks up
  // "UI/Loading/UITestOverlay", which nobody has registered.
  for (const char* path : {"UI/Loading/UITestLoading", "UITestOverlay"}) {
    engine::Templates::add(path, [](engine::GameObject& root) { root.addComponent<Tamlib::Loading::UILoading>(); });
  }
  GameUILoadingManager* manager = GameUILoadingManager::instance();
  EXPECT_EQ(manager->getPath(), "UI/Loading");

  Tamlib::Loading::UILoadingCreateData data;
  EXPECT_NE(manager->start<Tamlib::Loading::UILoading>("UITestLoading", data), nullptr);
  engine::LogCapture log;
  Tamlib::Loading::UILoadingCreateData other;
  EXPECT_EQ(manager->start<Tamlib::Loading::UILoading>("UITestOverlay", other), nullptr);  // not in the folder
  // The error names the full path that was tried, which shows that the folder was put in front.
  EXPECT_TRUE(log.contains(engine::LogType::Error, "UI/Loading/UITestOverlay"));

  engine::Templates::remove("UI/Loading/UITestLoading");
  engine::Templates::remove("UITestOverlay");
}

}  // namespace
