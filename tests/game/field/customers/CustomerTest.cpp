/*
 * Follows a single car through its states: driving a path, waiting at a stall without stock,
 * buying, and driving or standing behind a guide. Most tests skip the entrance and pair car and
 * stall by hand, put the car into a state with setState and its arguments, and then step frames of
 * 1/32 s until the state changes. Models and bubbles are pooled, so the pop count of a pool tells
 * whether they were returned. The stall's own state is checked beside the car's, because the two
 * change together.
 */
#include "game/field/customers/Customer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/objects/GameObject.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/StallDB.h"
#include "game/field/models/CarModel.h"
#include "game/field/overlays/UIFieldEmoji.h"
#include "game/field/stalls/Stall.h"
#include "tests/game/field/customers/TrafficFixture.h"

namespace {

using field_test::TrafficTest;
using State = Customer::eState;
using Emotion = Customer::eEmotion;

constexpr int state(State s) { return static_cast<int>(s); }

// Counts what is out of the pool at the moment: it goes up when an object is taken and is 0 again
// once all have been returned.
int poppedFrom(std::string_view pool) { return Tamlib::GamePoolManager::instance()->getPoolPopCount(pool); }

// A straight road from the origin east to x = 60 over x = 20 (middle) and x = 40 (later);
// the harbour is loaded (not started) for its stall map.
class CustomerTest : public TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    loadHarbour();
    // The tests address the road by these four points, which the route keeps in driving order.
    WaypointRoute* street =
        road({{0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f}, {60.0f, 0.0f, 0.0f}});
    start = street->waypoints()[0].get();
    middle = street->waypoints()[1].get();
    later = street->waypoints()[2].get();
    end = street->waypoints()[3].get();
  }

  Waypoint* start = nullptr;
  Waypoint* middle = nullptr;
  Waypoint* later = nullptr;
  Waypoint* end = nullptr;
};

TEST_F(CustomerTest, AtAStallWithoutStockItGetsUpsetAfterTwoSecondsAndLeavesAngryAfterFive) {
  Stall* empty = stall(301, middle, 0);
  Customer* customer = car(start, end);
  // The car is put at the stall by hand because the test enters Wait directly, without the drive
  // that would have brought it there.
  customer->transform()->setPosition(middle->position());
  customer->setVisitStall(empty);
  // The link has two sides. The car reads its stall to know what to wait for, and the stall needs
  // its customer to follow the visit.
  empty->setVisitCustomer(customer);
  customer->setState(State::Wait);

  // 63 frames are 1.97 s and two more make 2.03 s, on either side of the 2 s. The 94 and 2 frames
  // further down do the same for 5 s: 159 frames are 4.97 s and 161 are 5.03 s.
  frames(63);  // 1.97 s
  EXPECT_EQ(customer->uiEmoji(), nullptr);
  frames(2);
  ASSERT_NE(customer->uiEmoji(), nullptr);
  EXPECT_EQ(customer->uiEmoji()->poolName(), ePool::UIFieldEmojiUpset);
  EXPECT_EQ(customer->curState(), state(State::Wait));

  frames(94);  // 4.97 s
  EXPECT_EQ(customer->curState(), state(State::Wait));
  frames(2);
  EXPECT_EQ(customer->curState(), state(State::Move));
  EXPECT_EQ(empty->curState(), static_cast<int>(Stall::eState::Guide)) << "the stall waits for it to drive off";
  EXPECT_TRUE(customer->path().endsAt(end->position()));
  EXPECT_EQ(customer->path().nodes().front(), middle->position()) << "from the stall's waypoint";
  ASSERT_NE(customer->uiEmoji(), nullptr);
  EXPECT_EQ(customer->uiEmoji()->poolName(), ePool::UIFieldEmojiAngry);
  // The old bubble takes a moment to close, so its pool is checked about half a second later.
  frames(17);
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiUpset), 0) << "the upset bubble closed and went back";

  ASSERT_GE(stepUntil([&] { return despawns == 1; }, 10.0f), 0.0f) << "it drives off to the exit";
}

TEST_F(CustomerTest, StockArrivingWithinItsPatienceMakesAWaitingCustomerABuyer) {
  Stall* empty = stall(301, middle, 0);
  Customer* customer = car(start, end);
  customer->setVisitStall(empty);
  empty->setVisitCustomer(customer);
  // The two arguments are where the path starts and where it ends. This time the car really drives
  // to the stall and has to pick Wait by itself on arrival.
  customer->setState(State::Move, {start, middle});
  ASSERT_GE(stepUntil([&] { return customer->curState() == state(State::Wait); }, 10.0f), 0.0f)
      << "it arrives, the stall has no stock";
  EXPECT_EQ(empty->curState(), static_cast<int>(Stall::eState::Wait));
  // 3 s lie between the 2 s after which it is upset and the 5 s after which it leaves, so the
  // stock arrives in its last phase of patience.
  frames(96);  // 3 s: upset already
  ASSERT_NE(customer->uiEmoji(), nullptr);

  // The stock changes in the stall's record and nothing tells the car, so it has to look at the
  // record each frame while it waits.
  db<StallDB>().get(301)->increaseAmount(50);
  step();
  EXPECT_EQ(customer->curState(), state(State::Buy));
  EXPECT_EQ(empty->curState(), static_cast<int>(Stall::eState::Sell));
  // The purchase ends by itself, and the car then drives on with the happy bubble.
  ASSERT_GE(stepUntil([&] { return customer->curState() == state(State::Move); }, 10.0f), 0.0f);
  ASSERT_NE(customer->uiEmoji(), nullptr);
  EXPECT_EQ(customer->uiEmoji()->poolName(), ePool::UIFieldEmojiHappy) << "it bought and never got angry";
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiAngry), 0);
}

TEST_F(CustomerTest, AWaitingCustomerOfAStallNoLongerActivatedLeavesWithNoEmotion) {
  Stall* closing = stall(301, middle, 0);
  Customer* customer = car(start, end);
  customer->setVisitStall(closing);
  customer->setState(State::Wait);
  // One frame with the stall still activated shows that missing stock alone does not send the car
  // away. What does is the Dispose that follows.
  step();
  EXPECT_EQ(customer->curState(), state(State::Wait));
  closing->Dispose();
  step();
  EXPECT_EQ(customer->curState(), state(State::Move));
  EXPECT_TRUE(customer->path().endsAt(end->position()));
  EXPECT_EQ(customer->uiEmoji(), nullptr);
  // 6 s go past both the 2 s and the 5 s of the wait, so a timer that outlived the state would
  // open a bubble.
  frames(32 * 6);
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiUpset), 0) << "its wait ended with the state";
}

// What counts at the end of a path is the stall paired with the car, not one that happens to stand
// there. In the third case an activated stall is at the very same waypoint, yet the car parks in
// None and the stall stays Empty.
TEST_F(CustomerTest, APathEndsInABuyAtItsActivatedStallAndParksAnywhereElse) {
  struct Case {
    const char* name;
    bool paired;
    bool activated;
    State parksIn;
    int stallState;
  };
  const Case cases[] = {
      {"AtItsStall", true, true, State::Buy, static_cast<int>(Stall::eState::Sell)},
      {"AtAStallNoLongerActivated", true, false, State::None, static_cast<int>(Stall::eState::Empty)},
      {"WithoutAStall", false, true, State::None, static_cast<int>(Stall::eState::Empty)},
  };
  // A new id for each case gives each stall its own record, as the earlier stalls stay in place.
  int id = 301;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stall* at = stall(id++, middle, 5);
    if (!c.activated) at->Dispose();
    Customer* customer = car(start, end);
    // Only the car's side of the link is set. The stall still ends up in Sell, so the buying car
    // has to bring the stall into the sale itself.
    if (c.paired) customer->setVisitStall(at);
    // The emotion is an optional third argument and opens its bubble as the car sets off.
    customer->setState(State::Move, {start, middle, Emotion::Happy});
    ASSERT_GE(stepUntil([&] { return customer->curState() != state(State::Move); }, 10.0f), 0.0f);
    EXPECT_EQ(customer->curState(), state(c.parksIn));
    EXPECT_EQ(at->curState(), c.stallState);
    EXPECT_LT((customer->transform()->position() - middle->position()).magnitude(), 0.06f);
    ASSERT_NE(customer->uiEmoji(), nullptr) << "the bubble of the way stays up";
    EXPECT_EQ(customer->uiEmoji()->poolName(), ePool::UIFieldEmojiHappy);
  }
}

TEST_F(CustomerTest, AtTheExitTheSpawnerRemovesTheCarAtTheEndOfTheFrame) {
  // The road is 8 units long, so the first car reaches the exit soon. No traffic is set, and the
  // spawner runs on the one it starts with.
  CustomerSpawner* spawner = spawnerOn(road({{100.0f, 0.0f, 0.0f}, {108.0f, 0.0f, 0.0f}}));
  spawner->initialize();
  ASSERT_GE(stepUntil([&] { return !spawner->activeCustomers().empty(); }, 30.0f), 0.0f);
  // This reference does not keep the car alive: it turns false when the car is destroyed, while a
  // plain pointer would dangle.
  engine::Ref<Customer> customer = spawner->activeCustomers().front();
  customer->showEmoji(Emotion::Happy, true);
  ASSERT_GE(stepUntil([&] { return spawner->activeCustomers().empty(); }, 10.0f), 0.0f);
  EXPECT_FALSE(customer) << "destroyed by the end of the frame it arrived in";
  EXPECT_EQ(poppedFrom("Car_01"), 0) << "its car is back in its pool";
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiHappy), 0) << "and its bubble";
  frames(32);
}

TEST_F(CustomerTest, ABubbleOpensWithoutClosingTheLastAndNoneClosesTheCurrentAtOnce) {
  Customer* customer = car(start, end);
  customer->showEmoji(Emotion::Happy, true);
  customer->showEmoji(Emotion::Angry, false);
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiHappy), 1) << "the first bubble stays up";
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiAngry), 1);
  EXPECT_EQ(customer->uiEmoji()->transform()->parent(), recorder.field->transform());
  // None opens nothing and closes the bubble that uiEmoji() holds, the angry one. The happy one is
  // no longer reached through uiEmoji(), which knows just the latest.
  customer->showEmoji(Emotion::None, false);
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiAngry), 0);
  EXPECT_EQ(customer->uiEmoji(), nullptr);
  customer->closeEmoji(false);  // nothing left to close
}

TEST_F(CustomerTest, DisposingReturnsItsCarAndBubbleAndForgetsItsVisit) {
  Stall* at = stall(301, middle, 5);
  Customer* customer = car(start, end);
  customer->setVisitStall(at);
  customer->setHasTicket(true);
  customer->setState(State::Move, {start, end, Emotion::Wait});
  // No frame is stepped after this call, so the returns to the pools and the cleared links must
  // all be done when Dispose comes back.
  customer->Dispose();
  EXPECT_EQ(customer->curState(), state(State::None));
  EXPECT_EQ(poppedFrom("Car_01"), 0);
  EXPECT_EQ(poppedFrom(ePool::UIFieldEmojiWait), 0);
  EXPECT_EQ(customer->model(), nullptr);
  EXPECT_EQ(customer->tailPoint(), nullptr);
  EXPECT_EQ(customer->visitStall(), nullptr);
  EXPECT_EQ(customer->spawnWaypoint(), nullptr);
  EXPECT_EQ(customer->exitWaypoint(), nullptr);
  EXPECT_FALSE(customer->hasTicket());
}

// A car follows another along the road, stands behind it twice, and honks once each time.
TEST_F(CustomerTest, AFollowerHonksOncePerStandAndStopsHonkingWhenItMoves) {
  engine::AudioMiddleware::describeGroup(eSound::Se_Env_Horn, 1.0f, true);
  Customer* guide = car(start, end);
  Customer* follower = car(start, end);
  // The guide starts 10 units ahead, so the follower has a stretch to drive before it closes up.
  guide->transform()->setPosition({10.0f, 0.0f, 0.0f});
  guide->setState(State::Move, {start, middle});
  follower->setPath(start, end);
  follower->setState(State::GuideMove, {guide});
  // The log of sound events is never cleared, so the count runs on through the test: 1 after the
  // first stand, 2 after the second. Horns of other cars do not count.
  auto horns = [&] {
    int count = 0;
    for (const auto& event : engine::AudioMiddleware::events()) {
      if (event.kind == engine::SoundEvent::Kind::Play && event.name == eSound::Se_Env_Horn &&
          event.object.get() == follower->gameObject()) {
        ++count;
      }
    }
    return count;
  };

  ASSERT_GE(stepUntil([&] { return follower->curState() == state(State::GuideWait); }, 15.0f), 0.0f);
  EXPECT_EQ(horns(), 1);
  // The guide stands at x = 20, so the follower stops 2 units behind it at 18; in the second stand
  // it is 40 - 2 = 38.
  EXPECT_NEAR(follower->transform()->position().x, middle->position().x - 2.0f, 0.15f) << "at the guide's tail";
  // After 3 s the horn is still playing, so it has to be stopped when the car moves rather than be
  // left to run out.
  frames(96);
  EXPECT_EQ(horns(), 1) << "one horn for the whole stand";
  EXPECT_EQ(engine::AudioMiddleware::playingCount(eSound::Se_Env_Horn), 1);

  guide->setState(State::Move, {start, later});
  ASSERT_GE(stepUntil([&] { return follower->curState() == state(State::GuideMove); }, 2.0f), 0.0f);
  EXPECT_EQ(engine::AudioMiddleware::playingCount(eSound::Se_Env_Horn), 0) << "the horn stops as it moves";
  ASSERT_GE(stepUntil([&] { return follower->curState() == state(State::GuideWait); }, 15.0f), 0.0f);
  EXPECT_EQ(horns(), 2);
  EXPECT_NEAR(follower->transform()->position().x, later->position().x - 2.0f, 0.15f);
}

TEST_F(CustomerTest, AFollowerWhoseGuideIsGoneDrivesFromItsSpawnToItsExit) {
  Customer* guide = car(start, end);
  Customer* follower = car(start, end);
  follower->setPath(start, end);
  follower->setState(State::GuideMove, {guide});
  // The car keeps following as long as its guide is there, which makes the Dispose below the cause
  // of the change.
  frames(4);
  EXPECT_EQ(follower->curState(), state(State::GuideMove));
  guide->Dispose();
  frames(2);
  EXPECT_EQ(follower->curState(), state(State::Move));
  EXPECT_EQ(follower->guideCustomer(), nullptr);
  EXPECT_TRUE(follower->path().endsAt(end->position()));

  Customer* other = car(start, end);
  // State arguments can hold values of different types, so a wrong one cannot be ruled out when
  // compiling. The car has to check what it got and fall back to its own route.
  other->setState(State::GuideMove, {42});
  step();
  EXPECT_EQ(other->curState(), state(State::Move)) << "an argument that is no car is no guide";
}

}  // namespace
