/*
 * Opens loading overlays by name through the loading manager and checks where they are looked up,
 * where they are placed and how long they live. Names are resolved inside one folder, and an
 * opened overlay hangs on the manager's own canvas, so it outlasts a scene change.
 */
#include "game/data/loading/GameUILoadingManager.h"

#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

namespace {

TEST(GameUILoadingManagerTest, OverlaysComeFromTheLoadingFolder) {
  engine::RuntimeScope scope;
  for (const char* path : {"UI/Loading/UITestLoading", "UITestOverlay"}) {
    engine::Templates::add(path, [](engine::GameObject& root) { root.addComponent<Tamlib::Loading::UILoading>(); });
  }
  GameUILoadingManager* manager = GameUILoadingManager::instance();
  EXPECT_EQ(manager->getPath(), "UI/Loading");

  Tamlib::Loading::UILoadingCreateData data;
  // With hiding not allowed the overlay stays open, so if it were missing after the scene load,
  // the load would be the cause.
  data.allowHide = false;
  engine::Ref<Tamlib::Loading::UILoading> open = manager->start<Tamlib::Loading::UILoading>("UITestLoading", data);
  ASSERT_TRUE(open);
  // On the manager's own canvas, over the scenes' canvases, and kept across a scene load.
  ASSERT_NE(manager->getCanvas(), nullptr);
  EXPECT_EQ(manager->getCanvas()->sortingOrder(), GameUILoadingManager::CanvasSortingOrder);
  EXPECT_EQ(open->transform()->parent(), manager->getCanvas()->transform());
  engine::SceneLoader::registerScene("LoadingManagerTestScene", [](engine::Scene&) {});
  engine::SceneLoader::loadScene("LoadingManagerTestScene");
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_TRUE(open);
  EXPECT_EQ(manager->loadingCount(), 1);
  engine::SceneLoader::unregisterScene("LoadingManagerTestScene");

  engine::LogCapture log;
  Tamlib::Loading::UILoadingCreateData other;
  // The template exists under its bare name, but the folder is put in front, so the lookup fails
  // with an error and a null result.
  EXPECT_EQ(manager->start<Tamlib::Loading::UILoading>("UITestOverlay", other), nullptr);  // not in the folder
  EXPECT_TRUE(log.contains(engine::LogType::Error, "UI/Loading/UITestOverlay"));

  // Templates are registered globally and would otherwise remain for later tests.
  engine::Templates::remove("UI/Loading/UITestLoading");
  engine::Templates::remove("UITestOverlay");
}

}  // namespace
