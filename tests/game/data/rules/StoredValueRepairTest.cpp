/*
 * Stores one damaged record per case, loads it through the normal start and checks what the repair
 * left in memory and in the log. A case writes the encoded JSON over the record's save file,
 * starts capturing the log, restarts and loads, then compares the expected warning and the loaded
 * values. That order matters: the file must be in place before the restart, and the values must be
 * read before gold is added and the rules run, since those change the same records. The closing
 * sweep of rules asks mostly that the calls return, and that the cloud data and the save succeed
 * with the repaired or kept values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "game/data/kinds/eDecoAbility.h"
#include "game/data/kinds/eManagerAbility.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/ProfitBoostDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/SettingDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/QuestHelper.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/timers/GameScheduleManager.h"
#include "tests/game/data/RulesFixture.h"

namespace rules_test {
namespace {

// Looks the record up on every call, so the checks in the table, which exist before any record is
// loaded, read it as it stands after the restart. T has to be the class that belongs to the key,
// and the record must be there, because the pointer is dereferenced at once.
template <class T>
T& record(eDB key) {
  return *DBHelper::getDB<T>(key);
}

// Follows the stored playFieldId, which is why the CorePlay cases store playFieldId 1 together
// with an entry 1.
CorePlayData& playData() { return *record<CorePlayDB>(eDB::CorePlay).getPlayData(); }

// A stored record that decodes but holds values the game does not work with.
struct BadValueCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // Picks the save file that is overwritten, so it has to match the shape of json.
  eDB record;
  // Plain text here; the test encodes it before writing.
  const char* json;
  // The log line that names the repair; empty when nothing is out of range.
  const char* logged;
  // What the record holds once loaded.
  std::function<void()> check;
};

// Takes WithParamInterface and not TestWithParam, because RulesTest already brings in
// testing::Test and a second copy of that base would be ambiguous.
class StoredValueRepair : public RulesTest, public testing::WithParamInterface<BadValueCase> {
 protected:
  // Every rule that reads the records, as the harbour and the screens would run them.
  void runTheRules() {
    for (eUpgrade kind : {eUpgrade::StallProduct, eUpgrade::StallProcess}) runUpgrade(kind, eFieldContent::Stall, 301);
    // Id 999 has no Stall row, so the upgrade rules must cope with it whether or not the record
    // holds an entry for it.
    for (eUpgrade kind : {eUpgrade::StallProduct, eUpgrade::StallProcess}) runUpgrade(kind, eFieldContent::Stall, 999);
    for (eUpgrade kind : {eUpgrade::ShipTransport, eUpgrade::ShipMove, eUpgrade::ShipProcess, eUpgrade::ShipHire}) {
      runUpgrade(kind, eFieldContent::FishingSpot, 101);
    }
    for (eUpgrade kind : {eUpgrade::TransporterTransport, eUpgrade::TransporterMove, eUpgrade::TransportertProcess}) {
      runUpgrade(kind, eFieldContent::Delivery, 201);
    }
    runUpgrade(eUpgrade::DecoAmount, eFieldContent::Deco, 401);
    // The results from here to the clock change are dropped: the point is that the calls return
    // with the values the repair left behind.
    UpgradeHelper::getQuickUpgradableData();
    QuestHelper::getCurrentQuestData();
    db<StallDB>(eDB::Stall).getCustomerCount();
    db<StallDB>(eDB::Stall).getAbility(eManagerAbility::StallSellTimeDown, 301);
    db<FishingSpotDB>(eDB::FishingSpot).getAbility(eManagerAbility::ShipSpeedUp, 101);
    db<DecoDB>(eDB::Deco).getTotalAbility(eDecoAbility::ShipAmountUp, 1);
    // Entry 1 must be present whichever record the case replaced, as the result is used directly.
    db<DockDB>(eDB::Dock).get(1)->getTotalAmount();
    db<OfflineRewardDB>(eDB::OfflineReward).canReward();
    // Three days, 259200 seconds, pass before the update, so the schedules are run across a long
    // gap.
    advanceClock(3 * 24 * 3600);
    GameScheduleManager::instance()->update();
    // Exported and saved last, so that what is written is the state after the rules have changed
    // it.
    EXPECT_TRUE(manager().getCloudData().has_value());
    EXPECT_TRUE(manager().saveAll().allSaved());
  }

  void runUpgrade(eUpgrade kind, eFieldContent content, int id) {
    // The answer is dropped, but the call must return for the stored level, even one that
    // canUpgrade then refuses.
    UpgradeHelper::isMaxLevel(kind, content, id);
    if (UpgradeHelper::canUpgrade(kind, content, id)) UpgradeHelper::upgrade(kind, content, id);
  }
};

// Out-of-range values come back to a legal one and are logged; an id without a row stays as
// stored; then every rule runs on the record.
TEST_P(StoredValueRepair, BringsValuesBackThenTheRulesRun) {
  const BadValueCase& c = GetParam();
  // Encoded with the fixture's key and iv so that the file decodes and only its values are bad;
  // otherwise the case would test a failed load instead.
  ASSERT_TRUE(engine::Files::writeAtomically(savePath(c.record), Tamlib::AES::Encode(c.json, m_iv, m_key)));
  // Capturing starts before the restart, because the repair warnings are written while loading.
  engine::LogCapture log;
  restart().loadOrCreate();
  EXPECT_FALSE(log.contains(engine::LogType::Error, "cannot be loaded")) << "the text decodes: " << log.text();
  // A row with a message needs it as part of a warning, so a row may give just the start of the
  // line; a row without one allows no warning at all.
  if (*c.logged) {
    EXPECT_TRUE(log.contains(engine::LogType::Warning, c.logged)) << log.text();
  } else {
    EXPECT_EQ(log.count(engine::LogType::Warning), 0u) << log.text();
  }
  // Must run before the gold is added: NegativeGoldAndHeart expects exactly 0 gold, and the sweep
  // below may raise levels that other rows compare.
  c.check();
  // The amount is larger than a 64-bit integer holds, so it is parsed from text. It keeps a lack
  // of gold from being what stops the upgrades in the sweep.
  play().increaseGold(*engine::parseBigInteger("1000000000000000000000000"));
  runTheRules();
}

// The prefix and the name function give full names such as
// Table/StoredValueRepair.BringsValuesBackThenTheRulesRun/NegativeGems.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredValueRepair,
    testing::Values(
        BadValueCase{"NegativeGoldAndHeart", eDB::CorePlay,
                     R"({"playFieldId":1,"playDatas":{"1":{"curPrestigeId":1,"gold":"-500","heart":"-3"}}})",
                     "Record CorePlay, entry 1: gold -500 is below 0; set to 0",
                     [] {
                       EXPECT_EQ(playData().gold(), 0);
                       // The expected log line covers the gold only, so the heart of -3 is checked
                       // through its value.
                       EXPECT_EQ(playData().heart(), 0);
                     }},
        BadValueCase{"NegativeGems", eDB::User, R"({"gem":-7,"noAds":true})", "Record User: gem -7 is below 0",
                     [] {
                       EXPECT_EQ(record<UserDB>(eDB::User).gem(), 0);
                       EXPECT_TRUE(record<UserDB>(eDB::User).noAds()) << "the rest is read";
                     }},
        BadValueCase{"NegativeStockAndLevelZero", eDB::Stall,
                     R"({"datas":{"301":{"stallId":301,"activated":true,"proudctLevel":0,"processLevelId":1,)"
                     R"("amount":"-9"}}})",
                     "Record Stall, entry 301: amount -9 is below 0",
                     [] {
                       EXPECT_EQ(record<StallDB>(eDB::Stall).get(301)->amount(), 0);
                       // The floor depends on the field: the amount of -9 rises to 0, while the
                       // level of 0 rises to 1.
                       EXPECT_EQ(record<StallDB>(eDB::Stall).get(301)->proudctLevel, 1);
                     }},
        BadValueCase{"LevelAtTheCeilingIsKept", eDB::Stall,
                     R"({"datas":{"301":{"stallId":301,"activated":true,"proudctLevel":2147483647,"processLevelId":1}}})",
                     "",
                     [] {
                       EXPECT_EQ(record<StallDB>(eDB::Stall).get(301)->proudctLevel, INT_MAX);
                       // The highest int is a legal level and draws no warning; it has to read as
                       // the maximum, since adding 1 to it would overflow.
                       EXPECT_TRUE(UpgradeHelper::isMaxLevel(eUpgrade::StallProduct, eFieldContent::Stall, 301));
                     }},
        BadValueCase{"StallWithoutARowIsKept", eDB::Stall,
                     R"({"datas":{"999":{"stallId":999,"activated":true,"proudctLevel":3,"processLevelId":1}}})",
                     "Record Stall, entry 999: stallId 999 names no row of the Stall table; kept as stored",
                     [] { EXPECT_EQ(record<StallDB>(eDB::Stall).get(999)->proudctLevel, 3); }},
        BadValueCase{"NaNBuildTime", eDB::Stall,
                     R"({"datas":{"302":{"stallId":302,"processLevelId":1,"buildStartTime":"2024-03-10T12:00:00+09:00",)"
                     R"("coolTime":"NaN"}}})",
                     "Record Stall, entry 302: coolTime nan is not a time; set to 0",
                     [] {
                       // Comparisons such as less or greater are false for NaN, so a time of NaN
                       // could not be measured against the clock.
                       const StallData& stall = *record<StallDB>(eDB::Stall).get(302);
                       EXPECT_TRUE(stall.isScheduleDone()) << "a build of no time is over";
                       // The warning speaks of 0, while the field itself is expected to hold no
                       // value.
                       EXPECT_FALSE(stall.coolTime.has_value());
                     }},
        BadValueCase{"InfiniteBuildTimeAndShipLevel", eDB::FishingSpot,
                     R"({"datas":{"101":{"fishingSpotId":101,"shipTransportLevel":-3,"shipMoveLevelId":1,)"
                     R"("shipProcessLevelId":1,"anglerHireLevelId":1,"buildStartTime":"2024-03-10T12:00:00+09:00",)"
                     R"("coolTime":"Infinity"}}})",
                     "Record FishingSpot, entry 101: coolTime inf is not a time",
                     [] {
                       EXPECT_TRUE(record<FishingSpotDB>(eDB::FishingSpot).get(101)->isScheduleDone())
                           << "a build of no time is over, not one that never ends";
                       // A second repair in the same entry: the level of -3 becomes 1.
                       EXPECT_EQ(record<FishingSpotDB>(eDB::FishingSpot).get(101)->shipTransportLevel, 1);
                     }},
        BadValueCase{"UnknownDeliveryLevelRow", eDB::Delivery,
                     R"({"datas":{"201":{"activated":true,"transportLevel":0,"moveLevelId":123456,"processLevelId":1}}})",
                     "Record Delivery, entry 201: moveLevelId 123456 names no row of the DeliveryLevels table",
                     [] {
                       // Ids and counters are treated differently within one entry: the unknown
                       // row id 123456 stays, while the counter of 0 becomes 1.
                       EXPECT_EQ(record<DeliveryDB>(eDB::Delivery).get(201)->moveLevelId, 123456);
                       EXPECT_EQ(record<DeliveryDB>(eDB::Delivery).get(201)->transportLevel, 1);
                     }},
        BadValueCase{"NegativeManagerCards", eDB::Manager,
                     R"({"managers":{"1002":{"managerAbilityId":21,"amount":-2,)"
                     R"("slotLocation":{"contentType":42,"fieldId":1,"contentId":301}}}})",
                     "Record Manager, entry 1002: amount -2 is below 0",
                     [] {
                       const ManagerData& card = *record<ManagerDB>(eDB::Manager).getManager(1002);
                       EXPECT_EQ(card.amount(), 0);
                       // An enum number without a name falls back to None, and the rest of the
                       // card is still read.
                       EXPECT_EQ(card.slotLocation.contentType, eFieldContent::None) << "42 names no content kind";
                     }},
        BadValueCase{"NegativeFish", eDB::Dock, R"({"datas":{"1":{"fishAmounts":{"1":"-4","2":"6"}}}})",
                     "Record Dock, entry 1: fishAmounts.1 -4 is below 0",
                     [] {
                       // Repair works per amount: -4 becomes 0 while the neighbouring 6 is left
                       // alone.
                       EXPECT_EQ(record<DockDB>(eDB::Dock).get(1)->getAmount(1), 0);
                       EXPECT_EQ(record<DockDB>(eDB::Dock).get(1)->getAmount(2), 6);
                     }},
        BadValueCase{"NegativeGoodsCount", eDB::Goods, R"({"goodsData":{"1":{"goodsId":1,"count":-1}}})",
                     "Record Goods, entry 1: count -1 is below 0",
                     [] {
                       GoodsData* goods = nullptr;
                       // Stops before the null pointer would be used. It leaves only this lambda,
                       // so the test still goes on to the rules.
                       ASSERT_TRUE(record<GoodsDB>(eDB::Goods).tryGetGoods(1, goods));
                       EXPECT_EQ(goods->count, 0);
                     }},
        BadValueCase{"ResolutionWithoutAName", eDB::Setting, R"({"resolution":99,"activeSE":false})",
                     "99 names no value of eResolution",
                     [] {
                       // The unknown 99 falls back to High, and the false stored beside it
                       // survives.
                       EXPECT_EQ(record<SettingDB>(eDB::Setting).resolution(), eResolution::High);
                       EXPECT_FALSE(record<SettingDB>(eDB::Setting).activeSE());
                     }},
        BadValueCase{"NaNProfitBoost", eDB::ProfitBoost, R"({"datas":{"1":{"duration":"NaN"}}})",
                     "Record ProfitBoost, entry 1: duration nan is not a time",
                     [] { EXPECT_EQ(record<ProfitBoostDB>(eDB::ProfitBoost).get(1)->duration(), 0.0f); }},
        BadValueCase{"QuestWithoutARow", eDB::LinearQuest, R"({"datas":{"1":{"questId":77777}}})",
                     "Record LinearQuest, entry 1: questId 77777 names no row of the LinearQuest table",
                     [] { EXPECT_EQ(record<LinearQuestDB>(eDB::LinearQuest).getData(1)->questId, 77777); }},
        BadValueCase{"PrestigeTierWithoutARow", eDB::CorePlay,
                     R"({"playFieldId":1,"playDatas":{"1":{"curPrestigeId":999,"gold":"10"}}})",
                     "Record CorePlay, entry 1: curPrestigeId 999 names no row of the Prestige table",
                     [] {
                       EXPECT_EQ(playData().curPrestigeId, 999);
                       // The gold is read although the tier beside it has no row.
                       EXPECT_EQ(playData().gold(), 10);
                     }},
        BadValueCase{"InRangeIsUntouched", eDB::Stall,
                     R"({"datas":{"301":{"stallId":301,"activated":true,"proudctLevel":12,"processLevelId":1,)"
                     R"("amount":"0","coolTime":0.5}}})",
                     "",
                     [] {
                       // An amount of exactly 0 is in range. The time of 0.5 has an exact float
                       // form, so plain equality works, and it fails if the optional is empty.
                       const StallData& stall = *record<StallDB>(eDB::Stall).get(301);
                       EXPECT_EQ(stall.proudctLevel, 12);
                       EXPECT_EQ(stall.amount(), 0);
                       EXPECT_EQ(stall.coolTime, 0.5f);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
