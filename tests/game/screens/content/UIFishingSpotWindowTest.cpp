/*
 * Drives the fishing spot window as a player would: spot records are put in place, the window is
 * opened from the spot's sign or from the quest bar, and texts, buttons, sounds and records are
 * read back. Paging rebinds the one open window to a neighbouring spot, so the tests check that
 * title, upgrade rows and manager slot follow the new id together. Records have to exist before
 * the window opens, and captured sounds are cleared before the tap they are meant to prove.
 */
#include "game/screens/content/UIFishingSpotWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/overlays/UIFieldFishingSpot.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/managers/UIManagerSlotPanel.h"
#include "tests/game/screens/content/ContentWindowFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIFishingSpotWindowTest : public ContentWindowFixture {
 protected:
  UIFishingSpotWindow* window() const { return manager->getWindow<UIFishingSpotWindow>("UIFishingSpotWindow"); }
  std::string windowText(const char* name) const { return text(name, "UIFishingSpotWindow"); }
  SlotLocationData slot() const {
    // Neither the found object nor the component is checked for null, so call it with the window
    // open.
    return find("FishingSpotSlotPanel", "UIFishingSpotWindow")->getComponent<UIManagerSlotPanel>()->slotLocation();
  }
  bool windowShown(const char* name) const { return shown(name, "UIFishingSpotWindow"); }
};

TEST_F(UIFishingSpotWindowTest, TheSpotsOverlayOpensItForThatSpot) {
  spot(101);
  FishingSpot* field = startHarbour().getFishingSpot(101);
  openThroughOverlay<UIFieldFishingSpot>(ePool::UIFieldFishingSpot, field->objSign()->transform(), 101);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->fishingSpotId(), 101);
  // One sound on this route; the quest bar route below has the tap's own fx_ui_btn_sub in front of
  // it.
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_fishing"}));
  EXPECT_EQ(windowText("TextTitle"), "Pier Spot");
  pressBack();
  frames(8);
  EXPECT_EQ(window(), nullptr);
}

TEST_F(UIFishingSpotWindowTest, ItShowsTheSpotAndPagesOnlyToOwnedSpots) {
  spot(101);
  openThroughQuest(kSpotQuest);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_sub", "fx_ui_btn_fishing"}));
  EXPECT_EQ(windowText("TextTitle"), "Pier Spot");
  EXPECT_EQ(windowText("TextFishPrice"), "10");
  EXPECT_EQ(windowText("TextGrade"), "Small boat");
  EXPECT_FALSE(windowShown("FishingSpotPrevButton")) << "the first spot of the chain";
  EXPECT_FALSE(windowShown("FishingSpotNextButton")) << "spot 102 is not owned";
  EXPECT_EQ(slot(), (SlotLocationData{eFieldContent::FishingSpot, 1, 101}));

  // Spot 102 becomes owned while the window is closing, and the window is opened afresh so its
  // paging buttons are worked out with both records present.
  spot(102);
  pressBack();
  frames(8);
  ASSERT_EQ(window(), nullptr);
  openThroughQuest(kSpotQuest);
  EXPECT_TRUE(windowShown("FishingSpotNextButton"));
  clearCaptures();
  ASSERT_TRUE(tapButton("FishingSpotNextButton"));
  EXPECT_EQ(window()->fishingSpotId(), 102);
  EXPECT_EQ(windowText("TextTitle"), "Reef Spot");
  EXPECT_EQ(windowText("TextGrade"), "Trawler");
  EXPECT_EQ(windowText("UpgradeShipTransportButtonText"), "2 A") << "the rows are bound to spot 102";
  EXPECT_EQ(slot(), (SlotLocationData{eFieldContent::FishingSpot, 1, 102})) << "the slot is rebuilt for it";
  EXPECT_TRUE(windowShown("FishingSpotPrevButton"));
  EXPECT_FALSE(windowShown("FishingSpotNextButton")) << "the last spot of the chain";
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_sub"});

  // A step on the new page works on spot 102.
  play().setGold(10000);
  ASSERT_TRUE(tapButton("UpgradeShipTransportButton"));
  // Spot 101 has to stay at level 1: a row still bound to the earlier page would raise the wrong
  // record.
  EXPECT_EQ(DBHelper::get<FishingSpotDB>()->get(102)->shipTransportLevel, 2);
  EXPECT_EQ(DBHelper::get<FishingSpotDB>()->get(101)->shipTransportLevel, 1);
  // The button asked 2 A, which is 2000: 10000 - 2000 = 8000.
  EXPECT_EQ(play().gold(), 8000);

  ASSERT_TRUE(tapButton("FishingSpotPrevButton"));
  EXPECT_EQ(window()->fishingSpotId(), 101);
  EXPECT_EQ(windowText("TextTitle"), "Pier Spot");

  // The slot is in click mode: a tap asks which manager to place there.
  ASSERT_TRUE(tapButton("FishingSpotSlotPanel"));
  frames(8);
  EXPECT_TRUE(manager->existWindow("UIManagerSelectWindow"));
}

}  // namespace
}  // namespace screens_test
