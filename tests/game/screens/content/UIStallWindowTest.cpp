/*
 * Exercises the stall window, which holds two pages, one for a stall and one for the delivery
 * paired with it, behind a pair of tab buttons. Both pages are bound as soon as the window opens,
 * though one is hidden, and paging has to move the two ids together or not at all. The tests open
 * the window through the quest bar or the stall's sign, then compare page visibility, bound ids,
 * sounds and records. Stall 302 with delivery 202 is the starting pair, and the pair 301 and 201
 * is added step by step.
 */
#include "game/screens/content/UIStallWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"
#include "game/screens/content/UIDeliveryPanel.h"
#include "game/screens/content/UIStallPanel.h"
#include "game/field/overlays/UIFieldStall.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/managers/UIManagerSlotPanel.h"
#include "tests/game/screens/content/ContentWindowFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIStallWindowTest : public ContentWindowFixture {
 protected:
  // The base set-up comes first because the records are added to what it prepares. Only the pair
  // 302 and 202 is owned at the start; a test that pages adds the other pair itself.
  void SetUp() override {
    ContentWindowFixture::SetUp();
    stall(302);
    delivery(202);
  }

  UIStallWindow* window() const { return manager->getWindow<UIStallWindow>("UIStallWindow"); }
  std::string windowText(const char* name) const { return text(name, "UIStallWindow"); }
  bool windowShown(const char* name) const { return shown(name, "UIStallWindow"); }
  // Takes the panel's name because each page has its own manager slot. The window must be open, as
  // the lookup is used without a null check.
  SlotLocationData slot(const char* panel) const {
    return find(panel, "UIStallWindow")->getComponent<UIManagerSlotPanel>()->slotLocation();
  }
  // Counts the tab events in the captured bus names since the last clear, so a page switched twice
  // during opening would show up as 2.
  int tabEvents() const {
    return static_cast<int>(std::count(bus().begin(), bus().end(), "ShowStallWindowTabContent"));
  }
};

TEST_F(UIStallWindowTest, TheQuestBarOpensItOnTheStallTabWithTheStallsDeliveryAndATabTapSwitches) {
  openThroughQuest(kStallQuest);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_sub", "fx_ui_btn_stall"}));
  EXPECT_EQ(tabEvents(), 1);
  EXPECT_TRUE(windowShown("StallPanel"));
  EXPECT_FALSE(windowShown("DeliveryPanel"));
  EXPECT_EQ(windowText("TextTitle"), "Sushi Bar");
  EXPECT_EQ(windowText("TextFishPrice"), "25");
  EXPECT_EQ(find("StallPanel", "UIStallWindow")->getComponent<UIStallPanel>()->stallId(), 302);
  // The delivery page is already bound to 202 while it is hidden, so the later tab tap has only to
  // show it.
  EXPECT_EQ(find("DeliveryPanel", "UIStallWindow")->getComponent<UIDeliveryPanel>()->deliveryId(), 202);
  EXPECT_EQ(slot("StallPanelSlotPanel"), (SlotLocationData{eFieldContent::Stall, 1, 302}));

  clearCaptures();
  ASSERT_TRUE(tapButton("StallTabDeliveryButton"));
  EXPECT_FALSE(windowShown("StallPanel"));
  EXPECT_TRUE(windowShown("DeliveryPanel"));
  EXPECT_EQ(windowText("UpgradeTransporterTransportButtonText"), "1.5 A") << "delivery 202's curve";
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_sub"});

  // Any other kind leaves the pages as they are.
  Tamlib::Events::EventManagerEx::Invoke(Tamlib::Events::EventManager::Allocate<ShowStallWindowTabContentArgs>()->Config(
      eUIEvent::ShowStallWindowTabContent, eFieldContent::FishingSpot));
  // The delivery page was showing before the event, so a handler that fell back to the stall page
  // for an unknown kind would fail here.
  EXPECT_FALSE(windowShown("StallPanel"));
  EXPECT_TRUE(windowShown("DeliveryPanel"));

  ASSERT_TRUE(tapButton("StallTabStallButton"));
  EXPECT_TRUE(windowShown("StallPanel"));
  EXPECT_FALSE(windowShown("DeliveryPanel"));
}

TEST_F(UIStallWindowTest, TheStallsOverlayOpensItForTheStallAndItsDelivery) {
  Stall* field = startHarbour().getStall(302);
  // The overlay is given both ids, the stall's and its delivery's, and the checks below cover each
  // of them.
  openThroughOverlay<UIFieldStall>(ePool::UIFieldStall, field->objSign()->transform(), 302, 202);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_stall"}));
  EXPECT_EQ(windowText("TextTitle"), "Sushi Bar");
  EXPECT_EQ(find("DeliveryPanel", "UIStallWindow")->getComponent<UIDeliveryPanel>()->deliveryId(), 202);
  EXPECT_TRUE(window()->backBlock()->gameObject()->activeSelf());
}

TEST_F(UIStallWindowTest, PagingMovesTheStallAndItsDeliveryTogetherOnlyWhenBothAreOwned) {
  stall(301);  // its delivery 201 is not owned yet
  openThroughQuest(kStallQuest);
  ASSERT_NE(window(), nullptr);
  EXPECT_FALSE(windowShown("StallNextButton")) << "the last stall of the chain";
  // Ownership of the stall alone is enough to show the button; the delivery is checked when it is
  // tapped, as the next step proves.
  EXPECT_TRUE(windowShown("StallPrevButton")) << "stall 301 is owned";

  clearCaptures();
  ASSERT_TRUE(tapButton("StallPrevButton"));
  EXPECT_EQ(windowText("TextTitle"), "Sushi Bar") << "refused: delivery 201 is not owned";
  EXPECT_EQ(find("StallPanel", "UIStallWindow")->getComponent<UIStallPanel>()->stallId(), 302);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_sub"}) << "the sound plays either way";

  delivery(201);
  // The same button in the same open window now works, so ownership of the delivery is looked up
  // at the tap and not remembered from the opening.
  ASSERT_TRUE(tapButton("StallPrevButton"));
  EXPECT_EQ(windowText("TextTitle"), "Fish Stand");
  EXPECT_EQ(windowText("TextFishPrice"), "10");
  EXPECT_EQ(find("StallPanel", "UIStallWindow")->getComponent<UIStallPanel>()->stallId(), 301);
  EXPECT_EQ(find("DeliveryPanel", "UIStallWindow")->getComponent<UIDeliveryPanel>()->deliveryId(), 201);
  EXPECT_EQ(slot("StallPanelSlotPanel"), (SlotLocationData{eFieldContent::Stall, 1, 301}));
  // Paging left the stall page in front. The delivery tab is opened to read its slot, then the
  // stall tab again, since the paging buttons and the product row are checked there.
  ASSERT_TRUE(tapButton("StallTabDeliveryButton"));
  EXPECT_EQ(slot("DeliveryPanelSlotPanel"), (SlotLocationData{eFieldContent::Delivery, 1, 201}));
  ASSERT_TRUE(tapButton("StallTabStallButton"));
  EXPECT_FALSE(windowShown("StallPrevButton")) << "the first stall of the chain";
  EXPECT_TRUE(windowShown("StallNextButton"));
  EXPECT_EQ(windowText("UpgradeStallProductButtonText"), "10") << "stall 301's curve";

  // The rows now work on stall 301, and a gold change still reaches them.
  play().setGold(0);
  // The row costs 10 for stall 301, so 0 gold turns it off and 100 turns it on again, without the
  // window being reopened.
  EXPECT_FALSE(buttonInteractable("UpgradeStallProductButton", "UIStallWindow"));
  play().setGold(100);
  EXPECT_TRUE(buttonInteractable("UpgradeStallProductButton", "UIStallWindow"));
  ASSERT_TRUE(tapButton("UpgradeStallProductButton"));
  // One step at the shown cost: 100 - 10 = 90.
  EXPECT_EQ(play().gold(), 90);
  EXPECT_EQ(DBHelper::get<StallDB>()->get(301)->proudctLevel, 2);
  // Stall 302 was on the page before; its level must not move with the tap.
  EXPECT_EQ(DBHelper::get<StallDB>()->get(302)->proudctLevel, 1);

  pressBack();
  frames(8);
  EXPECT_EQ(window(), nullptr);
}

}  // namespace
}  // namespace screens_test
