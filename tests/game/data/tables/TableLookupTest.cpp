/*
 * Checks the lookups that tables offer beyond the row id: by grade, language, quest type, group,
 * calendar day or ad unit, and the typed reading of Config values. The tests use the singleton
 * manager, filled from the fixture tables, and the expected ids are those of the fixture rows.
 * Lookups that find nothing answer null, an empty list or a neutral value, and many of them log
 * the miss once. That memory of logged misses is shared, so it is cleared before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/data/tables/AdsIdTable.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LanguageTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/MissingRowLog.h"
#include "game/data/tables/ObjectPoolTable.h"
#include "game/data/tables/QuestTypeTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/TutorialTable.h"
#include "tests/game/data/FixtureTables.h"

namespace {

using engine::LogType;
using Tamlib::AdsUnitTypes;

// Reduces rows to their ids in the order given, so one comparison checks both the content and the
// order.
template <class Row>
std::vector<int> idsOf(const std::vector<const Row*>& rows) {
  std::vector<int> ids;
  for (const Row* row : rows) ids.push_back(row->id());
  return ids;
}

class TableLookup : public testing::Test {
 protected:
  void SetUp() override {
    fixture_tables::loadFixtureTables();
    // A miss that was logged before is not logged again, so without this an earlier test could
    // swallow a line that a later one expects.
    MissingRowLog::clear();
  }
  GameTableManager& tables = *GameTableManager::instance();
};

TEST_F(TableLookup, ManagersByGradeKeepTableOrder) {
  const ManagerTable* managers = tables.getTable<ManagerTable>(eTable::Manager);
  ASSERT_NE(managers, nullptr);
  // 1006 comes after the managers of other grades and still ends up in the Common list, behind
  // 1001 and 1002.
  EXPECT_EQ(idsOf(managers->getRows(eGrade::Common)), (std::vector<int>{1001, 1002, 1006}));
  EXPECT_EQ(idsOf(managers->getRows(eGrade::Uncommon)), (std::vector<int>{1003}));
  EXPECT_EQ(idsOf(managers->getRows(eGrade::Rare)), (std::vector<int>{1004}));
  EXPECT_EQ(idsOf(managers->getRows(eGrade::Legendary)), (std::vector<int>{1005}));

  engine::LogCapture log;
  // Asked twice on purpose: both calls return an empty list, but the error is expected a single
  // time.
  EXPECT_TRUE(managers->getRows(static_cast<eGrade>(7)).empty());
  EXPECT_TRUE(managers->getRows(static_cast<eGrade>(7)).empty());
  EXPECT_EQ(log.count(LogType::Error, "Table Manager has no row of the grade 7"), 1u) << log.text();
}

TEST_F(TableLookup, LanguagesAndQuestTypesByKind) {
  const LanguageTable* languages = tables.getTable<LanguageTable>(eTable::Language);
  ASSERT_NE(languages->getRow(eLanguage::En), nullptr);
  EXPECT_EQ(languages->getRow(eLanguage::En)->stringIndex(), 1);
  // Jp has a row whose use flag is off. The lookup returns it all the same, so a caller that cares
  // has to check use() itself.
  EXPECT_FALSE(languages->getRow(eLanguage::Jp)->use());
  // A language without a row gives null, which is a different answer from a row that is not in
  // use.
  EXPECT_EQ(languages->getRow(eLanguage::Fr), nullptr);
  EXPECT_EQ(languages->getRow<LanguageRow>(2)->languageType(), eLanguage::En) << "lookup by id stays";

  const QuestTypeTable* questTypes = tables.getTable<QuestTypeTable>(eTable::QuestType);
  EXPECT_EQ(questTypes->getRow(eQuestType::GoldGet)->id(), 14);
  EXPECT_EQ(questTypes->getRow(eQuestType::FishingSpotBuyByType)->nameId(), 9501);
  engine::LogCapture log;
  // 40 is not the value of a quest type that has a row, so the log shows the number, and the
  // result is null.
  EXPECT_EQ(questTypes->getRow(static_cast<eQuestType>(40)), nullptr);
  EXPECT_TRUE(log.contains(LogType::Error, "Table QuestType has no row of the quest type 40")) << log.text();
}

TEST_F(TableLookup, TutorialGroupsKeepFileOrderOfTheirSteps) {
  const TutorialTable* tutorial = tables.getTable<TutorialTable>(eTable::Tutorial);
  // The group numbers come out in the order 1, 2, and the steps are collected beneath them.
  EXPECT_EQ(tutorial->rowsByGroup().keys(), (std::vector<int>{1, 2}));
  EXPECT_EQ(idsOf(tutorial->getRows(1)), (std::vector<int>{1, 101, 301}));
  // Step 201 lies between 101 and 301, which are in group 1, so the group comes from the row's
  // data and cannot be read off the id.
  EXPECT_EQ(idsOf(tutorial->getRows(2)), (std::vector<int>{201}));
  engine::LogCapture log;
  EXPECT_TRUE(tutorial->getRows(9).empty());
  EXPECT_TRUE(log.contains(LogType::Error, "Table Tutorial has no row of the group 9")) << log.text();
}

TEST_F(TableLookup, AttendanceByCalendarAndDay) {
  const AttendanceTable* attendance = tables.getTable<AttendanceTable>(eTable::Attendance);
  ASSERT_NE(attendance->getRow(1, 7), nullptr);
  EXPECT_EQ(attendance->getRow(1, 7)->nextId(), 1) << "the week is cyclic";
  EXPECT_EQ(attendance->getRow(1, 3)->id(), 3);
  // Neither a day past the end of the week nor an unknown calendar wraps round; both give null.
  // The cycle exists just in nextId, which leads from day 7 back to row 1.
  EXPECT_EQ(attendance->getRow(1, 8), nullptr);
  EXPECT_EQ(attendance->getRow(2, 1), nullptr);
}

TEST_F(TableLookup, AdUnitsByNetworkDeviceKindAndIndex) {
  const AdsIdTable* adsIds = tables.getTable<AdsIdTable>(eTable::AdsId);
  using Tamlib::eAdsDevice;
  const AdsIdRow* reward =
      adsIds->findRow(AdsUnitTypes::eCom::AdMob, eAdsDevice::Android, AdsUnitTypes::eUnit::Reward, 0);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->id(), 2) << "the first matching row wins";
  EXPECT_EQ(
      adsIds->findRow(AdsUnitTypes::eCom::AdMob, eAdsDevice::Android, AdsUnitTypes::eUnit::Interstitial, 0)->unitId(),
      "test-interstitial-android");
  // An index without a unit gives null and does not fall back to index 0, and the next check shows
  // the same for another network.
  EXPECT_EQ(adsIds->findRow(AdsUnitTypes::eCom::AdMob, eAdsDevice::Android, AdsUnitTypes::eUnit::Reward, 1), nullptr);
  EXPECT_EQ(adsIds->findRow(AdsUnitTypes::eCom::ADX, eAdsDevice::Android, AdsUnitTypes::eUnit::Reward, 0), nullptr);
  EXPECT_EQ(adsIds->getAppId(AdsUnitTypes::eCom::AdMob, eAdsDevice::IOS), "test-app-ios");
  // A missing app id is nullopt, so it cannot be confused with an id that is an empty text.
  EXPECT_EQ(adsIds->getAppId(AdsUnitTypes::eCom::AppLovin, eAdsDevice::Android), std::nullopt);
}

TEST_F(TableLookup, LevelChainsEndPerChain) {
  const FishingSpotLevelsRow* second = tables.getRow<FishingSpotLevelsRow>(eTable::FishingSpotLevels, 2);
  ASSERT_NE(second, nullptr);
  // One row carries two chains that end independently: 0 says there is no further ship step at row
  // 2, while the angler chain goes on to row 3.
  EXPECT_EQ(second->nextShipMoveId(), 0);
  EXPECT_EQ(second->nextAnglerHireId(), 3);
  EXPECT_EQ(second->nextAnglerHireLevelCost(), 400);
  EXPECT_EQ(tables.getRow<ObjectPoolRow>(eTable::ObjectPool, 1)->fullPath(), "Prefabs/Field/FloatingText");
  EXPECT_EQ(tables.getRow<ObjectPoolRow>(eTable::ObjectPool, 1)->maxCount(), -1);
}

TEST_F(TableLookup, EveryConfigIdHasARow) {
  engine::LogCapture log;
  for (const auto& entry : eConfigNames) {
    // The empty text is what a missing row answers, so a value that is not empty proves that the
    // row exists.
    EXPECT_NE(ConfigHelper::getConfigStringValue(entry.value), "") << entry.name;
  }
  EXPECT_EQ(ConfigHelper::getConfigIntValue(eConfig::DefaultFieldId), 1);
  EXPECT_EQ(ConfigHelper::getConfigFloatValue(eConfig::LimitMoveSpeed), 8.5f);
  // The value is 8.5, but reading it as an int gives 0 and not 8. A fractional value has to be
  // read with the float getter.
  EXPECT_EQ(ConfigHelper::getConfigIntValue(eConfig::LimitMoveSpeed), 0);
  // Two missing rows would also compare equal, as 0 and 0; the 120 below and the empty error log
  // rule that out.
  EXPECT_EQ(ConfigHelper::getConfigIntValue(eConfig::AdCustomerStopTime),
            ConfigHelper::getConfigIntValue(eConfig::AdCustomerIntervalTime));
  EXPECT_EQ(ConfigHelper::getConfigFloatValue(eConfig::AdCustomerStopTime), 120.0f);
  EXPECT_EQ(tables.getConfigIntValue(eConfig::VersionCheckCount), 3);
  EXPECT_EQ(log.count(LogType::Error), 0u) << log.text();
}

TEST_F(TableLookup, MissingRowsAnswerNeutralValuesAndAreLoggedOnce) {
  engine::LogCapture log;
  auto missing = static_cast<eConfig>(999);
  EXPECT_EQ(ConfigHelper::getConfigStringValue(missing), "");
  EXPECT_EQ(ConfigHelper::getConfigIntValue(missing), 0);
  EXPECT_EQ(ConfigHelper::getConfigFloatValue(missing), 0.0f);
  // Three getters asked for the same row, and they share one log line.
  EXPECT_EQ(log.count(LogType::Error, "Table Config has no row 999"), 1u) << log.text();
  EXPECT_EQ(ConfigHelper::getConfigIntValue(eConfig::DefaultDockId), 1)
      << "a Config id without a reader still has its row";

  EXPECT_EQ(tables.getRow<StallRow>(eTable::Stall, 399), nullptr);
  EXPECT_EQ(tables.getRow<StallRow>(eTable::Stall, 399), nullptr);
  EXPECT_EQ(log.count(LogType::Error, "Table Stall has no row 399"), 1u) << log.text();
  EXPECT_EQ(tables.getRow<StallRow>(eTable::Fish, 1), nullptr) << "a row of another class";

  // Returns a reference to an empty row where getRow() gives null, so fields can be read without a
  // check. An id of 0 tells the caller that the row was not found.
  const StallRow& empty = tables.getRowOrEmpty<StallRow>(eTable::Stall, 398);
  EXPECT_EQ(empty.id(), 0);
  EXPECT_EQ(empty.cost(), 0);
  EXPECT_EQ(empty.iconName(), "");
  // When the row exists, the same call returns its real data, here a cost of 30.
  EXPECT_EQ(tables.getRowOrEmpty<StallRow>(eTable::Stall, 301).cost(), 30);

  // Key 29 belongs to no table. getRow() throws for it, while getRowOrEmpty() below turns the same
  // case into an empty row and a log line that shows the table by its number.
  EXPECT_THROW(tables.getRow<StallRow>(static_cast<eTable>(29), 1), Tamlib::TableKeyNotFound);
  EXPECT_EQ(tables.getRowOrEmpty<StallRow>(static_cast<eTable>(29), 1).id(), 0) << "never throws";
  EXPECT_TRUE(log.contains(LogType::Error, "Table 29 has no row 1")) << log.text();
}

}  // namespace
