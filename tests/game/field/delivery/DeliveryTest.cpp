/*
 * Checks a delivery cart from its creation to its disposal: its stats, its shuttling between dock
 * and stall, the fish it moves, the length of its stops and the events it answers. The tests write
 * records into the databases first and then start the harbour, which builds the cart from them;
 * after that they step the game and read back the cart's state, the dock's fish and the stall's
 * stock. Some follow the whole cycle, others put the cart straight into a state to examine one
 * stop. Tests that compare the stock start without customers, who would otherwise take from it.
 */
#include "game/field/delivery/Delivery.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/motion/Steering.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventManager.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/field/customers/CustomerSpawner.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/models/CartModel.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/UIFieldEmoji.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/root/FieldLayout.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;
using State = Transporter::eState;

// The scene's second stall and its delivery: fish 3; a cart carries 40 at level 1 and 50 at
// level 2, drives at 1.5 and stops for 3 s.
constexpr int kDelivery = 2;
constexpr int kStall = 2;
constexpr int kFish = 3;
constexpr int kManager = 1007;

class DeliveryTest : public FieldTest {
 protected:
  // Stall 2 and its delivery bought and activated; the harbour not started yet.
  DeliveryData& buyDelivery(int transportLevel = 1) {
    // Has to run before the harbour starts, since the tests read the cart's figures right after
    // the start without a refresh. The record is returned by reference so that a test can still
    // equip a manager in its slot.
    db<StallDB>().add(kStall);
    db<StallDB>().get(kStall)->activated = true;
    db<DeliveryDB>().add(kDelivery);
    DeliveryData& record = *db<DeliveryDB>().get(kDelivery);
    record.activated = true;
    record.transportLevel = transportLevel;
    return record;
  }
  // Usable only once the harbour has started, because the delivery is looked up among those the
  // harbour holds.
  Delivery& delivery() { return *harbour().deliveries().find(kDelivery); }
  // Fetches the current cart anew at each call, so a test that disposes of one cart and activates
  // another gets the new one. Without a cart it throws, which GoogleTest reports as a failure of
  // that test.
  Transporter& cart() {
    Transporter* current = delivery().transporter();
    if (!current) throw std::runtime_error("the delivery has no cart");
    return *current;
  }
  // The harbour started with its main traffic stopped: the stall's customers would take from
  // the stock these tests count. (Its cars live under the main spawner's object.)
  void startWithoutCustomers() {
    // The spawner is reached through the running harbour, so it can be switched off only after the
    // start.
    startHarbour();
    harbour().customerSystem()->mainSpawner()->gameObject()->setActive(false);
  }
  DockData& dock() { return *db<DockDB>().get(1); }
  BigInteger stock() { return db<StallDB>().get(kStall)->amount(); }
  int state() { return cart().curState(); }
  bool fishBoxShown() { return cart().cartModel()->objFishBox()->activeSelf(); }
  // Runs until the cart is in that state; the seconds it took, or -1.
  float until(State wanted, float seconds = 40.0f) {
    return stepUntil([&] { return state() == static_cast<int>(wanted); }, seconds);
  }
};

// ---- stats ----

struct CartStatsCase {
  const char* name;
  int transportLevel;
  bool bonuses;  // manager 1007 in the slot and decoration 403: 0.25 of every kind each
  int volume;
  float speed, time;
};

class CartStatsTest : public DeliveryTest, public ::testing::WithParamInterface<CartStatsCase> {};

TEST_P(CartStatsTest, TheCartTakesItsLevelsAndTheBonuses) {
  const CartStatsCase& c = GetParam();
  DeliveryData& record = buyDelivery(c.transportLevel);
  if (c.bonuses) {
    // Manager and decoration are entered before the start, so the checks see what a new cart works
    // out by itself.
    db<ManagerDB>().addManager(kManager, 1);
    record.slot.equip(1, kManager);
    db<DecoDB>().add(403);
  }
  startHarbour();
  EXPECT_EQ(cart().transportVolume(), c.volume);
  EXPECT_EQ(cart().curTransportVolume(), c.volume) << "a new cart sets off loaded";
  EXPECT_EQ(cart().moveSpeed(), c.speed);
  EXPECT_EQ(cart().processTime(), c.time);
  // The speed has to reach the steering component as well as the cart's own figure.
  EXPECT_EQ(cart().getComponent<engine::Steering>()->maxVelocity, c.speed);
  EXPECT_EQ(delivery().managerModel() != nullptr, c.bonuses);
}

const CartStatsCase kCartStats[] = {
    {"LevelOne", 1, false, 40, 1.5f, 3.0f},
    {"LevelTwo", 2, false, 50, 1.5f, 3.0f},
    {"ManagerAndDecorationHalf", 1, true, 60, 2.25f, 1.5f},
};
INSTANTIATE_TEST_SUITE_P(Carts, CartStatsTest, ::testing::ValuesIn(kCartStats),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- loading ----

struct LoadCase {
  const char* name;
  int dockOwnFish;      // fish 3, which stall 2 sells
  int dockOtherFish;    // fish 1
  bool takenMeanwhile;  // another cart empties the dock during the loading
  State after;
  int dockAfter;
  int cartAfter;
};

class CartLoadTest : public DeliveryTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CartLoadTest, ALoadTakesUpToAVolumeOfTheStallsFishAndWaitsWithoutIt) {
  const LoadCase& c = GetParam();
  buyDelivery(2);  // a volume of 50
  startWithoutCustomers();
  dock().increaseAmount(kFish, c.dockOwnFish);
  dock().increaseAmount(1, c.dockOtherFish);
  cart().unload();  // its first free load delivered; the box is empty
  // Read after the unloading above, so the free load is already in it and the later comparison
  // counts only fish fetched from the dock.
  const BigInteger stockBefore = stock();

  // Entering Load by hand skips the drive to the dock. The stop lasts 3 s, so fish taken after 1 s
  // vanish in the middle of it, and the 5 s limit covers the rest.
  cart().setState(static_cast<int>(State::Load));
  if (c.takenMeanwhile) {
    advanceReal(1.0f);
    dock().decreaseAmount(kFish, c.dockOwnFish);
  }
  stepUntil([&] { return state() != static_cast<int>(State::Load); }, 5.0f);

  EXPECT_EQ(state(), static_cast<int>(c.after));
  EXPECT_EQ(dock().getAmount(kFish), c.dockAfter);
  EXPECT_EQ(dock().getAmount(1), c.dockOtherFish) << "other fish stay";
  EXPECT_EQ(fishBoxShown(), c.after == State::Move);
  // A waiting cart has nothing to unload, so these rows end here and their cartAfter is not
  // compared.
  if (c.after == State::Wait) {
    ASSERT_NE(cart().uiEmoji(), nullptr) << "the wait bubble";
    EXPECT_EQ(cart().uiEmoji()->poolName(), ePool::UIFieldEmojiWait);
    return;
  }
  EXPECT_EQ(cart().curTransportVolume(), c.cartAfter);
  cart().setState(static_cast<int>(State::Unload));
  until(State::Move, 5.0f);
  EXPECT_EQ(stock(), stockBefore + c.cartAfter);
  EXPECT_FALSE(fishBoxShown());
}

// With a volume of 50, a dock of 30 gives up all 30, and one of 100 gives 50 and keeps 50. In the
// last row the fish are there when loading begins but gone before it ends, and the cart has to
// wait.
const LoadCase kLoads[] = {
    {"LessThanAVolume", 30, 0, false, State::Move, 0, 30},
    {"MoreThanAVolume", 100, 0, false, State::Move, 50, 50},
    {"OtherFishOnly", 0, 100, false, State::Wait, 0, 0},
    {"TakenWhileLoading", 30, 0, true, State::Wait, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Carts, CartLoadTest, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the cycle ----

TEST_F(DeliveryTest, ANewCartDeliversAFreeLoadThenShuttlesAndWaitsForFishAtTheDock) {
  buyDelivery(1);
  startWithoutCustomers();
  // Seven fish are fewer than the volume of 40, so one trip empties the dock and the next visit
  // finds nothing.
  dock().increaseAmount(kFish, 7);
  EXPECT_EQ(state(), static_cast<int>(State::Move));
  {
    const engine::LinePath& path = delivery().path();
    // The cart's position projected onto the path gives its distance from the first node; the 1e-3
    // below allows for rounding at both limits.
    const float along = *path.project(cart().transform()->position());
    EXPECT_GE(along, 0.2f * path.length() - 1e-3f);
    EXPECT_LT(along, 0.8f * path.length() + 1e-3f);
  }
  EXPECT_NE(cart().catModel(), nullptr);
  EXPECT_EQ(cart().catModel()->transform()->position(), cart().cartModel()->standDummy()->position());

  ASSERT_GE(until(State::Unload), 0.0f);
  // FieldLayout counts from 0 and the stall ids from 1, hence kStall - 1.
  EXPECT_LT((cart().transform()->position() - FieldLayout::cartEnd(kStall - 1)).magnitude(), 0.1f);
  ASSERT_GE(until(State::Move, 5.0f), 0.0f);
  EXPECT_EQ(stock(), 40) << "the first load is free";
  EXPECT_EQ(dock().getAmount(kFish), 7) << "nothing was taken from the dock";

  ASSERT_GE(until(State::Load), 0.0f);
  EXPECT_LT((cart().transform()->position() - FieldLayout::cartStart(kStall - 1)).magnitude(), 0.1f);
  ASSERT_GE(until(State::Move, 5.0f), 0.0f);
  EXPECT_EQ(dock().getAmount(kFish), 0);
  EXPECT_EQ(cart().curTransportVolume(), 7) << "all the dock held";
  ASSERT_GE(until(State::Unload), 0.0f);
  ASSERT_GE(until(State::Move, 5.0f), 0.0f);
  EXPECT_EQ(stock(), 47);

  ASSERT_GE(until(State::Wait), 0.0f) << "the dock is empty";
  ASSERT_NE(cart().uiEmoji(), nullptr);
  // The cart lets go of the bubble when the wait ends, so the test needs its own reference to see
  // the bubble close.
  engine::Ref<UIFieldEmoji> bubble(cart().uiEmoji());
  advanceReal(2.0f);
  EXPECT_EQ(state(), static_cast<int>(State::Wait));
  dock().increaseAmount(kFish, 100);
  step();
  EXPECT_EQ(state(), static_cast<int>(State::Load));
  EXPECT_EQ(cart().uiEmoji(), nullptr);
  advanceReal(1.0f);
  EXPECT_FALSE(bubble->gameObject()->activeSelf()) << "the bubble closed and went back to its pool";
  ASSERT_GE(until(State::Move, 5.0f), 0.0f);
  EXPECT_EQ(cart().curTransportVolume(), 40);
  EXPECT_EQ(dock().getAmount(kFish), 60);
  // The four arrivals are stall, dock, stall and dock again, where the cart waited. The load after
  // the wait needed no further drive.
  EXPECT_GE(log.count(engine::LogType::Log, "DeliveryId: 2 Dist: "), 4u) << "a line per arrival";
}

TEST_F(DeliveryTest, ALaterCartTakesTheSharedPathAsTheLastOneLeftIt) {
  buyDelivery(1);
  startWithoutCustomers();
  ASSERT_GE(until(State::Unload), 0.0f);
  ASSERT_GE(until(State::Move, 5.0f), 0.0f);
  // The path belongs to the delivery, not to the cart, so its direction outlives the cart that
  // turned it.
  const engine::Vector3 dockEnd = delivery().dockPoint();
  ASSERT_TRUE(engine::LinePath::isSameSpot(delivery().path().endNode(), dockEnd)) << "the cart turned the path round";

  delivery().Dispose();
  EXPECT_EQ(delivery().transporter(), nullptr);
  // The second cart also starts with 40 aboard, but on a path that ends at the dock. It gets there
  // without unloading, and the stock stays at the first cart's 40.
  delivery().activate();
  EXPECT_TRUE(engine::LinePath::isSameSpot(delivery().path().endNode(), dockEnd));
  EXPECT_EQ(cart().curTransportVolume(), 40) << "loaded all the same";
  ASSERT_GE(until(State::Wait), 0.0f) << "its first leg ends at the (empty) dock";
  EXPECT_EQ(stock(), 40) << "it drove past the stall with its load";
}

// ---- stops and the Courier booster ----

struct CartStopCase {
  const char* name;
  State stop;
  float boosterLeft;  // seconds the Courier booster (1 s stops) still runs; 0: not running
  float seconds;
};

class CartStopTest : public DeliveryTest, public ::testing::WithParamInterface<CartStopCase> {};

TEST_P(CartStopTest, AStopLastsTheBoostersSecondsOnlyWhileItRuns) {
  const CartStopCase& c = GetParam();
  buyDelivery(1);
  startHarbour();
  // A Load stop without fish would end in Wait and not in Move, so the dock gets far more than one
  // load.
  dock().increaseAmount(kFish, 1000);
  if (c.boosterLeft > 0.0f) {
    BoosterData* booster = db<BoosterDB>().get(1, eBooster::Courier);
    const engine::DateTime now(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local);
    // The start is set back so that a run of 1800 s has boosterLeft seconds to go: for 100 it
    // began 1700 s ago, for 0.5 it began 1799.5 s ago.
    booster->startSchedule(now.addSeconds(c.boosterLeft - 1800.0));
  }
  cart().setState(static_cast<int>(c.stop));
  EXPECT_NEAR(until(State::Move, 10.0f), c.seconds, 1.5f / 32.0f);
}

// In the last row the booster has 0.5 s left, less than the boosted stop of 1 s. The cart is still
// standing when the booster ends, so the stop takes the full 3 s, counted from its beginning.
const CartStopCase kCartStops[] = {
    {"LoadWithoutBooster", State::Load, 0.0f, 3.0f},
    {"LoadBoosted", State::Load, 100.0f, 1.0f},
    {"UnloadBoosted", State::Unload, 100.0f, 1.0f},
    {"UnloadBoosterEndsMidStop", State::Unload, 0.5f, 3.0f},
};
INSTANTIATE_TEST_SUITE_P(Carts, CartStopTest, ::testing::ValuesIn(kCartStops),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the lifecycle ----

TEST_F(DeliveryTest, DisposeTakesTheCartAwayAndAGoneRecordIsIgnored) {
  DeliveryData& record = buyDelivery(1);
  db<ManagerDB>().addManager(kManager, 1);
  record.slot.equip(1, kManager);
  startHarbour();
  EXPECT_TRUE(delivery().activated());
  ASSERT_NE(delivery().managerModel(), nullptr);
  EXPECT_EQ(delivery().managerModel()->transform()->position(),
            engine::GameObject::find("Deliveries/Delivery_2/ManagerPoint")->transform()->position());

  // Takes away the figure only: the volume checked further down still includes the manager's
  // quarter, 40 x 1.25 = 50.
  FieldEvents::raise<SetActiveManagerModelEventArgs>(eFieldEvent::SetActiveManagerModel, eFieldContent::Delivery,
                                                     kDelivery, kManager, false);
  EXPECT_EQ(delivery().managerModel(), nullptr);
  auto* texts = Tamlib::GamePoolManager::instance()->getPool(ePool::UILevelUpTextEffect);
  FieldEvents::raise<ShowLevelUpFieldEffectEventArgs>(eFieldEvent::ShowLevelUpEffect, eFieldContent::Delivery,
                                                       kDelivery);
  ASSERT_EQ(texts->getPopsList().size(), 1u);
  EXPECT_EQ(dynamic_cast<UITextEffect*>(texts->getPopsList().front())->text()->text(), "Level Up");

  // A record cleared under a running cart (the prestige reset) leaves the cart as it was:
  // 40 and its manager's quarter, though the manager has left the slot with the record.
  ASSERT_EQ(cart().transportVolume(), 50);
  db<DeliveryDB>().clear();
  cart().refreshStatus();
  EXPECT_EQ(cart().transportVolume(), 50);

  // Dispose makes the delivery forget its cart, so both references are taken beforehand. The
  // pooled view is merely switched off, while the cart itself is destroyed, which shows after the
  // next step.
  engine::Ref<Transporter> gone(delivery().transporter());
  engine::Ref<CartModel> cartModel(gone->cartModel());
  delivery().Dispose();
  EXPECT_FALSE(delivery().activated());
  EXPECT_EQ(delivery().transporter(), nullptr);
  EXPECT_FALSE(cartModel->gameObject()->activeSelf()) << "the cart's view back in its pool";
  step();
  EXPECT_FALSE(gone);
  // Raised once the cart is destroyed: a handler left registered would reach a dead object or add
  // a second level-up text.
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, eFieldContent::Delivery,
                                                    kDelivery);
  FieldEvents::raise<ShowLevelUpFieldEffectEventArgs>(eFieldEvent::ShowLevelUpEffect, eFieldContent::Delivery,
                                                       kDelivery);
  EXPECT_EQ(texts->getPopsList().size(), 1u) << "a disposed cart hears nothing";
}

}  // namespace
