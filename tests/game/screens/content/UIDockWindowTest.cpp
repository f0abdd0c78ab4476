/*
 * Plays the dock window as the player meets it: a tap on the dock's field overlay opens it, and
 * its two buttons buy the next fishing spot or stall after a confirm message. Tests put gold,
 * owned records and last-bought ids in place before opening, because these decide what is offered
 * and whether it can be paid for. A confirmed purchase is then followed through gold, records,
 * analytics, the camera flight and the build overlay. Two further tests check that buying a stall
 * restarts the ad timers, and the rest cover purchases that are refused or cancelled.
 */
#include "game/screens/content/UIDockWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/FailIf.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/timers/Schedule.h"
#include "game/field/customers/AdCustomerSystem.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/fishing/FishingSpot.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldDock.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"
#include "game/field/stalls/Stall.h"
#include "game/screens/content/UIFishStorageLayoutGroupItem.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The places of the signs the camera flies to. Whole coordinates, so a rounded camera position can
// be compared with them exactly.
constexpr engine::Vector3 kSpotSign{-30.0f, 0.0f, 40.0f};
constexpr engine::Vector3 kStallSign{30.0f, 0.0f, -10.0f};

// The main window over a harbour whose dock shows its overlay, as the field has it: the
// player opens the dock window by tapping that overlay. The build overlays come from their
// pool, so a build started on the field shows.
class UIDockWindowTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    // Registered only when the template is not found, so a later test in the same run does not
    // register the overlays twice.
    if (!engine::Templates::find("UI/Field/" + std::string(ePool::UIFieldDock))) FieldTemplates::registerOverlays();
    // The table has to be in place before the pool manager initializes, or the dock and build
    // overlays would have no pool to come from.
    Tamlib::GamePoolManager::setTablePools([] {
      return std::vector<PoolSettings::Pool>{{"UI/Field/" + std::string(ePool::UIFieldDock), 1, -1, true},
                                             {"UI/Field/" + std::string(ePool::UIFieldBuild), 2, -1, true}};
    });
    Tamlib::GamePoolManager::instance()->initialize();
    Dock& dock = *startHarbour().dock();
    // The overlay's place is given before the dock initializes; the overlay must be up by the time
    // openDock looks for it.
    dock.setUiLocation(dock.transform());
    dock.initialize();
    openMain();
  }
  void TearDown() override {
    // The pool table is static and would otherwise stay in force for the tests that run after this
    // one.
    Tamlib::GamePoolManager::setTablePools(nullptr);
    MainScreenFixture::TearDown();
  }

  UIDockWindow* dockWindow() const { return manager->getWindow<UIDockWindow>("UIDockWindow"); }

  // Taps the dock's overlay and steps past the window's opening; the captures start there.
  UIDockWindow* openDock() {
    // Cleared before the tap, so the captured sounds of every test begin with the tap's own
    // "fx_ui_btn_pier".
    clearCaptures();
    UIFieldDock* overlay = fieldCanvas->gameObject()->getComponentInChildren<UIFieldDock>();
    if (!overlay) {
      // ADD_FAILURE is used because a fatal ASSERT cannot stand in a function that returns a
      // value. The null result then stops the caller at its own ASSERT_NE.
      ADD_FAILURE() << "no dock overlay";
      return nullptr;
    }
    // The overlay's screen position is worked out at each call, so the tap still lands after a
    // purchase has moved the camera.
    tapAt(engine::EventSystem::screenRect(*overlay->getComponent<engine::RectTransform>()).center());
    frames(8);
    return dockWindow();
  }

  std::string dockText(const char* name) const { return text(name, "UIDockWindow"); }
  bool dockShown(const char* name) const { return shown(name, "UIDockWindow"); }
  // A missing button gives -1, which matches neither full alpha nor the dimmed value, so it cannot
  // pass for either state.
  float alpha(const char* button) const {
    engine::GameObject* object = find(button, "UIDockWindow");
    return object ? object->getComponent<engine::CanvasGroup>()->alpha() : -1.0f;
  }

  // The fish list as "name amount", in its order.
  Lines fishList() const {
    Lines lines;
    UIDockWindow* window = dockWindow();
    if (!window) return lines;
    for (auto* item : window->gameObject()->getComponentsInChildren<UIFishStorageLayoutGroupItem>()) {
      // Searches one item's own labels, since every item in the list uses the same label names.
      auto label = [item](const char* name) {
        for (engine::Text* text : item->gameObject()->getComponentsInChildren<engine::Text>()) {
          if (text->gameObject()->name() == name) return text->text();
        }
        return std::string("<none>");
      };
      lines.push_back(label("TextName") + " " + label("TextAmount"));
    }
    return lines;
  }

  // Spot 101 and stall 301 with its delivery 201 bought and running, as the dock leaves them.
  void ownFirstContents() {
    spot(101);
    stall(301);
    delivery(201);
    // The window offers what follows these ids in each chain: after spot 101 comes 102, after
    // stall 301 comes 302, which also needs delivery 202 after 201.
    play().lastFishingSpotId = 101;
    play().lastStallId = 301;
    play().lastDeliveryId = 201;
  }

  // Whether a build overlay shows over the field.
  bool buildShown() const {
    for (UIFieldBuild* build : fieldCanvas->gameObject()->getComponentsInChildren<UIFieldBuild>()) {
      // Pooled overlays can sit under the canvas while inactive, so finding one is not enough; it
      // has to be active.
      if (build->gameObject()->activeInHierarchy()) return true;
    }
    return false;
  }

  static engine::Vector3 rounded(engine::Vector3 v) {
    // Takes up the small float error of the camera's movement; each axis may be off by less than
    // half a unit.
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
  }
};

TEST_F(UIDockWindowTest, AFreshSaveOffersTheStartSpotAndStallAndListsTheDocksFish) {
  UIDockWindow* window = openDock();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->dockId(), 2);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_pier"});
  EXPECT_TRUE(window->backBlock()->gameObject()->activeSelf());
  EXPECT_EQ(dockText("TextSpotCount"), "0/2");
  EXPECT_EQ(dockText("TextStallCount"), "0/2");
  EXPECT_EQ(dockText("TextSpotName"), "Pier Spot");
  EXPECT_EQ(dockText("TextStallName"), "Fish Stand");
  EXPECT_EQ(dockText("DockCreateSpotButtonText"), "50");
  EXPECT_EQ(dockText("DockCreateStallButtonText"), "30");
  EXPECT_EQ(alpha("DockCreateSpotButton"), 1.0f) << "the field's 100 gold cover both";
  EXPECT_EQ(alpha("DockCreateStallButton"), 1.0f);
  EXPECT_FALSE(dockShown("ObjSpotMax"));
  EXPECT_FALSE(dockShown("ObjStallMax"));
  EXPECT_EQ(tutorialRuns, std::vector<int>{101}) << "the stall's tutorial waits for the spot's";

  EXPECT_EQ(fishList(), (Lines{"Mackerel 0", "Tuna 0"}));
  // One A is a thousand, shown with two decimals, so 12345 reads as "12.34 A".
  DBHelper::get<DockDB>()->get(2)->increaseAmount(2, 12345);
  RecordEvents::refreshFishStorage();  // as a ship's unload does
  EXPECT_EQ(fishList(), (Lines{"Mackerel 0", "Tuna 12.34 A"}));

  pressBack();
  frames(8);
  EXPECT_EQ(dockWindow(), nullptr);
}

TEST_F(UIDockWindowTest, BuyingASpotPaysRecordsLogsFliesThereAndTheBuildStartsOnArrival) {
  ownFirstContents();
  // The spot costs 5 A, which is 5000, so the confirm must leave exactly 1000.
  play().setGold(6000);
  // With the spot's tutorial done, the stall's is asked for as well; on a fresh save only 101 is.
  db<TutorialDB>(eDB::Tutorial).complete(1, 101);
  // The spot needs its object on the field with the same id as the record, as its sign is where
  // the camera flies and the build shows.
  addFishingSpot(102, kSpotSign).setId(102);
  ASSERT_NE(openDock(), nullptr);
  EXPECT_EQ(tutorialRuns, (std::vector<int>{101, 501})) << "each runs unless completed, which is the tutorial's check";
  EXPECT_EQ(dockText("TextSpotCount"), "1/2");
  EXPECT_EQ(dockText("TextSpotName"), "Reef Spot");
  EXPECT_EQ(dockText("DockCreateSpotButtonText"), "5 A");

  ASSERT_TRUE(tapButton("DockCreateSpotButton"));
  frames(8);
  EXPECT_EQ(text("TextDesc", "UIMsgWindow"), "Buy for Fishing Spot?");
  EXPECT_EQ(tutorialRuns.back(), 201);
  EXPECT_EQ(play().gold(), 6000) << "nothing is paid before the confirm";
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));

  // No frames are stepped between the confirm and these checks, which is what shows that the
  // window closes without a fade and that the build overlay is not up yet.
  EXPECT_EQ(play().gold(), 1000);
  EXPECT_EQ(play().lastFishingSpotId, 102);
  const FishingSpotData* record = DBHelper::get<FishingSpotDB>()->get(102);
  ASSERT_NE(record, nullptr);
  // The record already has its running schedule here, although the field shows the build only
  // after the flight.
  ASSERT_NE(record->schedule(), nullptr);
  EXPECT_FALSE(record->isScheduleDone());
  EXPECT_EQ(analytics, Lines{"Village_1|FishingSpot_Buy|FishingSpot_Id_102"});
  EXPECT_EQ(dockWindow(), nullptr) << "closed at once, without its fade";
  EXPECT_FALSE(buildShown()) << "the build shows when the camera arrives";
  EXPECT_EQ(startHarbour().cameraController()->cameraMode(), eCameraMode::ForceMove);
  // About 1.25 s, long enough for the camera to arrive and the build overlay to appear.
  frames(40);
  EXPECT_EQ(rounded(cameraLooksAt()), kSpotSign);
  EXPECT_TRUE(buildShown());
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_pier", "fx_ui_btn_main", "fx_ui_btn_main", "fx_obj_start"}))
      << "the dock's, the buy tap's, the confirm's, the build's";

  ASSERT_NE(openDock(), nullptr);
  EXPECT_EQ(dockText("TextSpotCount"), "2/2");
  EXPECT_TRUE(dockShown("ObjSpotMax")) << "the chain has ended";
  EXPECT_FALSE(dockShown("DockCreateSpotButton"));
  EXPECT_EQ(dockText("TextSpotName"), "Reef Spot") << "the last bought spot";
  EXPECT_TRUE(dockShown("DockCreateStallButton"));
}

TEST_F(UIDockWindowTest, AStallPurchaseRestartsTheAdGoldWaitOnlyWhenNoOfferIsOpen) {
  struct Case {
    const char* name;
    bool offerOpen;
    int iconRaises;  // SetActiveAdGoldRewardIcon: a new wait hides the icon first
  };
  const Case cases[] = {{"no offer open", false, 1}, {"an offer open", true, 0}};
  // Carries on from one case to the next: the first buys stall 301 with delivery 201, and the
  // second then finds 302 with 202 next in the chains. The purchase records of the first case are
  // therefore needed by the second.
  int stallId = 301;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdGoldRewardSystem& offer = *startHarbour().adGoldRewardSystem();
    if (c.offerOpen) {
      // A wait of zero ends within the two frames, which leaves the offer open before the
      // purchase.
      offer.startSchedule(0.0f);
      frames(2);
      ASSERT_TRUE(offer.isReady());
    }
    play().setGold(10000);
    addStall(stallId, kStallSign).setStallId(stallId);
    ASSERT_NE(openDock(), nullptr);
    ASSERT_TRUE(tapButton("DockCreateStallButton"));
    frames(8);
    EXPECT_EQ(text("TextDesc", "UIMsgWindow"), "Buy for Stall?");
    EXPECT_EQ(tutorialRuns.back(), 601);
    // Cleared after the message has opened, so the icon events counted below come from the confirm
    // alone.
    clearCaptures();
    analytics.clear();
    ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
    EXPECT_EQ(play().lastStallId, stallId);
    EXPECT_EQ(play().lastDeliveryId, stallId - 100) << "the stall's own delivery comes with it";
    EXPECT_NE(DBHelper::get<StallDB>()->get(stallId), nullptr);
    EXPECT_NE(DBHelper::get<DeliveryDB>()->get(stallId - 100), nullptr);
    EXPECT_EQ(analytics, Lines{"Village_1|Stall_Buy|Stall_Id_" + std::to_string(stallId)});
    EXPECT_EQ(std::count(bus().begin(), bus().end(), "SetActiveAdGoldRewardIcon"), c.iconRaises);
    // An open offer has to survive the purchase, while a wait that was just restarted is not ready
    // yet.
    EXPECT_EQ(offer.isReady(), c.offerOpen);
    // Lets the camera flight end before the next case taps the dock's overlay.
    frames(40);
    ++stallId;
  }
}

TEST_F(UIDockWindowTest, AStallPurchaseRestartsTheAdCarsCoolTime) {
  // An ad car system without its waypoints: the car it tries to send at the end of the cool
  // time (Config 216, 120 s of real time) reports that it has nowhere to drive.
  auto* adCars = engine::GameObject::create("AdCustomerSystem")->addComponent<AdCustomerSystem>();
  startHarbour().setAdCustomerSystem(adCars);
  engine::clearReportedFailures();
  // The capture starts before the schedule does, so no car report can be missed.
  engine::LogCapture log;
  auto carsSent = [&log] { return log.count(engine::LogType::Error, "The ad car has no enter, stop or exit waypoint"); };
  adCars->startSchedule();
  auto wait = [](float seconds) {
    // Half-second steps cover 100 s in 200 steps instead of over 3000 normal frames, and 0.5 adds
    // up exactly in a float.
    for (float waited = 0.0f; waited < seconds; waited += 0.5f) engine::Runtime::step(0.5f);
  };
  wait(100.0f);

  play().setGold(1000);
  addStall(301, kStallSign).setStallId(301);
  ASSERT_NE(openDock(), nullptr);
  ASSERT_TRUE(tapButton("DockCreateStallButton"));
  frames(8);
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  // The wait is now 160 s in all, past the 120 s of the first cool time, but only 60 s after the
  // purchase. Without a restart a car would already have been reported.
  wait(60.0f);
  EXPECT_EQ(carsSent(), 0u) << "the cool time began again at the purchase";
  // 130 s after the purchase the restarted cool time has ended once; a second end would need 240
  // s.
  wait(70.0f);
  EXPECT_EQ(carsSent(), 1u);
}

TEST_F(UIDockWindowTest, ShortOfGoldTheButtonsDimAndATapDoesNothingUntilTheGoldComes) {
  // 40 lies between the stall's 30 and the spot's 50, so the two buttons must differ.
  play().setGold(40);
  ASSERT_NE(openDock(), nullptr);
  EXPECT_EQ(alpha("DockCreateSpotButton"), UIDockWindow::UnaffordableAlpha);
  EXPECT_EQ(alpha("DockCreateStallButton"), 1.0f) << "the stall costs 30";
  // The dimmed button still takes the tap; the purchase is refused afterwards, with no message and
  // no button sound.
  ASSERT_TRUE(tapButton("DockCreateSpotButton"));
  frames(8);
  EXPECT_EQ(manager->getWindow<Tamlib::UIWindow>("UIMsgWindow"), nullptr);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_pier"});

  play().setGold(10);
  EXPECT_EQ(alpha("DockCreateSpotButton"), UIDockWindow::UnaffordableAlpha);
  EXPECT_EQ(alpha("DockCreateStallButton"), UIDockWindow::UnaffordableAlpha);
  // Exactly the spot's price, so having just enough counts as affordable. The buttons follow each
  // change of gold without a frame in between.
  play().setGold(50);
  EXPECT_EQ(alpha("DockCreateSpotButton"), 1.0f);
  EXPECT_EQ(alpha("DockCreateStallButton"), 1.0f);
  EXPECT_EQ(dockText("TextSpotName"), "Pier Spot");
}

// A stall is sold together with a delivery, so both chains need a next entry. Here the stall chain
// goes on to 302 but the delivery chain stops at 202, and the tap must do nothing although the
// button shows.
TEST_F(UIDockWindowTest, AStallWhoseDeliveryChainHasEndedCannotBeBought) {
  ownFirstContents();
  delivery(202);
  play().lastDeliveryId = 202;
  // Plenty of gold, so the refusal cannot come from the price.
  play().setGold(10000);
  ASSERT_NE(openDock(), nullptr);
  EXPECT_TRUE(dockShown("DockCreateStallButton")) << "the stall chain has a next stall";
  EXPECT_EQ(dockText("TextStallName"), "Sushi Bar");
  ASSERT_TRUE(tapButton("DockCreateStallButton"));
  frames(8);
  EXPECT_EQ(manager->getWindow<Tamlib::UIWindow>("UIMsgWindow"), nullptr);
  EXPECT_EQ(DBHelper::get<StallDB>()->get(302), nullptr);
  EXPECT_EQ(play().gold(), 10000);
}

// Starts from a fresh save, so the 100 gold and the empty spot records are the state from before
// the tap. The cancel closes only the message.
TEST_F(UIDockWindowTest, CancellingThePurchaseLeavesTheWindowAndTheRecordsAsTheyWere) {
  ASSERT_NE(openDock(), nullptr);
  ASSERT_TRUE(tapButton("DockCreateSpotButton"));
  frames(8);
  ASSERT_TRUE(tapButton("MsgCancelButton"));
  frames(8);
  EXPECT_NE(dockWindow(), nullptr);
  EXPECT_EQ(play().gold(), 100);
  EXPECT_TRUE(DBHelper::get<FishingSpotDB>()->datas().empty());
  EXPECT_EQ(analytics, Lines{});
}

}  // namespace
}  // namespace screens_test
