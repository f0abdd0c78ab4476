/*
 * Checks how much an absent player earns and when it may be collected. The tests set
 * lastOfflineTime by hand, move the fixture's clock, and compare getReward and canReward against a
 * core game that yields a fixed 10 per minute. Amount and permission are tested apart because they
 * follow different rules.
 */
#include <gtest/gtest.h>

#include "game/data/services/GameManager.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/field/StallDB.h"
#include "tests/game/data/RecordsFixture.h"

namespace records_test {
namespace {

class FixedProfit : public ICoreGame {
 public:
  explicit FixedProfit(int perMinute) : m_perMinute(perMinute) {}
  void initialize() override {}
  void Dispose() override {}
  BigInteger getTotalProfitPerMinute() const override { return m_perMinute; }

 private:
  int m_perMinute;
};

// The Config of these tests: MinOfflineRewardTime 300 s, MaxOfflineRewardTime 3600 s.
class OfflineRewardDBTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    manager().loadOrCreate();
    GameManager::instance()->setCoreGame(&m_harbour);
  }
  void TearDown() override {
    // GameManager was handed a pointer to m_harbour, so it is cleared before the fixture and that
    // member are destroyed.
    GameManager::instance()->setCoreGame(nullptr);
    RecordsTest::TearDown();
  }
  OfflineRewardDB& offline() { return db<OfflineRewardDB>(eDB::OfflineReward); }
  void activateStall() {
    db<StallDB>(eDB::Stall).add(301);
    db<StallDB>(eDB::Stall).get(301)->activated = true;
  }

  FixedProfit m_harbour{10};
};

// Each full two minutes away pays one minute's profit: 180 s holds one such step and pays 10, 119
// s holds none. Three hours are cut to 3600 s, so 30 * 10 = 300. The 300 s minimum does not apply
// to getReward: 120 s already pays.
TEST_F(OfflineRewardDBTest, RewardCountsHalfMinutesUpToTheMaximum) {
  struct Case {
    double secondsAway;
    int reward;
  } cases[] = {{600, 50}, {3 * 3600, 300}, {60, 0}, {180, 10}, {3600, 300}, {119, 0}, {120, 10}};
  for (const Case& c : cases) {
    offline().lastOfflineTime = now();
    advanceClock(c.secondsAway);
    EXPECT_EQ(offline().getReward(), c.reward) << c.secondsAway << " s away";
  }
}

TEST_F(OfflineRewardDBTest, WhenARewardIsDue) {
  EXPECT_FALSE(offline().canReward()) << "no stamp, no stall";
  EXPECT_EQ(offline().getReward(), 0);
  offline().lastOfflineTime = now();
  advanceClock(3600);
  EXPECT_FALSE(offline().canReward()) << "no activated stall";
  activateStall();
  EXPECT_TRUE(offline().canReward());
  // The bound is inclusive: 300 s away qualifies, 299 s does not.
  offline().lastOfflineTime = now().addSeconds(-300);
  EXPECT_TRUE(offline().canReward()) << "exactly the minimum";
  offline().lastOfflineTime = now().addSeconds(-299);
  EXPECT_FALSE(offline().canReward());
  offline().lastOfflineTime.reset();
  EXPECT_FALSE(offline().canReward());
}

TEST_F(OfflineRewardDBTest, AStampLaterThanNowPaysNothing) {
  offline().lastOfflineTime = now().addHours(2);
  EXPECT_EQ(offline().getReward(), 0);
}

}  // namespace
}  // namespace records_test
