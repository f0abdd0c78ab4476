/*
 * Taps the buttons of the field overlays and checks what follows: the window asked for, the sound,
 * the events raised and the records changed. Overlays come from their pools and get their ids
 * through initialize; tap() clicks the button, and the fixture's recorder and event log hold the
 * results in order. The counters are also checked for when they reread their records. Calls,
 * events and sounds made while setting up are cleared before a tap wherever the whole list is
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/events/RecordEvents.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/overlays/UIFieldAdCustomer.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UIFieldDock.h"
#include "game/field/overlays/UIFieldFishingSpot.h"
#include "game/field/overlays/UIFieldHeart.h"
#include "game/field/overlays/UIFieldStall.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/CoreGame.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/root/FieldPools.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;

// A tap on the overlay's button.
void tap(engine::Component& overlay) { ASSERT_TRUE(overlay.getComponent<engine::Button>()->click()); }

// Empty when nothing has been played; returned by value, so it outlives a later clearing of the
// events.
std::string lastSound() {
  const auto& sounds = engine::AudioMiddleware::events();
  return sounds.empty() ? "" : sounds.back().name;
}

using UIFieldTapsTest = FieldTest;

TEST_F(UIFieldTapsTest, TheDockCounterShowsTheStockRefreshesOnItsEventAndOpensTheDockWindow) {
  DockData& dock = *db<DockDB>().get(1);
  // 1200 is shown as 1.2 A; with the 34 added below the total is 1234, shown as 1.23 A with the
  // last digit dropped.
  dock.increaseAmount(1, 1200);
  auto* overlay = FieldPools::popOverlay<UIFieldDock>(ePool::UIFieldDock);
  ASSERT_NE(overlay, nullptr);
  overlay->initialize(1, anchorAt({0.0f, 0.0f, 10.0f}));
  EXPECT_EQ(overlay->textAmount()->text(), "1.2 A");
  // Initializing also sets up the notify mark, id first and then apply.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"mark(Dock).setId(1)", "mark(Dock).apply"}));

  dock.increaseAmount(2, 34);
  EXPECT_EQ(overlay->textAmount()->text(), "1.2 A") << "only the event refreshes it";
  RecordEvents::dockAmount();
  EXPECT_EQ(overlay->textAmount()->text(), "1.23 A");

  recorder.calls.clear();
  tap(*overlay);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"openDockWindow(1)"});
  EXPECT_EQ(lastSound(), eSound::Se_BtnPier);

  overlay->Dispose();
  // A large change that would show plainly if the disposed overlay still reread the record on the
  // event.
  dock.increaseAmount(1, 1000000);
  RecordEvents::dockAmount();
  EXPECT_EQ(overlay->textAmount()->text(), "1.23 A") << "back in its pool it no longer listens";
}

TEST_F(UIFieldTapsTest, ADockWithoutItsRecordIsLoggedOnceAndShowsNothing) {
  auto* overlay = FieldPools::popOverlay<UIFieldDock>(ePool::UIFieldDock);
  // Initialize and the two events each give a reason to read the missing record, and the error
  // must not repeat.
  overlay->initialize(5, anchorAt({0.0f, 0.0f, 10.0f}));
  RecordEvents::dockAmount();
  RecordEvents::dockAmount();
  EXPECT_EQ(overlay->textAmount()->text(), "");
  EXPECT_EQ(log.count(engine::LogType::Error, "Record Dock has no dock 5"), 1u) << log.text();
}

TEST_F(UIFieldTapsTest, EveryStallCounterRereadsItsOwnStallOnAnyStallAmountEvent) {
  StallDB& stalls = db<StallDB>();
  stalls.add(301);
  stalls.add(302);
  stalls.get(301)->increaseAmount(7);
  auto* first = FieldPools::popOverlay<UIFieldStall>(ePool::UIFieldStall);
  auto* second = FieldPools::popOverlay<UIFieldStall>(ePool::UIFieldStall);
  first->initialize(301, 201, anchorAt({0.0f, 0.0f, 10.0f}));
  second->initialize(302, 202, anchorAt({1.0f, 0.0f, 10.0f}));
  EXPECT_EQ(first->textAmount()->text(), "7");
  EXPECT_EQ(second->textAmount()->text(), "0");

  // Stall 301 goes from 7 to 5007, shown as 5 A, and stall 302 from 0 to 2. The event carries no
  // id, so each counter must read with the id it was given.
  stalls.get(301)->increaseAmount(5000);
  stalls.get(302)->increaseAmount(2);
  FieldEvents::raise<RefreshFieldAmountEventArgs>(eFieldUIEvent::StallAmount);
  EXPECT_EQ(first->textAmount()->text(), "5 A");
  EXPECT_EQ(second->textAmount()->text(), "2");

  recorder.calls.clear();
  // The tap passes on both ids from initialize, the stall's first.
  tap(*second);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"openStallWindow(302, 202)"});
}

TEST_F(UIFieldTapsTest, SpotBuildAndAdCarOverlaysOpenTheirWindows) {
  auto* spot = FieldPools::popOverlay<UIFieldFishingSpot>(ePool::UIFieldFishingSpot);
  spot->initialize(102, anchorAt({0.0f, 0.0f, 10.0f}));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"mark(FishingSpot).setId(102)", "mark(FishingSpot).apply"}));
  auto* build = FieldPools::popOverlay<UIFieldBuild>(ePool::UIFieldBuild);
  build->initialize(eFieldContent::Stall, 301, anchorAt({0.0f, 0.0f, 10.0f}));
  build->updateRemainTime("0:01:30");
  EXPECT_EQ(build->textRemainTime()->text(), "0:01:30");
  auto* gold = FieldPools::popOverlay<UIFieldAdCustomer>(ePool::UIFieldAdCustomer);
  // The icons are children of the overlay, found by path; initialize picks which of them shows.
  engine::GameObject* goldIcon = gold->transform()->find("Content/Gold")->gameObject();
  engine::GameObject* gemIcon = gold->transform()->find("Content/Gem")->gameObject();
  gold->initialize(eReward::Gem, 5, anchorAt({0.0f, 0.0f, 10.0f}));
  EXPECT_FALSE(goldIcon->activeSelf());
  EXPECT_TRUE(gemIcon->activeSelf());
  // This type keeps the gem icon set by the call before, so the order of these three calls
  // matters.
  gold->initialize(eReward::Heart, 5, anchorAt({0.0f, 0.0f, 10.0f}));
  EXPECT_TRUE(gemIcon->activeSelf()) << "another reward type leaves the icons";
  gold->initialize(eReward::Gold, 900, anchorAt({0.0f, 0.0f, 10.0f}));
  EXPECT_TRUE(goldIcon->activeSelf());
  EXPECT_FALSE(gemIcon->activeSelf());

  recorder.calls.clear();
  tap(*spot);
  tap(*build);
  // Read before the next tap, whose own sound could otherwise be the last.
  EXPECT_EQ(lastSound(), eSound::Se_BtnMain);
  // The same overlay was initialized three times; the tap uses the last values, 900 Gold.
  tap(*gold);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"openFishingSpotWindow(102)", "openBuildSkipWindow(Stall, 301)",
                                                      "openAdRewardWindow(AdCustomerReward, 900, Gold)"}));
}

// A decoration whose hearts are ready, its heart overlay, and the hearts of one collection.
class HeartTapTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    db<DecoDB>().add(401);
    db<DecoDB>().get(401)->activated = true;
    heart = FieldPools::popOverlay<UIFieldHeart>(ePool::UIFieldHeart);
    ASSERT_NE(heart, nullptr);
    heart->initialize(401, anchorAt({1.40625f, -2.5f, 10.0f}));
    // Opened at once, so the heart is at full size when tapped; what the set-up raised is then
    // dropped so the tests see the tap's events.
    heart->open(true);
    events.clear();
  }
  int textEffects() const { return Tamlib::GamePoolManager::instance()->getPoolPopCount(ePool::UIHeartTextEffect); }

  UIFieldHeart* heart = nullptr;
};

TEST_F(HeartTapTest, AReadyHeartAddsItsHeartsRestartsTheTimerAndFloatsTheAmount) {
  tap(*heart);
  // The hearts go from 0 to 1500, and the floating text below shows the same amount as +1.5 A.
  EXPECT_EQ(play().heart(), 1500);
  EXPECT_FALSE(db<DecoDB>().get(401)->isScheduleDone());
  EXPECT_EQ(events.lines(), (std::vector<std::string>{"Heart(0->1500)", "RefreshLinearQuest(HeartGet)",
                                                      "RefreshNotifyMark(All)", "RefreshHeartCostButton",
                                                      "RefreshHeartCostButton", "DecoHeart(401)",
                                                      "RefreshCollectHeart"}));
  ASSERT_EQ(textEffects(), 1);
  // The single popped copy is the text of this tap; the assert above keeps front() off an empty
  // list.
  auto* text = dynamic_cast<UITextEffect*>(
      Tamlib::GamePoolManager::instance()->getPool(ePool::UIHeartTextEffect)->getPopsList().front());
  EXPECT_EQ(text->text()->text(), "+1.5 A");
  // The text appears at the overlay's own canvas point, as the anchor lies at viewport (0.75,
  // 0.25).
  EXPECT_EQ(text->getComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(270.0f, -480.0f));
  EXPECT_EQ(lastSound(), eSound::Se_BtnHeart);
  // Eight frames are 0.25 s, the length of the heart's close.
  frames(8);
  EXPECT_EQ(heart->content()->localScale().x, 0.0f) << "closed after the collection";
}

TEST_F(HeartTapTest, AHeartTappedWhileItsTimerRunsAddsNothingAndCloses) {
  // Starting the schedule makes the hearts not ready; the tap then still gives its sound and
  // closes the heart, but raises nothing.
  db<DecoDB>().get(401)->startHeartSchedule();
  tap(*heart);
  EXPECT_EQ(play().heart(), 0);
  EXPECT_EQ(events.lines(), std::vector<std::string>{});
  EXPECT_EQ(textEffects(), 0);
  EXPECT_EQ(lastSound(), eSound::Se_BtnHeart);
  frames(8);
  EXPECT_EQ(heart->content()->localScale().x, 0.0f);
}

// A finished build's tap, per content type.
struct BuildCompleteCase {
  const char* name;
  eFieldContent type;
  int id;
  std::vector<std::string> events;
  std::vector<std::string> sounds;  // the button's, then the reveal's jingle
};

class BuildCompleteTapTest : public FieldTest, public ::testing::WithParamInterface<BuildCompleteCase> {};

TEST_P(BuildCompleteTapTest, RevealsTheContentAndRaisesItsEventsInOrder) {
  const BuildCompleteCase& c = GetParam();
  CoreGame& game = loadHarbour();
  // Registers one content of each kind under its id, so the checks below can show that the tap
  // activated the right one and left the others alone.
  FishingSpot* spot = addContent<FishingSpot>("FishingSpot_101");
  Stall* stall = addContent<Stall>("Stall_301");
  Delivery* delivery = addContent<Delivery>("Delivery_201");
  Deco* deco = addContent<Deco>("Deco_401");
  game.spots().add(101, spot);
  game.stalls().add(301, stall);
  game.deliveries().add(201, delivery);
  game.decos().add(401, deco);
  auto* customers = addContent<CustomerSystem>("CustomerSystem");
  // The spawner is needed to see the traffic that a revealed stall sets.
  customers->setMainSpawner(customers->gameObject()->addComponent<CustomerSpawner>());
  game.setCustomerSystem(customers);

  spot->setId(101);
  stall->setStallId(301);
  delivery->setId(201);

  auto* overlay = FieldPools::popOverlay<UIFieldBuildComplete>(ePool::UIFieldBuildComplete);
  overlay->initialize(c.type, c.id, anchorAt({0.0f, 0.0f, 10.0f}));
  // Drops what the set-up raised, so the lists below hold the tap's events and sounds alone.
  events.clear();
  engine::AudioMiddleware::clearEvents();
  tap(*overlay);

  EXPECT_EQ(events.lines(), c.events);
  std::vector<std::string> sounds;
  for (const auto& sound : engine::AudioMiddleware::events()) sounds.push_back(sound.name);
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(spot->activated(), c.type == eFieldContent::FishingSpot);
  EXPECT_EQ(stall->activated(), c.type == eFieldContent::Stall);
  // The case names only the stall; delivery 201 is activated along with it.
  EXPECT_EQ(delivery->activated(), c.type == eFieldContent::Stall) << "with the stall's delivery";
  EXPECT_EQ(deco->activated(), c.type == eFieldContent::Deco);
  const CustomerSpawner::TrafficConfig& traffic = customers->mainSpawner()->trafficConfig();
  if (c.type == eFieldContent::Stall) {
    // No stall record is activated yet, so the customer count is its floor of 2.
    EXPECT_EQ(traffic.type, eTrafficType::Custom);
    EXPECT_EQ(traffic.spawnLimit, 10);
    EXPECT_EQ(traffic.spawnPerMinute, 2);
  } else {
    // The other cases leave the main traffic alone, so its limit is still 0.
    EXPECT_EQ(traffic.spawnLimit, 0);
  }
}

// Each row lists the exact events and sounds in order. The decoration has no jingle after the
// button's sound, and a build of no content activates nothing yet still refreshes the notify
// marks.
const BuildCompleteCase kBuildComplete[] = {
    {"FishingSpot", eFieldContent::FishingSpot, 101,
     {"RefreshLinearQuest(FishingSpotBuyByType)", "RefreshNotifyMark(All)"},
     {std::string(eSound::Se_BtnMain), std::string(eSound::Se_Jingle_FishingComplete)}},
    {"Stall", eFieldContent::Stall, 301,
     {"RefreshLinearQuest(StallBuyByType)", "RefreshProfitPerMinute", "RefreshNotifyMark(All)"},
     {std::string(eSound::Se_BtnMain), std::string(eSound::Se_Jingle_StallComplete)}},
    {"Deco", eFieldContent::Deco, 401,
     {"RefreshHeartCostButton", "RefreshCollectHeart", "RefreshAllContentStatus", "RefreshLinearQuest(DecoBuyByType)",
      "RefreshNotifyMark(All)"},
     {std::string(eSound::Se_BtnMain)}},
    {"NoContent", eFieldContent::None, 0, {"RefreshNotifyMark(All)"}, {std::string(eSound::Se_BtnMain)}},
};
INSTANTIATE_TEST_SUITE_P(Overlays, BuildCompleteTapTest, ::testing::ValuesIn(kBuildComplete),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
