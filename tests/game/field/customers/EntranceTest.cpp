/*
 * Checks the place where cars leave the main road for a stall. The entrance keeps a queue of
 * visitors and a queue of free stalls, both filled by events, and one ticket that is out with at
 * most one car. A car that enters the trigger volume as head of the queue takes the ticket and
 * drives to the entrance point; in a later frame the head with the ticket is paired with the front
 * stall, leaves the queue and frees the ticket. Most tests call the trigger directly and step
 * single frames, so that these two halves can be looked at apart.
 */
#include "game/field/customers/Entrance.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/motion/BoxCollider.h"
#include "engine/motion/SphereCollider.h"
#include "engine/objects/GameObject.h"
#include "game/data/events/EntranceEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/records/field/StallDB.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/stalls/Stall.h"
#include "tests/game/field/customers/TrafficFixture.h"

namespace {

using field_test::TrafficTest;
using State = Customer::eState;

constexpr int state(State s) { return static_cast<int>(s); }

// A main road from x = -30 to 30 whose entrance point (the origin) branches off at x = -5,
// lying on the road's line; the stalls' waypoints branch off the entrance point. The harbour
// is loaded (not started) for its stall map, its own entrance taken away.
class EntranceTest : public TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    CoreGame& game = loadHarbour();
    // The harbour's own entrance would hear the same events and queue the same cars and stalls. It
    // is removed immediately so that it is gone before the first event.
    engine::Object::destroyImmediate(game.entrance()->gameObject());
    WaypointRoute* mainRoad = road({{-30.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}});
    spawn = mainRoad->firstWaypoint();
    exit = mainRoad->lastWaypoint();
    entrancePoint = point({0.0f, 0.0f, 0.0f}, "EntrancePoint");
    // The entrance point hangs off the road as a branch and is not one of its waypoints. A car on
    // its way to the exit therefore passes it without stopping, while a path to a stall turns off
    // at x = -5 and runs over the origin.
    mainRoad->waypoints()[1]->addNewRouteWaypoint(entrancePoint);
    for (float x : {6.0f, 12.0f, 18.0f}) {
      Waypoint* stop = point({x, 0.0f, 6.0f}, "StallWaypoint");
      entrancePoint->addNewRouteWaypoint(stop);
      stops.push_back(stop);
    }
    engine::GameObject* object = engine::GameObject::create("Entrance");
    auto* volume = object->addComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    // The box lies around the origin and reaches from x = -1.2 to 1.2, so a car coming from the
    // west is inside before it gets to the entrance point.
    volume->size = {2.4f, 4.0f, 4.0f};
    entrance = object->addComponent<Entrance>();
    entrance->setEntrancePoint(entrancePoint);
  }

  // A new car of the main road, queued as a visitor.
  Customer* visitor() {
    // The new car has no path yet and is in None; tests that need it driving set its state
    // themselves.
    Customer* customer = car(spawn, exit);
    FieldEvents::raise<PushVisitorEventArgs>(eEntranceEvent::PushVisitor, customer);
    return customer;
  }
  static void pushEmpty(Stall* stall) { FieldEvents::raise<PushEmptyStallEventArgs>(eEntranceEvent::PushEmptyStall, stall); }
  // Hands the car's collider to the callback directly, so a test decides which car enters and in
  // which order, with no driving and no frame in between.
  void enters(Customer* customer) { entrance->onTriggerEnter(*customer->getComponent<engine::SphereCollider>()); }
  bool queued(const Customer* customer) const {
    for (const auto& v : entrance->visitor()) {
      // The queue can hold references to cars already destroyed, so pointers are compared without
      // touching the car behind them.
      if (v.get() == customer) return true;
    }
    return false;
  }
  // Where the car's path leads: "exit", "entrance", "stall<n>" or "".
  std::string headingFor(const Customer* customer) const {
    if (customer->path().empty()) return "";
    if (customer->path().endsAt(exit->position())) return "exit";
    if (customer->path().endsAt(entrancePoint->position())) return "entrance";
    for (std::size_t i = 0; i < stops.size(); ++i) {
      if (customer->path().endsAt(stops[i]->position())) return "stall" + std::to_string(i + 1);
    }
    // No test expects this text. It makes a path to an unforeseen place show up as a readable
    // mismatch.
    return "elsewhere";
  }

  Waypoint* spawn = nullptr;
  Waypoint* exit = nullptr;
  Waypoint* entrancePoint = nullptr;
  std::vector<Waypoint*> stops;
  Entrance* entrance = nullptr;
};

// Stocked stalls go to the front and empty ones to the back. In the third case 1 is queued, 2
// without stock goes behind it and 3 with stock goes before it, which gives 3, 1, 2. In the last
// case the second push of 1 changes nothing, because it is queued already.
TEST_F(EntranceTest, FreeStallsQueueStockedOnesFirstTheLatestInFront) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> pushes;  // (stall 1 to 3, stock)
    std::vector<int> order;
  };
  const Case cases[] = {
      {"EmptyThenStocked", {{1, 0}, {2, 5}, {1, 0}}, {2, 1}},
      {"TheLatestStockedFirst", {{1, 5}, {2, 5}}, {2, 1}},
      {"EmptyOnesAfterAllStocked", {{1, 5}, {2, 0}, {3, 5}}, {3, 1, 2}},
      {"AStallAlreadyQueuedStays", {{1, 5}, {2, 0}, {1, 5}}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties both queues, so the order of one case does not mix with the next.
    entrance->Dispose();
    std::map<int, Stall*> made;
    for (const auto& [n, stock] : c.pushes) {
      // A stall pushed twice is made once, so the second push is about the same object.
      if (!made.contains(n)) made[n] = stall(300 + n, stops[n - 1], stock);
      pushEmpty(made[n]);
    }
    std::vector<int> order;
    for (const auto& s : entrance->emptyStalls()) order.push_back(s->stallId() - 300);
    EXPECT_EQ(order, c.order);
    // The next case uses the same ids again, so the stalls and their records have to be gone by
    // then.
    for (const auto& [n, s] : made) engine::Object::destroyImmediate(s->gameObject());
    db<StallDB>().clear();
  }
}

TEST_F(EntranceTest, ATicketHolderAtTheHeadIsPairedWithTheFrontStallOneAFrame) {
  Stall* first = stall(301, stops[0], 5);
  Stall* second = stall(302, stops[1], 5);
  Customer* holder = visitor();
  Customer* next = visitor();
  next->setState(State::GuideMove, {holder});
  pushEmpty(first);
  pushEmpty(second);  // the latest stocked stall is in front
  enters(holder);
  // The next visitor holds a ticket too (as none ever does while the first still holds it),
  // to show that one frame pairs one visitor.
  next->setHasTicket(true);
  EXPECT_FALSE(entrance->canGiveTicket());

  // One frame pairs the holder with the stall in front and makes the ticket free again, without
  // waiting for the car to arrive.
  step();
  EXPECT_TRUE(entrance->canGiveTicket());
  EXPECT_FALSE(queued(holder));
  EXPECT_EQ(holder->visitStall(), second);
  EXPECT_EQ(second->visitCustomer(), holder);
  EXPECT_EQ(holder->curState(), state(State::Move));
  EXPECT_EQ(headingFor(holder), "stall2");
  EXPECT_EQ(holder->path().nodes().front(), spawn->position()) << "from its spawn, over the entrance point";
  // The guide now turns off to its stall, and a car that still followed it would be led there too.
  EXPECT_EQ(next->guideCustomer(), nullptr) << "the new head drives on by itself";
  ASSERT_EQ(entrance->emptyStalls().size(), 1u);
  EXPECT_TRUE(queued(next));

  step();
  EXPECT_EQ(next->visitStall(), first);
  EXPECT_TRUE(entrance->visitor().empty());
  EXPECT_TRUE(entrance->emptyStalls().empty());
}

TEST_F(EntranceTest, AHeadWithoutATicketWaitsForOne) {
  Stall* free = stall(301, stops[0], 5);
  Customer* head = visitor();
  pushEmpty(free);
  // Even with a free stall queued, the pairing does not start without the ticket, and the ticket
  // is given in the trigger volume, which this car has not entered.
  frames(3);
  EXPECT_TRUE(queued(head));
  EXPECT_EQ(head->visitStall(), nullptr);
  EXPECT_EQ(free->visitCustomer(), nullptr);
}

// What the trigger volume does with the cars that drive into it, one after the other.
struct TriggerCase {
  const char* name;
  bool stallActivated;
  int visitors;                // queued cars 1..n; the second follows the first
  std::vector<int> entering;   // by number; 0 is a car that is not queued
  bool canGiveTicketAfter;
  // per car: has a ticket, queued, state, heading
  std::map<int, std::tuple<bool, bool, State, std::string>> after;
};

class EntranceTriggerTest : public EntranceTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(EntranceTriggerTest, TheHeadGetsTheOneTicketAndTheOthersAreSentOnOrDropped) {
  const TriggerCase& c = GetParam();
  if (c.stallActivated) stall(301, stops[0], 5);
  std::map<int, Customer*> cars;
  cars[0] = car(spawn, exit);
  for (int i = 1; i <= c.visitors; ++i) {
    cars[i] = visitor();
    // Queued cars start out on the way to the exit, so a car the trigger leaves alone still shows
    // the heading "exit". Car 0 gets no path and shows "" until it is sent on.
    cars[i]->setState(State::Move, {spawn, exit});
  }
  // This comes after the loop, which would otherwise put car 2 back to Move. Its path to the exit
  // stays, so its heading is "exit" while it follows.
  if (c.visitors >= 2) cars[2]->setState(State::GuideMove, {cars[1]});
  // No frame runs between the entries, so no car is paired with a stall and the table shows the
  // work of the trigger alone.
  for (int n : c.entering) enters(cars[n]);

  EXPECT_EQ(entrance->canGiveTicket(), c.canGiveTicketAfter);
  for (const auto& [n, expected] : c.after) {
    SCOPED_TRACE(n);
    const auto& [ticket, inQueue, expectedState, heading] = expected;
    EXPECT_EQ(cars[n]->hasTicket(), ticket);
    EXPECT_EQ(queued(cars[n]), inQueue);
    EXPECT_EQ(cars[n]->curState(), state(expectedState));
    EXPECT_EQ(headingFor(cars[n]), heading);
  }
  if (c.visitors >= 2 && cars[2]->curState() == state(State::GuideMove)) {
    EXPECT_EQ(cars[2]->guideCustomer(), cars[1]) << "a dropped follower keeps its guide";
  }
}

// In the third case car 1 takes the ticket and enters again while it is out: it loses the ticket
// and its place and drives to the exit. Car 2 is then the head, finds no ticket to be had and is
// sent on as well. The last two cases differ in the queue: a stranger is ignored while others are
// queued, but sent to the exit when the queue is empty.
const TriggerCase kTriggers[] = {
    {"TheHeadTakesTheTicketAndParksAtTheEntrance",
     true, 2, {1}, false,
     {{1, {true, true, State::Move, "entrance"}}, {2, {false, true, State::GuideMove, "exit"}}}},
    {"AFollowerReachingItBeforeTheHeadIsPairedIsDroppedButFollows",
     true, 2, {1, 2}, false,
     {{1, {true, true, State::Move, "entrance"}}, {2, {false, false, State::GuideMove, "exit"}}}},
    {"AHeadWhileTheTicketIsOutIsSentOn",
     true, 2, {1, 1, 2}, false,
     {{1, {false, false, State::Move, "exit"}}, {2, {false, false, State::Move, "exit"}}}},
    {"WithoutAnActivatedStallEveryoneIsSentOn",
     false, 2, {1}, true,
     {{1, {false, false, State::Move, "exit"}}, {2, {false, true, State::GuideMove, "exit"}}}},
    {"ACarNotInTheQueueIsLeftAlone", true, 1, {0}, true, {{0, {false, false, State::None, ""}}}},
    {"WithAnEmptyQueueACarIsSentOn", true, 0, {0}, true, {{0, {false, false, State::Move, "exit"}}}},
};
INSTANTIATE_TEST_SUITE_P(Entrance, EntranceTriggerTest, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntranceTest, AParkedHeadWithoutATicketIsSentOnOnceNoStallIsActivated) {
  Stall* only = stall(301, stops[0], 5);
  Customer* head = visitor();
  frames(2);
  EXPECT_TRUE(queued(head)) << "parked (None) while a stall is activated";
  only->Dispose();
  // This car never enters the trigger volume, so it is the entrance's own frame that notices the
  // last stall is gone and sends the head away.
  step();
  EXPECT_FALSE(queued(head));
  EXPECT_EQ(head->curState(), state(State::Move));
  EXPECT_EQ(headingFor(head), "exit");
}

TEST_F(EntranceTest, ACarDrivingOnTheRoadTakesTheTicketInTheVolumeParksAndDrivesOnToItsStall) {
  Stall* busy = stall(301, stops[0], 50);
  entrance->Dispose();  // no stall is free yet
  Customer* customer = visitor();
  customer->setState(State::Move, {spawn, exit});
  // Here the car really drives and its collider meets the volume, so this test also covers the way
  // from the physics to the ticket.
  ASSERT_GE(stepUntil([&] { return customer->hasTicket(); }, 15.0f), 0.0f);
  EXPECT_LT(customer->transform()->position().x, entrancePoint->position().x) << "before the entrance point";
  // The ticket shortened its path to the entrance point. With no free stall queued it stops there
  // and stays the head of the queue.
  EXPECT_GE(stepUntil([&] { return customer->curState() == state(State::None); }, 5.0f), 0.0f);
  EXPECT_LT((customer->transform()->position() - entrancePoint->position()).magnitude(), 0.06f);

  // The parked car still holds its ticket, so one frame after the stall is queued it is paired and
  // drives on.
  pushEmpty(busy);
  step();
  EXPECT_EQ(customer->visitStall(), busy);
  EXPECT_GE(stepUntil([&] { return customer->curState() == state(State::Buy); }, 10.0f), 0.0f);
  EXPECT_EQ(busy->curState(), static_cast<int>(Stall::eState::Sell));
  EXPECT_LT((customer->transform()->position() - stops[0]->position()).magnitude(), 0.06f);
}

// The prestige reset disposes the stalls and the entrance while a ticket holder is parked;
// the entrance stays in use for the stalls bought again.
TEST_F(EntranceTest, AfterAResetTheTicketIsBackAndANewStallIsServed) {
  Stall* old = stall(301, stops[0], 0);
  Customer* holder = visitor();
  Customer* behind = visitor();
  // The stall must still be activated at this point, or the head would be sent to the exit instead
  // of getting the ticket.
  enters(holder);
  holder->setState(State::None);  // parked at the entrance point
  old->Dispose();
  entrance->Dispose();

  EXPECT_TRUE(entrance->visitor().empty());
  EXPECT_TRUE(entrance->emptyStalls().empty());
  EXPECT_TRUE(entrance->canGiveTicket());
  EXPECT_FALSE(holder->hasTicket());
  EXPECT_EQ(headingFor(holder), "exit") << "the holder drives on without its ticket";
  EXPECT_EQ(behind->curState(), state(State::None)) << "other cars are left as they are";

  // A new stall and a new car go through the whole course once more. A ticket still out or an old
  // entry at the head of a queue would stop them.
  Stall* rebuilt = stall(302, stops[1], 5);
  pushEmpty(rebuilt);
  Customer* newcomer = visitor();
  enters(newcomer);
  EXPECT_TRUE(newcomer->hasTicket());
  EXPECT_EQ(headingFor(newcomer), "entrance");
  step();
  EXPECT_EQ(newcomer->visitStall(), rebuilt);
  EXPECT_EQ(headingFor(newcomer), "stall2");
}

TEST_F(EntranceTest, AVisitorOrStallThatIsGoneIsSkipped) {
  Stall* gone = stall(301, stops[0], 5);
  Stall* free = stall(302, stops[1], 5);
  Customer* lost = visitor();
  Customer* head = visitor();
  pushEmpty(free);
  // The stall pushed last stands in front, and the lost car was queued first. Both dead entries
  // are therefore at the head of their queues, where they would block the living ones if they were
  // not skipped.
  pushEmpty(gone);
  engine::Object::destroyImmediate(lost->gameObject());
  engine::Object::destroyImmediate(gone->gameObject());
  enters(head);
  EXPECT_TRUE(head->hasTicket()) << "the next car is the head";
  step();
  EXPECT_EQ(head->visitStall(), free);
}

TEST_F(EntranceTest, TheQueuesHearTheirEventsUntilTheEntranceIsDestroyed) {
  Customer* first = visitor();
  FieldEvents::raise<PushVisitorEventArgs>(eEntranceEvent::PushVisitor, first);
  EXPECT_EQ(entrance->visitor().size(), 1u) << "a visitor is queued once";
  engine::Object::destroy(entrance->gameObject());
  // The object is destroyed at the end of this frame, and its listeners have to go with it.
  // Otherwise the visitor raised next would call into an entrance that no longer exists.
  step();
  visitor();  // no listener is left to hear it
}

}  // namespace
