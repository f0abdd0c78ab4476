/*
 * Checks the cycle of the ad gold offer: closed for a wait in real time, open for a countdown in
 * game time, then closed and waiting again. Changing the time scale separates the two clocks, and
 * the recorded event lines show when the icon is switched. The reward is taken from the profit
 * when the offer opens and is 0 once the offer has closed.
 */
#include "game/field/customers/AdGoldRewardSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/runtime/Time.h"
#include "game/data/records/field/StallDB.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/root/CoreGame.h"
#include "tests/game/field/customers/TrafficFixture.h"

namespace {

using field_test::TrafficTest;

// The scene's ad gold offer; the fixture's Config: the wait 30 s (real time), the offer open
// 60 s (game time).
class AdGoldRewardSystemTest : public TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    offer = loadHarbour().adGoldRewardSystem();
  }

  // Counts exact matches among the lines recorded since the last clear().
  long icons(const char* line) const { return std::count(events.lines().begin(), events.lines().end(), line); }

  AdGoldRewardSystem* offer = nullptr;
};

TEST_F(AdGoldRewardSystemTest, WithoutAnActivatedStallNoOfferComes) {
  offer->initialize();
  advanceReal(200.0f);
  EXPECT_FALSE(offer->isReady());
  // The sum covers both directions: without an activated stall even the call that hides the icon
  // is not made.
  EXPECT_EQ(icons("SetActiveAdGoldRewardIcon(true)") + icons("SetActiveAdGoldRewardIcon(false)"), 0);
}

TEST_F(AdGoldRewardSystemTest, TheOfferOpensAfterItsRealTimeWaitAndClosesAfterItsGameTime) {
  stall(301, point({0.0f, 0.0f, 0.0f}), 5);
  // Clearing here lets the exact comparison below see what initialize() raises and nothing
  // earlier.
  events.clear();
  offer->initialize();
  EXPECT_EQ(events.lines(), std::vector<std::string>{"SetActiveAdGoldRewardIcon(false)"});
  engine::Time::setTimeScale(0.0f);
  advanceReal(29.9f);
  EXPECT_FALSE(offer->isReady());
  advanceReal(0.2f);
  EXPECT_TRUE(offer->isReady());
  EXPECT_EQ(events.lines().back(), "SetActiveAdGoldRewardIcon(true)");
  EXPECT_EQ(offer->reward(), harbour().getTotalProfitPerMinute() * 5);
  EXPECT_EQ(offer->remainTime(), 60.0f) << "the countdown holds while game time stands";

  engine::Time::setTimeScale(2.0f);
  // At scale 2, 15 s of real time are 30 s of game time, so 60 - 30 = 30 s remain. The tolerance
  // leaves room for a frame.
  advanceReal(15.0f);
  EXPECT_NEAR(offer->remainTime(), 30.0f, 0.07f);
  EXPECT_TRUE(offer->isReady());
  advanceReal(15.1f);
  EXPECT_FALSE(offer->isReady());
  EXPECT_EQ(offer->reward(), 0);
  EXPECT_EQ(events.lines().back(), "SetActiveAdGoldRewardIcon(false)");

  // The scale is still 2, so 29.9 s of real time are 59.8 s of game time. A wait counted in game
  // time would have opened the offer by now.
  advanceReal(29.9f);
  EXPECT_FALSE(offer->isReady());
  advanceReal(0.2f);
  EXPECT_TRUE(offer->isReady()) << "the next wait of 30 s";
}

TEST_F(AdGoldRewardSystemTest, AStartWhileOpenWithdrawsTheOfferAndWaitsAgain) {
  stall(301, point({0.0f, 0.0f, 0.0f}), 5);
  offer->initialize();
  advanceReal(30.1f);
  ASSERT_TRUE(offer->isReady());
  events.clear();
  // The argument replaces the usual 30 s for this wait, so the offer is back after 5 s.
  offer->startSchedule(5.0f);
  EXPECT_FALSE(offer->isReady());
  EXPECT_EQ(offer->reward(), 0);
  EXPECT_EQ(events.lines(), std::vector<std::string>{"SetActiveAdGoldRewardIcon(false)"});
  advanceReal(5.1f);
  EXPECT_TRUE(offer->isReady());
  EXPECT_NEAR(offer->remainTime(), 60.0f, 0.2f) << "a fresh countdown";
}

TEST_F(AdGoldRewardSystemTest, DisposingStopsTheWaitAndTheOffer) {
  stall(301, point({0.0f, 0.0f, 0.0f}), 5);
  offer->initialize();
  advanceReal(30.1f);
  ASSERT_TRUE(offer->isReady());
  offer->Dispose();
  EXPECT_FALSE(offer->isReady());
  events.clear();
  // 200 s would hold two full rounds of wait and offer, 2 * (30 + 60) = 180 s, so a schedule still
  // running would show.
  advanceReal(200.0f);
  EXPECT_FALSE(offer->isReady());
  EXPECT_TRUE(events.lines().empty()) << "the icon is the caller's";
}

// The scene's stalls 4 and 5 (prices 5 and 4, 3 customers a minute): a profit of 13 a minute.
TEST_F(AdGoldRewardSystemTest, TheOffersRewardIsFixedWhenItOpens) {
  for (int id : {4, 5}) {
    db<StallDB>().add(id);
    db<StallDB>().get(id)->activated = true;
  }
  CoreGame& game = harbour();
  game.initialize();
  advanceReal(30.1f);
  ASSERT_TRUE(offer->isReady());
  EXPECT_EQ(offer->reward(), 13 * 5) << "the profit per minute times Config AdRewardGoldRate";
  game.customerSystem()->setMainTraffic({eTrafficType::Custom, 10, 6});
  ASSERT_EQ(game.getTotalProfitPerMinute(), 27);
  frames(32);
  // 13 * 5 = 65 stays, where a reward worked out again would be 27 * 5 = 135.
  EXPECT_EQ(offer->reward(), 13 * 5);
}

}  // namespace
