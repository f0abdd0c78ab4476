/*
 * Checks how rewards, packages and shop goods are granted, and how manager boxes draw their cards.
 * Goods lead to a package or a single reward, a box reward leads to a draw by GachaHelper, and
 * each grant changes the balances or managers in the records and returns a result listing what was
 * given. The tests compare both sides, the returned results and the records. Draws come from the
 * global random generator, so tests that depend on them seed it themselves.
 */
#include "game/data/rules/RewardHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/rules/GachaHelper.h"
#include "game/data/rules/GachaRewardResult.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/records/player/UserDB.h"
#include "tests/game/data/RulesFixture.h"

// Fixture rewards: 1 box of 1 card, 2 gold 1000, 3 gem 50, 4 heart 20, 5 manager 1005,
// 6 no-ads, 7 box of 10 cards; packages 1 [7, 3] and 2 [6, 3, 4]. The box's grades are Common
// 0.6 (1001, 1002, 1006), Uncommon 0.25 (1003), Rare 0.1 (1004), Legendary 0.05 (1005).

namespace rules_test {
namespace {

class RewardHelperTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // A fixed seed makes the draws repeatable from run to run, and balances of zero let the tests
    // compare totals instead of differences.
    engine::Random::initState(20240501);
    play().setGold(0);
    play().setHeart(0);
    user().setGem(0);
  }
  UserDB& user() { return db<UserDB>(eDB::User); }
  ManagerDB& managers() { return db<ManagerDB>(eDB::Manager); }
  // A manager who is not held has no entry, which counts as 0 cards.
  int amountOf(int managerId) {
    ManagerData* held = managers().getManager(managerId);
    return held ? held->amount() : 0;
  }
};

std::vector<int> idsOf(const RewardResults& results) {
  std::vector<int> ids;
  for (const auto& result : results.resultDatas) ids.push_back(result->rewardId);
  return ids;
}

// A reward without cards returns a plain result of type None. A missing row still returns a result
// that carries the id asked for, so a caller gets no null pointer, and nothing is granted.
TEST_F(RewardHelperTest, PlainRewardsGrantTheirMaxCount) {
  struct Case {
    int rewardId;
    int gold, heart, gem;
    bool noAds;
  } cases[] = {
      {2, 1000, 0, 0, false},
      {4, 0, 20, 0, false},
      {3, 0, 0, 50, false},
      {6, 0, 0, 0, true},
      {999, 0, 0, 0, false},  // no such row: nothing
  };
  for (const Case& c : cases) {
    play().setGold(0);
    play().setHeart(0);
    user().setGem(0);
    // The no-ads reward switches on two flags, one in the user record and one in GameAdsManager.
    // Both are cleared for each case, or the case after it would find them still set.
    user().setNoAds(false);
    GameAdsManager::instance()->setNoAds(false);
    std::shared_ptr<const RewardResult> result = RewardHelper::applyReward(c.rewardId);
    ASSERT_TRUE(result) << c.rewardId;
    EXPECT_EQ(result->rewardId, c.rewardId);
    EXPECT_EQ(result->dataType, eRewardResultData::None) << c.rewardId;
    EXPECT_EQ(dynamic_cast<const GachaRewardResult*>(result.get()), nullptr) << c.rewardId;
    EXPECT_EQ(play().gold(), c.gold) << c.rewardId;
    EXPECT_EQ(play().heart(), c.heart) << c.rewardId;
    EXPECT_EQ(user().gem(), c.gem) << c.rewardId;
    EXPECT_EQ(user().noAds(), c.noAds) << c.rewardId;
    EXPECT_EQ(GameAdsManager::instance()->isNoAds(), c.noAds) << c.rewardId;
  }
}

TEST_F(RewardHelperTest, ManagerRewardsAddCardsAndMarkNewOnes) {
  // Returns the cards by value, because the result that owns them is released when the lambda
  // ends.
  auto gacha = [](int rewardId) {
    std::shared_ptr<const RewardResult> result = RewardHelper::applyReward(rewardId);
    EXPECT_EQ(result->dataType, eRewardResultData::Gacha);
    auto* cards = dynamic_cast<const GachaRewardResult*>(result.get());
    EXPECT_NE(cards, nullptr);
    return cards ? cards->gachaDatas : std::vector<GachaData>{};
  };
  // A manager card: new the first time, counted up the second.
  std::vector<GachaData> first = gacha(5);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].managerId, 1005);
  EXPECT_TRUE(first[0].isNewer);
  std::vector<GachaData> second = gacha(5);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_FALSE(second[0].isNewer);
  EXPECT_EQ(amountOf(1005), 2);

  // A box of 10: every card in draw order, new only at a manager's first appearance.
  managers().addManager(1001, 1);
  // The box is drawn twice from the same seed: first by GachaHelper alone, which only picks ids
  // and grants nothing, then as reward 7. The lists match only if granting takes no random numbers
  // of its own before or between the cards.
  engine::Random::initState(7);
  const std::vector<int> drawn = GachaHelper::applyGachaManagerBox(1, 10);
  engine::Random::initState(7);
  std::vector<GachaData> box = gacha(7);
  ASSERT_EQ(box.size(), 10u);
  std::map<int, int> seen;
  for (std::size_t i = 0; i < box.size(); ++i) {
    EXPECT_EQ(box[i].managerId, drawn[i]);
    // A card is not new if its manager was held before the box, as 1001 and 1005 were, or came up
    // earlier in the same box. That is why seen is updated only after the check.
    const bool heldBefore = box[i].managerId == 1001 || box[i].managerId == 1005 || seen.count(box[i].managerId) > 0;
    EXPECT_EQ(box[i].isNewer, !heldBefore) << i;
    ++seen[box[i].managerId];
  }
  for (const auto& [id, count] : seen) {
    // The cards from before the box are added: one for 1001 and two for 1005. If 1001 is drawn
    // three times, the amount has to be 4.
    EXPECT_EQ(amountOf(id), count + (id == 1001 ? 1 : 0) + (id == 1005 ? 2 : 0)) << id;
  }
}

// The results keep the order of the package's list, not that of the ids. A package that does not
// exist counts as a success with nothing in it, unlike goods that do not exist, which answer Fail.
TEST_F(RewardHelperTest, PackagesGrantEachRewardInOrder) {
  RewardResults package = RewardHelper::applyRewardPackage(2);
  EXPECT_EQ(package.result, eRewardResult::Success);
  EXPECT_EQ(idsOf(package), (std::vector<int>{6, 3, 4}));
  EXPECT_TRUE(user().noAds());
  EXPECT_EQ(user().gem(), 50);
  EXPECT_EQ(play().heart(), 20);

  RewardResults missing = RewardHelper::applyRewardPackage(999);
  EXPECT_EQ(missing.result, eRewardResult::Success);
  EXPECT_TRUE(missing.resultDatas.empty());
}

TEST_F(RewardHelperTest, GoodsByPayTypeWithAndWithoutBalance) {
  // The expected values below rest on these prices. A price is compared with the balance but not
  // deducted by applyGoods: with 90 gems, goods 2 succeed and the 50 gems of their package bring
  // the balance to 140. Taking the payment is left to the caller.
  const GoodsRow* gemPackage = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, 2);  // 90 gems
  const GoodsRow* heartGold = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, 3);   // 30 hearts
  const GoodsRow* gemBoth = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, 4);     // 10 gems
  const GoodsRow* adBox = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, 1);       // placement 2
  ASSERT_TRUE(gemPackage && heartGold && gemBoth && adBox);
  // These rows are in no table. They must be declared before the cases, which keep only pointers
  // to them.
  const auto waivedAd = row<GoodsRow>(R"({"id": 60, "payType": "Ads", "adsSystemId": 13, "rewardId": 2})");
  const auto outright = row<GoodsRow>(R"({"id": 61, "payType": 3, "rewardId": 3})");
  const auto unknown = row<GoodsRow>(R"({"id": 62, "payType": 7, "rewardId": 2})");
  struct Case {
    const char* name;
    const GoodsRow* goods;
    int gems, hearts;
    bool noAds;
    eRewardResult result;
    std::vector<int> granted;
    int gold, gemsAfter;
  } cases[] = {
      {"gems short of the price", gemPackage, 89, 0, false, eRewardResult::Fail, {}, 0, 89},
      {"gems covering the price, not taken", gemPackage, 90, 0, false, eRewardResult::Success, {7, 3}, 0, 140},
      {"a package wins over the reward id", gemBoth, 10, 0, false, eRewardResult::Success, {6, 3, 4}, 0, 60},
      {"hearts short of the price", heartGold, 0, 29, false, eRewardResult::Fail, {}, 0, 0},
      {"hearts covering the price", heartGold, 0, 30, false, eRewardResult::Success, {2}, 1000, 0},
      {"an ad not watched", adBox, 0, 0, false, eRewardResult::Fail, {}, 0, 0},
      {"an ad waived by no-ads", &waivedAd, 0, 0, true, eRewardResult::Success, {2}, 1000, 0},
      {"granted outright", &outright, 0, 0, false, eRewardResult::Success, {3}, 0, 50},
      {"a pay type not known", &unknown, 1000, 1000, false, eRewardResult::Fail, {}, 0, 1000},
  };
  for (const Case& c : cases) {
    play().setGold(0);
    play().setHeart(c.hearts);
    user().setGem(c.gems);
    // The flag is set for each case because the package of goods 4 contains the no-ads reward.
    // Left on, it would waive the ad in the case that expects an unwatched ad to fail.
    GameAdsManager::instance()->setNoAds(c.noAds);
    std::vector<RewardResults> answers;
    engine::LogCapture log;
    // The callback must have run exactly once by the time applyGoods returns in these cases. It
    // writes to a vector of this loop pass, so a late call would reach a destroyed object.
    RewardHelper::applyGoods(*c.goods, [&answers](RewardResults results) { answers.push_back(std::move(results)); });
    ASSERT_EQ(answers.size(), 1u) << c.name;
    EXPECT_EQ(answers[0].result, c.result) << c.name;
    EXPECT_EQ(idsOf(answers[0]), c.granted) << c.name;
    EXPECT_EQ(play().gold(), c.gold) << c.name;
    // The hearts paid with stay in the balance. Only goods 4 change it, as their package holds the
    // 20-heart reward.
    EXPECT_EQ(play().heart(), c.hearts + (c.goods == gemBoth ? 20 : 0)) << c.name;
    EXPECT_EQ(user().gem(), c.gemsAfter) << c.name;
    if (c.goods == &unknown) {
      EXPECT_TRUE(log.contains(engine::LogType::Error, "pay type")) << c.name;
    }
  }
}

// Each grant raises the purchase count by one and pays the reward again, so two calls leave a
// count of 2 and 2 * 1000 gold. The callback is optional.
TEST_F(RewardHelperTest, GoodsGrantedOutrightCountEachPurchase) {
  const auto outright = row<GoodsRow>(R"({"id": 61, "payType": 3, "rewardId": 2})");
  RewardHelper::applyGoods(outright, nullptr);  // no callback: granted all the same
  RewardHelper::applyGoods(outright, nullptr);
  GoodsData* bought = nullptr;
  ASSERT_TRUE(db<GoodsDB>(eDB::Goods).tryGetGoods(61, bought));
  EXPECT_EQ(bought->count, 2);
  EXPECT_EQ(play().gold(), 2000);
}

// Both calls answer Fail, for different reasons: 999 has no row, and goods 3 cost 30 hearts while
// SetUp left none. The caller gets an answer either way and need not look up the row first.
TEST_F(RewardHelperTest, GoodsByIdAnswerFailForAMissingRow) {
  std::vector<eRewardResult> answers;
  RewardHelper::applyGoods(999, [&answers](RewardResults results) { answers.push_back(results.result); });
  RewardHelper::applyGoods(3, [&answers](RewardResults results) { answers.push_back(results.result); });
  EXPECT_EQ(answers, (std::vector<eRewardResult>{eRewardResult::Fail, eRewardResult::Fail}));  // no hearts
}

// A grade's probability is shared evenly by its managers: Common has three, so 0.6 gives each 0.2.
// The entries follow the order of the box's grades, and a repeated grade adds a second entry
// instead of being merged. A grade whose probability is missing or negative is left out with an
// error in the log, and the others keep their weights.
TEST_F(RewardHelperTest, BoxWeightsSplitEachGradeAmongItsManagers) {
  using Data = Tamlib::ProbabilityHelper::Selector::Data;
  const ManagerBoxRow* fixtureBox = GameTableManager::instance()->getRow<ManagerBoxRow>(eTable::ManagerBox, 1);
  ASSERT_NE(fixtureBox, nullptr);
  struct Case {
    const char* name;
    ManagerBoxRow box;
    std::vector<Data> weights;
    bool logged;
  } cases[] = {
      {"every grade", *fixtureBox,
       {{1001, 0.6f / 3}, {1002, 0.6f / 3}, {1006, 0.6f / 3}, {1003, 0.25f}, {1004, 0.1f}, {1005, 0.05f}}, false},
      {"shares need not add up to 1",
       row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": ["Common", "Rare"], "probabilities": [0.7, 0.3]})"),
       {{1001, 0.7f / 3}, {1002, 0.7f / 3}, {1006, 0.7f / 3}, {1004, 0.3f}}, false},
      {"a grade listed twice counts twice",
       row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": ["Rare", "Rare"], "probabilities": [0.1, 0.2]})"),
       {{1004, 0.1f}, {1004, 0.2f}}, false},
      {"a grade without a probability adds nothing",
       row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": ["Rare", "Legendary"], "probabilities": [0.5]})"),
       {{1004, 0.5f}}, true},
      {"a negative probability adds nothing",
       row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": ["Rare", "Legendary"], "probabilities": [-1, 0.5]})"),
       {{1005, 0.5f}}, true},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(GachaHelper::makeSelector(c.box).datas(), c.weights) << c.name;
    EXPECT_EQ(log.count(engine::LogType::Error) > 0, c.logged) << c.name;
  }
}

// With 20000 draws the tolerance of 0.015 allows 300 cards either way, so Common must land between
// 11700 and 12300 and Legendary between 700 and 1300. The spread of a fair draw is far smaller,
// and the seed keeps the outcome the same in every run.
TEST_F(RewardHelperTest, SeededDrawFollowsTheGradeSplit) {
  const int draws = 20000;
  engine::Random::initState(99);
  const std::vector<int> ids = GachaHelper::applyGachaManagerBox(1, draws);
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(draws));
  engine::Random::initState(99);
  EXPECT_EQ(GachaHelper::applyGachaManagerBox(1, draws), ids);  // the same seed draws the same

  const auto* table = GameTableManager::instance()->getTable<ManagerTable>(eTable::Manager);
  std::map<eGrade, int> byGrade;
  // The draw yields manager ids, so each one is traced back through its table row to the grade
  // whose share is being checked.
  for (int id : ids) ++byGrade[table->getRow<ManagerRow>(id)->grade()];
  const std::pair<eGrade, double> shares[] = {
      {eGrade::Common, 0.6}, {eGrade::Uncommon, 0.25}, {eGrade::Rare, 0.1}, {eGrade::Legendary, 0.05}};
  for (const auto& [grade, share] : shares) {
    EXPECT_NEAR(byGrade[grade] / static_cast<double>(draws), share, 0.015) << engine::enumToString(grade);
  }
}

// A player must get as many cards as were paid for, even from odd weights. With all weights zero,
// 50 cards still come out. Beside 1e30 a weight of 1e-30 is lost to rounding in the sum, which
// must not cost a card either. Only a box without grades, or a request for none, yields nothing.
TEST_F(RewardHelperTest, DrawYieldsEveryCardPaidFor) {
  struct Case {
    const char* name;
    ManagerBoxRow box;
    int count;
    std::size_t cards;
  } cases[] = {
      {"zero weights", row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": ["Common", "Rare"], "probabilities": [0, 0]})"), 50,
       50},
      {"a tiny weight beside a large one",
       row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": ["Common", "Rare"], "probabilities": [1e-30, 1e30]})"), 500, 500},
      {"a box that lists no grade", row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": [], "probabilities": []})"), 5, 0},
      {"no cards asked for", row<ManagerBoxRow>(R"({"id": 9, "gradeTypes": ["Rare"], "probabilities": [1]})"), 0, 0},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(GachaHelper::applyGachaManagerBox(c.box, c.count).size(), c.cards) << c.name;
  }
  // A box id without a row gives an empty list instead of failing.
  EXPECT_TRUE(GachaHelper::applyGachaManagerBox(999, 3).empty());
}

}  // namespace
}  // namespace rules_test
