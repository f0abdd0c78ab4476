#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/Rect.h"
#include "engine/runtime/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/screens/decorations/UIDecoLayoutGroupItem.h"
#include "game/screens/decorations/UIDecoWindow.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

constexpr int LastDeco = 12;  // the shipped table's last row, 6,570,000 gold

class DecoWindowScrollTest : public AppTest {
 protected:
  // The harbour of a fresh game with the shipped data, `gold` and 1000 gems in hand (every row
  // affordable but the last with less gold), the decoration window open.
  void openDecoWindow(int gold) {
    setDebugSettings({{"m_isDebugMode", true}, {"m_skipCartoon", true}, {"m_skipTutorial", true},
                      {"m_skipAttendance", true}});
    start();
    ASSERT_TRUE(runUntilHarbour());
    // The harbour's entry cut scene covers the screen with its skip button until it ends.
    ASSERT_TRUE(runUntil([] { return !engine::EventSystem::buttonCenter("SkipButton"); }));
    DBHelper::getDB<CorePlayDB>(eDB::CorePlay)->getPlayData()->setGold(BigInteger(gold));
    DBHelper::getDB<UserDB>(eDB::User)->setGem(1000);
    UIGameWindowCreateData data;
    WindowHelper::openDecoWindow(data);
    frames(32);
    window = GameUIManager::instance()->getWindow<UIDecoWindow>("UIDecoWindow");
    ASSERT_NE(window, nullptr);
    scroll = window->gameObject()->getComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
  }

  engine::Rect viewOnScreen() const { return engine::EventSystem::screenRect(*scroll->viewport()); }
  // The centre of that row's buy button on the screen.
  engine::Vector2 buyButtonOf(int decoId) const {
    for (auto* row : window->gameObject()->getComponentsInChildren<UIDecoLayoutGroupItem>(false)) {
      if (row->decoId() != decoId) continue;
      for (auto* rect : row->gameObject()->getComponentsInChildren<engine::RectTransform>(false)) {
        if (rect->gameObject()->name() == "DecoBuyButton") return engine::EventSystem::screenRect(*rect).center();
      }
    }
    ADD_FAILURE() << "no buy button on row " << decoId;
    return {};
  }
  // A finger up the list, from near its bottom to near its top, over a few frames.
  void dragUp() {
    const engine::Rect view = viewOnScreen();
    const engine::Vector2 from(view.center().x, view.yMin() + 50.0f), to(view.center().x, view.yMax() - 50.0f);
    engine::Input::press(from);
    frames(1);
    engine::Input::move(from + (to - from) * 0.5f);
    frames(1);
    engine::Input::move(to);
    frames(1);
    engine::Input::release(to);
    frames(2);
  }
  bool purchaseAsked() const { return GameUIManager::instance()->getWindow<UIGameWindow>("UIMsgWindow") != nullptr; }

  UIDecoWindow* window = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(DecoWindowScrollTest, DragBringsTheLastShippedRowIntoViewWhereItsBuyButtonWorks) {
  openDecoWindow(10'000'000);
  // The last row starts below the view. A row below the view whose buy button is still on
  // the screen takes no tap there.
  ASSERT_FALSE(viewOnScreen().contains(buyButtonOf(LastDeco)));
  int tappedHidden = 0;
  for (int decoId = 1; decoId <= LastDeco; ++decoId) {
    const engine::Vector2 hidden = buyButtonOf(decoId);
    if (hidden.y <= 0.0f || hidden.y >= viewOnScreen().yMin()) continue;
    engine::Input::tap(hidden);
    frames(4);
    EXPECT_FALSE(purchaseAsked()) << "row " << decoId;
    ++tappedHidden;
  }
  EXPECT_GT(tappedHidden, 0);
  for (int drags = 0; drags < 8 && !viewOnScreen().contains(buyButtonOf(LastDeco)); ++drags) dragUp();
  ASSERT_TRUE(viewOnScreen().contains(buyButtonOf(LastDeco)));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);  // the end of the list
  EXPECT_FALSE(purchaseAsked());  // the drags clicked none of the rows they went over

  engine::Input::tap(buyButtonOf(LastDeco));
  frames(16);
  ASSERT_TRUE(purchaseAsked());
  ASSERT_TRUE(engine::EventSystem::tapButton("MsgPairConfirmButton"));
  frames(16);
  EXPECT_NE(DBHelper::getDB<DecoDB>(eDB::Deco)->get(LastDeco), nullptr);
  EXPECT_EQ(DBHelper::getDB<CorePlayDB>(eDB::CorePlay)->getPlayData()->gold(), BigInteger(10'000'000 - 6'570'000));
}

}  // namespace
}  // namespace app_test
