#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/tutorial/TutorialTemplates.h"
#include "engine/assets/Template.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/tutorial/TutorialTagRegistry.h"
#include "game/data/tutorial/eTutorialTag.h"
#include "game/field/fishing/FishingSpot.h"
#include "game/field/overlays/FieldBuildOverlays.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/root/CoreGame.h"
#include "game/field/stalls/Stall.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/shop/UIShopWindowCreateData.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

// Tags of the shipped rows whose objects are in windows not built yet: the free box button
// of the shop's manager-box page.
class ShippedTutorialTest : public AppTest {};

// Every row's template exists, and every row's tag is carried by a listener on the object it
// names, looked for where the game shows that object: the harbour (the dock and its overlay),
// the main window, the dock window, the shop, a purchase's question and the build overlays
// of a fishing spot and a stall. A pooled overlay gives its tag up when it goes back to its pool.
TEST_F(ShippedTutorialTest, EveryPrefabHasATemplateAndEveryTagIsCarried) {
  setDebugSettings({{"m_isDebugMode", true}, {"m_skipTutorial", true}});
  start();
  ASSERT_TRUE(runUntilHarbour());
  frames(32 * 25);  // past the entry cut scene: the main window is open
  const TutorialTable* table = GameTableManager::instance()->getTable<TutorialTable>(eTable::Tutorial);
  std::set<std::string> tags;
  for (const auto& [groupId, rows] : table->rowsByGroup()) {
    for (const TutorialRow* row : rows) {
      SCOPED_TRACE(row->id());
      EXPECT_NE(engine::Templates::find(TutorialTemplates::path(row->prefabName())), nullptr) << row->prefabName();
      if (!row->tagName().empty()) tags.insert(row->tagName());
    }
  }

  std::set<std::string> carried;
  auto collect = [&] {
    for (const std::string& tag : tags) {
      if (TutorialTagRegistry::find(tag)) carried.insert(tag);
    }
  };
  collect();
  FieldScreens::current().openDockWindow(CoreGame::current()->dock()->id());
  frames(16);
  UIShopWindowCreateData shop;
  WindowHelper::openShopWindow(shop);
  frames(16);
  UIMsgWindowCreateData question;
  question.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  WindowHelper::openMsgWindow(question);
  frames(16);
  CoreGame& game = *CoreGame::current();
  UIFieldBuildComplete* spot = FieldBuildOverlays::openBuildComplete(
      eFieldContent::FishingSpot, 1, game.getFishingSpot(1)->objSign()->transform(), true);
  UIFieldBuildComplete* stall =
      FieldBuildOverlays::openBuildComplete(eFieldContent::Stall, 1, game.getStall(1)->objSign()->transform(), true);
  ASSERT_NE(spot, nullptr);
  ASSERT_NE(stall, nullptr);
  collect();
  for (const std::string& tag : tags) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(carried.count(tag), 1u);
  }

  spot->Dispose();
  stall->Dispose();
  EXPECT_EQ(TutorialTagRegistry::find(eTutorialTag::FishingSpotBuild), nullptr);
  EXPECT_EQ(TutorialTagRegistry::find(eTutorialTag::StallBuild), nullptr);
  setDebugSettings({{"m_isDebugMode", false}, {"m_skipTutorial", false}});
}

}  // namespace
}  // namespace app_test
