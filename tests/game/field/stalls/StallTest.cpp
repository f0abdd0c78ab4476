/*
 * Drives a stall through pricing, selling, activation, its visitor's leaving, disposal, a prestige
 * reset and the reveal cut scene. Tests first write records, boosters and the prestige into the
 * data stores, then start the harbour, which builds the stalls from them, and finally set states,
 * raise events or move time forward. Results are read from the stall, its record, the paired
 * customer and the recorders for events, entrance offers, sounds and calls. The recorders also
 * pick up what the start itself causes, so tests clear them just before the action they measure.
 */
#include "game/field/stalls/Stall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/motion/SphereCollider.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/ui/Text.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/EntranceEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/field/customers/Customer.h"
#include "game/field/cutscenes/CutScene.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/decorations/ShadowMeshCombiner.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UIFieldProcess.h"
#include "game/field/overlays/UIFieldStall.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/root/FieldLayout.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::EventRecorder;
using field_test::FieldTest;
using State = Stall::eState;
using CustomerState = Customer::eState;

// The scene's stalls 2 (fish 3 at 1 gold) and 3 (fish 4 at 3 gold), each selling 10 a sale
// (stall 3: 500 from level 2 on) in 2 s.
constexpr int kManager = 1007;

// Shared set-up for the stall tests. The helpers that write records are meant to run before the
// harbour starts, while those that take a stall need it running.
class StallTest : public FieldTest {
 protected:
  // The stall bought and activated at that price level; the harbour not started yet.
  StallData& buyStall(int stallId, int level = 1) {
    // The entry is added first and then looked up, so the returned reference is the store's own
    // record and later changes to it, such as added stock, reach the running stall.
    db<StallDB>().add(stallId);
    StallData& record = *db<StallDB>().get(stallId);
    record.activated = true;
    record.proudctLevel = level;
    return record;
  }
  // m + d = 0.5 for the stall: manager 1007 in its slot and decoration 403, a quarter each.
  void halfBonuses(StallData& record) {
    // Together the two quarters raise a volume of 10 to 15 and cut a 2 s sale to 1 s, which the
    // sale cases rely on.
    db<ManagerDB>().addManager(kManager, 1);
    record.slot.equip(1, kManager);
    db<DecoDB>().add(403);
  }
  // Backdates the start of a 1800 s run so that the wanted time is left: with 100 s left the
  // booster started 1700 s ago. The same clock that the game's boosters are started with supplies
  // the present time.
  void runGoldBooster(double secondsLeft) {
    BoosterData* booster = db<BoosterDB>().get(1, eBooster::Gold);
    const engine::DateTime now(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local);
    booster->startSchedule(now.addSeconds(secondsLeft - 1800.0));
  }
  // Dereferences the lookup unchecked, so the harbour must be started and must hold this stall.
  Stall& stall(int stallId) { return *harbour().getStall(stallId); }
  // A car paired with the stall, as the entrance pairs them.
  Customer& visitor(Stall& stall, engine::Vector3 at = {0.0f, 0.0f, 0.0f}) {
    // Links both ends, customer to stall and stall to customer. A second call for the same stall
    // replaces the stall's visitor, while the earlier customer still points at the stall.
    Customer* customer = addContent<Customer>("Customer");
    customer->transform()->setPosition(at);
    // The collider is what lets the stall's volume notice the car entering and leaving.
    customer->gameObject()->addComponent<engine::SphereCollider>()->radius = 0.5f;
    customer->setVisitStall(&stall);
    customer->setHasTicket(true);
    stall.setVisitCustomer(customer);
    return *customer;
  }
  // Reads the gold text last taken from the pool, or an empty string if none was shown, so a
  // missing text fails the comparison instead of crashing.
  std::string lastGoldText() {
    auto pops = Tamlib::GamePoolManager::instance()->getPool(ePool::UIGoldTextEffect)->getPopsList();
    return pops.empty() ? "" : dynamic_cast<UITextEffect*>(pops.back())->text()->text();
  }
  // Listens to the one entrance event with which a stall offers itself to be paired. It records
  // from the fixture's construction, so the offers made at the start of the harbour are in it
  // until a test clears it.
  EventRecorder entrance{{Tamlib::Events::EventKey(eEntranceEvent::PushEmptyStall)}};
};

// ---- prices ----

struct PriceCase {
  const char* name;
  int prestigeId;  // 1: no gold rate; 2: a rate of 1 (doubles the price)
  bool goldBooster;  // 2.9, truncated to 2
  int price;
};

// Googletest builds a new fixture for each case, so no booster or prestige carries over from one
// to the next.
class StallPriceTest : public StallTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(StallPriceTest, ThePriceOfTenTakesTheGoldRateAndTheTruncatedBooster) {
  const PriceCase& c = GetParam();
  buyStall(3);
  // Prestige and booster are set before the start, so the price under test is the one the stall
  // works out on its own first refresh.
  play().curPrestigeId = c.prestigeId;
  if (c.goldBooster) runGoldBooster(100.0);
  startHarbour();
  EXPECT_EQ(stall(3).productVolume(), 10);
  EXPECT_EQ(stall(3).productPrice(), c.price);
  EXPECT_EQ(stall(3).processTime(), 2.0f);
  // The effect follows the booster alone; a gold rate that doubles the price does not light it.
  EXPECT_EQ(stall(3).objBoostEffect()->activeSelf(), c.goldBooster);
}

// The base is 10 units at 3 gold, 30. The rate gives 30 x (1 + 1) = 60 and the booster 30 x 2 =
// 60, both together 120. An untruncated 2.9 would give 87 and 174 instead.
const PriceCase kPrices[] = {
    {"RateOneBoosted", 2, true, 120},
    {"RateOne", 2, false, 60},
    {"RateZero", 1, false, 30},
    {"RateZeroBoosted", 1, true, 60},
};
// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stalls, StallPriceTest, ::testing::ValuesIn(kPrices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StallTest, WhenTheGoldBoosterEndsThePriceDropsAndTheEffectGoes) {
  buyStall(3);
  runGoldBooster(1.0);
  startHarbour();
  ASSERT_EQ(stall(3).productPrice(), 60);
  ASSERT_TRUE(stall(3).objBoostEffect()->activeSelf());
  // Passes the one second the booster had left, with half a second to spare.
  advanceReal(1.5f);
  EXPECT_EQ(stall(3).productPrice(), 30) << "the booster's end refreshes every content";
  EXPECT_FALSE(stall(3).objBoostEffect()->activeSelf());

  // With no booster running any more, the event by itself switches the effect on, which proves
  // that the stall is listening before the disposal below.
  FieldEvents::raise<SetActiveStallBoostEffectEventArgs>(eFieldEvent::SetActiveStallBoostEffect, true);
  EXPECT_TRUE(stall(3).objBoostEffect()->activeSelf());
  // Disposal leaves the effect object as it was, so its staying on after the next event shows that
  // the stall no longer listens.
  stall(3).Dispose();
  FieldEvents::raise<SetActiveStallBoostEffectEventArgs>(eFieldEvent::SetActiveStallBoostEffect, false);
  EXPECT_TRUE(stall(3).objBoostEffect()->activeSelf()) << "a disposed stall hears nothing";
}

// ---- sales ----

struct SaleCase {
  const char* name;
  int stallId;
  int level;
  bool bonuses;
  bool boosters;  // Gold, Fishing and Courier: the price doubles, the sale takes as long
  // Units put into the stall before the harbour starts.
  int stock;
  int paid;
  // Stock after one sale: the stock less the volume, or 0 when the sale took the whole rest.
  int left;
  const char* text;
};

class StallSaleTest : public StallTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(StallSaleTest, ASalePaysAFullPriceOrTheRestsVolumeOnceMore) {
  const SaleCase& c = GetParam();
  StallData& record = buyStall(c.stallId, c.level);
  if (c.bonuses) halfBonuses(record);
  if (c.boosters) {
    runGoldBooster(100.0);
    const engine::DateTime now(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local);
    // These two get a full run from now. They are there to show that they change neither the price
    // nor the length of a sale.
    for (eBooster type : {eBooster::Fishing, eBooster::Courier}) db<BoosterDB>().get(1, type)->startSchedule(now);
  }
  record.increaseAmount(c.stock);
  startHarbour();
  Stall& site = stall(c.stallId);
  Customer& customer = visitor(site);
  // The sale is measured as a difference, so the gold the field starts with does not matter.
  const BigInteger goldBefore = play().gold();
  events.clear();
  engine::AudioMiddleware::clearEvents();

  customer.setState(CustomerState::Buy);
  site.setState(State::Sell);
  ASSERT_NE(site.uiProcess(), nullptr);
  // Steps until the stall leaves the selling state by itself; the 5 s limit is well above the
  // longest sale of 2 s.
  const float lasted = stepUntil([&] { return site.curState() != static_cast<int>(State::Sell); }, 5.0f);
  // The tolerance is 1.5/32 s, about 0.047 s, because the end is seen only on a whole step.
  EXPECT_NEAR(lasted, site.processTime(), 1.5f / 32.0f);
  EXPECT_EQ(site.processTime(), c.bonuses ? 1.0f : 2.0f) << "no booster shortens a sale";

  EXPECT_EQ(play().gold() - goldBefore, c.paid);
  // With 20 in stock and a volume of 15, 5 stay. With exactly 15 the stall takes the path for a
  // rest: the 15 are raised by half once more to 22.5, truncated to 22 gold, and nothing stays.
  EXPECT_EQ(record.amount(), c.left);
  // The text shows the amount paid: 500 units at 3 gold make 1500, shown as +1.5 A, while the
  // small sales show plain numbers.
  EXPECT_EQ(lastGoldText(), c.text);
  EXPECT_EQ(site.curState(), static_cast<int>(State::Guide));
  EXPECT_EQ(customer.curState(), static_cast<int>(CustomerState::Move)) << "off to the exit, happy";
  EXPECT_EQ(engine::AudioMiddleware::events().back().name, eSound::Se_Coin);
  std::vector<std::string> sale = events.lines();
  // Keeps just the gold, stock and cost button lines, so that unrelated events in between cannot
  // upset the order checked below.
  sale.erase(std::remove_if(sale.begin(), sale.end(),
                            [](const std::string& line) {
                              return line != "StallAmount" && line != "RefreshGoldCostButton" &&
                                     !line.starts_with("Gold(");
                            }),
             sale.end());
  // Must stop the test on a mismatch, since the lines below index the four entries.
  ASSERT_EQ(sale.size(), 4u) << "the gold's own events, then the stall's";
  EXPECT_TRUE(sale[0].starts_with("Gold("));
  EXPECT_EQ(sale[1], "RefreshGoldCostButton");
  EXPECT_EQ(sale[2], "StallAmount");
  EXPECT_EQ(sale[3], "RefreshGoldCostButton");
  // The gauge takes a moment to close after the sale, so its scale is read half a second later.
  advanceReal(0.5f);
  EXPECT_EQ(site.uiProcess()->gauge()->localScale().x, 0.0f) << "the gauge closed";
}

// Stall 2 with m + d = 0.5: a volume of 15 for 15 gold a sale; a smaller rest goes for the
// price of its own raised volume (5 -> 7, 15 -> 22).
const SaleCase kSales[] = {
    {"MoreThanAVolume", 2, 1, true, false, 20, 15, 5, "+15"},
    {"LessThanAVolume", 2, 1, true, false, 5, 7, 0, "+7"},
    {"ExactlyAVolume", 2, 1, true, false, 15, 22, 0, "+22"},
    {"ABigSaleShowsItsUnit", 3, 2, false, false, 600, 1500, 100, "+1.5 A"},
    {"EveryBoosterRunning", 2, 1, false, true, 25, 20, 15, "+20"},
};
INSTANTIATE_TEST_SUITE_P(Stalls, StallSaleTest, ::testing::ValuesIn(kSales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StallTest, AnEmptyStallKeepsItsCustomerWaitingUntilStockArrivesWithoutANewPairing) {
  buyStall(2);
  startHarbour();
  Stall& site = stall(2);
  Customer& customer = visitor(site);
  // Drops the offer made when the harbour started, so that a later entry could only come from this
  // wait.
  entrance.clear();
  customer.setState(CustomerState::Buy);
  // Selling with no stock turns straight into waiting, for the stall and its customer alike, and a
  // second later nothing has changed.
  site.setState(State::Sell);
  EXPECT_EQ(site.curState(), static_cast<int>(State::Wait));
  EXPECT_EQ(customer.curState(), static_cast<int>(CustomerState::Wait));
  advanceReal(1.0f);
  EXPECT_EQ(site.curState(), static_cast<int>(State::Wait));

  db<StallDB>().get(2)->increaseAmount(40);  // what a cart unloads
  step();
  EXPECT_EQ(customer.curState(), static_cast<int>(CustomerState::Buy));
  EXPECT_EQ(site.curState(), static_cast<int>(State::Sell));
  ASSERT_GE(stepUntil([&] { return site.curState() == static_cast<int>(State::Guide); }, 5.0f), 0.0f);
  // One sale of the plain volume: 40 - 10 = 30.
  EXPECT_EQ(db<StallDB>().get(2)->amount(), 30);
  EXPECT_EQ(site.visitCustomer(), &customer);
  EXPECT_TRUE(entrance.lines().empty()) << "the same customer bought: the stall was not offered again";
}

// ---- activation and the customer's leaving ----

TEST_F(StallTest, ActivationRefreshesBeforeOfferingItselfAndShowsItsView) {
  StallData& record = buyStall(2);
  record.activated = false;  // bought, built, waiting for the tap
  CoreGame& game = startHarbour();
  Stall& site = stall(2);
  EXPECT_FALSE(site.activated());
  EXPECT_FALSE(site.stallModel()->gameObject()->activeSelf());
  EXPECT_TRUE(site.objSign()->activeSelf());
  ASSERT_NE(dynamic_cast<UIFieldBuildComplete*>(site.uiStall()), nullptr);
  // The search is by prefix and compares the whole list, so a second call of tutorial 701 would
  // fail too.
  EXPECT_EQ(recorder.callsStartingWith("runTutorial(701"), std::vector<std::string>{"runTutorial(701)"});

  // Sends the entrance events into the recorder's journal, so that offers and refreshes stand in
  // one sequence and their order can be compared.
  entrance.journal = &recorder.journal;
  recorder.journal.clear();
  engine::AudioMiddleware::clearEvents();
  game.activateStall(2, true);

  EXPECT_TRUE(site.activated());
  EXPECT_TRUE(record.activated);
  EXPECT_TRUE(site.stallModel()->gameObject()->activeSelf());
  EXPECT_FALSE(site.stallModel()->animator()->enabled()) << "the reveal switches it on";
  EXPECT_FALSE(site.objSign()->activeSelf());
  EXPECT_FALSE(site.objBoostEffect()->activeSelf()) << "no Gold booster runs";
  auto* overlay = dynamic_cast<UIFieldStall*>(site.uiStall());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->stallId(), 2);
  EXPECT_EQ(overlay->deliveryId(), 2);
  EXPECT_EQ(site.curState(), static_cast<int>(State::Empty));
  const auto& journal = recorder.journal;
  auto refreshed = std::find(journal.begin(), journal.end(), "RefreshProfitPerMinute");
  auto offered = std::find(journal.begin(), journal.end(), "PushEmptyStall");
  ASSERT_NE(offered, journal.end());
  // A refresh that never happened fails here as well: the search would then return the end, which
  // lies after the offer.
  EXPECT_LT(refreshed, offered) << "the price is known before the entrance hears of the stall";
  EXPECT_EQ(engine::AudioMiddleware::events().back().name, eSound::Se_Jingle_StallComplete);
}

struct LeaveCase {
  const char* name;
  bool activated;
  bool visitorLeaves;  // else another car leaves
  bool customerCar;    // the collider that leaves carries a Customer
  bool freed;
};

class StallLeaveTest : public StallTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(StallLeaveTest, OnlyItsVisitorLeavingTheVolumeFreesAnActivatedStall) {
  const LeaveCase& c = GetParam();
  buyStall(2).activated = c.activated;
  db<StallDB>().get(2)->clear();  // no build to show
  startHarbour();
  Stall& site = stall(2);
  const engine::Vector3 waypoint = site.stallWaypoint()->transform()->position();
  Customer& paired = visitor(site, waypoint);
  engine::GameObject* leaving = paired.gameObject();
  if (!c.visitorLeaves) {
    Customer& other = visitor(site, waypoint);
    // Pairing the second car took the stall over, so the first is put back. The other car still
    // names this stall as its own, yet the stall must not take it for its visitor.
    site.setVisitCustomer(&paired);
    leaving = other.gameObject();
    if (!c.customerCar) {
      // Removes just the Customer component. The object and its collider remain, and were fetched
      // above, so something that is no customer can leave the volume.
      engine::Object::destroyImmediate(&other);
    }
  }
  site.setState(State::Guide);
  // One step has to see the cars inside, or moving them away would not count as leaving.
  step();  // inside the volume
  entrance.clear();
  // 20 units away puts the collider of radius 0.5 clear of the volume.
  leaving->transform()->setPosition(waypoint + engine::Vector3{0.0f, 0.0f, -20.0f});
  step();

  EXPECT_EQ(site.visitCustomer() == nullptr, c.freed);
  EXPECT_EQ(paired.visitStall() == nullptr, c.freed);
  // The ticket goes with the pairing: a freed customer loses it, and a customer still paired keeps
  // it.
  EXPECT_EQ(paired.hasTicket(), !c.freed);
  EXPECT_EQ(site.curState(), static_cast<int>(c.freed ? State::Empty : State::Guide));
  EXPECT_EQ(entrance.lines().size(), c.freed ? 1u : 0u) << "offered to the entrance again";
}

const LeaveCase kLeaves[] = {
    {"TheVisitorLeaves", true, true, true, true},
    {"AnotherCarLeaves", true, false, true, false},
    {"SomethingElseLeaves", true, false, false, false},
    {"NotActivated", false, true, true, false},
};
INSTANTIATE_TEST_SUITE_P(Stalls, StallLeaveTest, ::testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StallTest, DisposeSendsItsCustomerAwayAndKeepsTheEntryForLaterRefreshes) {
  buyStall(2);
  startHarbour();
  Stall& site = stall(2);
  Customer& customer = visitor(site);
  customer.setState(CustomerState::Wait);
  // Holds the overlay beyond the stall's own pointer, which disposal sets to null, so the test can
  // still see that its object was switched off.
  engine::Ref<UIFieldStall> overlay(dynamic_cast<UIFieldStall*>(site.uiStall()));
  entrance.clear();

  site.Dispose();
  EXPECT_FALSE(site.activated());
  EXPECT_EQ(site.visitCustomer(), nullptr);
  EXPECT_EQ(customer.visitStall(), nullptr);
  EXPECT_FALSE(customer.hasTicket());
  EXPECT_EQ(customer.curState(), static_cast<int>(CustomerState::Move)) << "to the exit";
  EXPECT_EQ(site.uiStall(), nullptr);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_TRUE(site.objSign()->activeSelf());
  EXPECT_FALSE(site.stallModel()->gameObject()->activeSelf());
  EXPECT_EQ(site.curState(), static_cast<int>(State::Empty));
  EXPECT_TRUE(entrance.lines().empty()) << "a disposed stall offers nothing";

  // Empties the store, so the price of 10 units at 1 gold below can only come from the entry that
  // the stall holds itself.
  db<StallDB>().clear();
  events.clear();
  site.refreshStatus();
  EXPECT_EQ(site.productPrice(), 10) << "from the entry it kept";
  EXPECT_EQ(events.lines(), std::vector<std::string>{"RefreshProfitPerMinute"});
}

// ---- the prestige reset ----

TEST_F(StallTest, APrestigeResetThenARefreshOfEveryContentRunsCleanAndLeavesAllUnbuilt) {
  db<FishingSpotDB>().add(1);
  db<FishingSpotDB>().get(1)->activated = true;
  db<DeliveryDB>().add(2);
  db<DeliveryDB>().get(2)->activated = true;
  buyStall(2).increaseAmount(25);
  CoreGame& game = startHarbour();
  visitor(stall(2));
  stall(2).setState(State::Sell);
  // Half of the 2 s sale, so the reset comes while a payment is still due.
  advanceReal(1.0f);  // mid-sale, the ship and the cart on their way
  // These references turn false once their objects are destroyed, which is how the checks below
  // see that the ship and the cart are gone.
  engine::Ref<Ship> ship(game.getFishingSpot(1)->ship());
  engine::Ref<Transporter> cart(game.deliveries().find(2)->transporter());
  const BigInteger gold = 123;
  // Differs from the default of 100 on purpose: 123 afterwards would mean the gold was not reset,
  // and any other sum that a sale had been paid.
  play().setGold(gold);

  game.activatePrestige(2);
  game.resetForPrestige();
  events.clear();
  FieldEvents::raise<RefreshAllContentStatusEventArgs>(eFieldEvent::RefreshAllContentStatus);
  // Longer than the second left of the sale, so a sale that outlived the reset would have paid by
  // now.
  advanceReal(3.0f);

  EXPECT_EQ(std::count(events.lines().begin(), events.lines().end(), "RefreshProfitPerMinute"), 1)
      << "the disposed stall refreshed from the entry it kept";
  EXPECT_FALSE(ship);
  EXPECT_FALSE(cart);
  EXPECT_FALSE(game.getFishingSpot(1)->activated());
  EXPECT_TRUE(game.getFishingSpot(1)->objSign()->activeSelf());
  EXPECT_FALSE(game.deliveries().find(2)->activated());
  EXPECT_FALSE(stall(2).activated());
  EXPECT_TRUE(stall(2).objSign()->activeSelf());
  EXPECT_EQ(game.getTotalProfitPerMinute(), 0);
  EXPECT_EQ(play().gold(), 100) << "the sale never finished; gold is the field's default";
  EXPECT_TRUE(db<StallDB>().datas().empty());
}

}  // namespace

namespace {

struct RevealCase {
  const char* name;
  int stallId;
  bool reviewShown;  // the user record says the review prompt was shown
  bool opens;
};

class StallRevealTest : public StallTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(StallRevealTest, AfterTheRevealTheShadowMergesTutorial801RunsAndStall2AsksForAReviewOnce) {
  const RevealCase& c = GetParam();
  buyStall(c.stallId).activated = false;
  db<UserDB>().setIsShowedReview(c.reviewShown);
  CoreGame& game = startHarbour();
  GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
  // The entry cut scene must be over first, or the checks after activation could take it for the
  // reveal. A negative result would mean the time ran out.
  ASSERT_GE(stepUntil([&] { return !cutScenes->isPlaying(); }, 30.0f), 0.0f) << "the entry cut scene ends";
  // Forgets the tutorial calls made up to here, so that tutorial 801 is counted from the
  // activation on.
  recorder.calls.clear();
  ShadowMeshCombiner* combiner = stall(c.stallId).stallModel()->combiner();
  ASSERT_NE(combiner, nullptr);

  game.activateStall(c.stallId, true);
  ASSERT_TRUE(cutScenes->isPlaying());
  EXPECT_EQ(cutScenes->curCutScene()->gameObject()->name(), "StallCutScene");
  // Merging waits for the end of the reveal, so until then there is no combined mesh.
  EXPECT_EQ(combiner->combinedMesh(), nullptr) << "not while the view is animated";

  ASSERT_GE(stepUntil([&] { return !cutScenes->isPlaying(); }, 30.0f), 0.0f);
  EXPECT_NE(combiner->combinedMesh(), nullptr);
  EXPECT_EQ(recorder.callsStartingWith("runTutorial(801"), std::vector<std::string>{"runTutorial(801)"});
  // The prompt needs both stall 2 and a user record that has not seen it. Stall 3 with the same
  // unseen record stays quiet, so the record alone is not enough.
  EXPECT_EQ(recorder.existWindow("UIReviewWindow"), c.opens);
}

const RevealCase kReveals[] = {
    {"Stall2AsksOnce", 2, false, true},
    {"Stall2AfterThePrompt", 2, true, false},
    {"AnotherStall", 3, false, false},
};
INSTANTIATE_TEST_SUITE_P(Stalls, StallRevealTest, ::testing::ValuesIn(kReveals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StallTest, WithoutItsRevealTheStallMergesItsShadowAtOnceAndDisposeClearsIt) {
  // The record is already activated here, so the stall opens with the harbour and no reveal plays;
  // the shadow is therefore merged during the start.
  buyStall(2);
  startHarbour();
  ShadowMeshCombiner* combiner = stall(2).stallModel()->combiner();
  ASSERT_NE(combiner, nullptr);
  EXPECT_NE(combiner->combinedMesh(), nullptr);
  EXPECT_FALSE(recorder.existWindow("UIReviewWindow")) << "only a reveal asks";
  stall(2).Dispose();
  EXPECT_EQ(combiner->combinedMesh(), nullptr);
}

}  // namespace
