// The economy paced on the real harbour: the shipped data and the shipped field scene, run
// headless at 1/32 s frames, with a scripted player who does what the windows let a player do
// and no more. Each simulated second the player activates what finished building, buys the next
// line (its fishing spot, then its stall and delivery) once it costs no more than a few minutes
// of income, saves for the next prestige once it is that close and buys it when the gold covers
// it, and otherwise takes the step the quick-upgrade button offers for as long as it can be paid.
// Gold comes from the sales alone; a break pays the offline reward.
//
// The short run (the first 30 minutes of play) guards the early pacing in every test run. The
// full run, with sessions and breaks up to the last prestige, prints the minute-by-minute
// table the balance is judged by; it takes minutes, so it runs only when asked for:
//   game_field_shipped_tests --gtest_also_run_disabled_tests --gtest_filter='PacingRun.DISABLED_*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/data/records/DBHelper.h"
#include "game/data/records/RecordTables.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/rules/GachaHelper.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/StallTable.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;

const bool kShippedData = (FieldTest::useShippedData(), true);

constexpr int kFramesPerSecond = 32;
constexpr double kSaveForBuildMinutes = 3.0;      // the player saves for a new line this close,
constexpr double kSaveForPrestigeMinutes = 15.0;  // and for the next prestige this close
constexpr int kFreeBoxId = 1;

// One minute of play as the table shows it.
struct Minute {
  int minute = 0;       // of active play
  double day = 0.0;     // of the clock, breaks included
  BigInteger gold = 0;
  BigInteger earned = 0;  // gold the sales brought in that minute
  int lines = 0;          // activated stalls
  int tier = 1;           // the current prestige
  int longestWait = 0;    // seconds, the longest stretch so far without an affordable step
  std::string levels;     // per line: sale/catch/load counter levels
};

class PacingRun : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    completeFirstTutorial();
    m_game = &startHarbour();
    const DockRow* dock = GameTableManager::instance()->getRow<DockRow>(eTable::Dock, 1);
    ASSERT_NE(dock, nullptr);
    for (int id = dock->startFishingSpotId(); id > 0;) {
      m_lineIds.push_back(id);
      const FishingSpotRow* row = GameTableManager::instance()->getRow<FishingSpotRow>(eTable::FishingSpot, id);
      id = row ? row->nextId() : 0;
    }
  }

  // Plays `minutes` of active play, a minute-table row at the end of each minute.
  void playMinutes(int minutes) {
    for (int m = 0; m < minutes; ++m) {
      const BigInteger before = gold();
      m_spentThisMinute = 0;
      for (int s = 0; s < 60; ++s) second();
      Minute row;
      row.minute = ++m_played;
      row.day = m_clockSeconds / 86400.0;
      row.gold = gold();
      row.earned = row.gold - before + m_spentThisMinute;
      row.lines = activatedStalls();
      row.tier = tier();
      row.longestWait = m_longestWait;
      row.levels = levels();
      m_income = row.earned;
      table.push_back(row);
    }
  }

  // The shop's free manager box (its ad's cool-down is shorter than a break): one card drawn
  // and kept, then every empty slot of an activated content gets a free manager of its kind.
  void openFreeBox() {
    for (int id : GachaHelper::applyGachaManagerBox(kFreeBoxId, 1)) db<ManagerDB>().addManager(id, 1);
  }

  bool useManagers = false;

  // The harbour closed for `hours`: its clock runs on, no frame does; on return the offline
  // reward is taken as the offline-reward window would pay it.
  BigInteger takeBreak(double hours) {
    OfflineRewardDB& offline = db<OfflineRewardDB>();
    offline.lastOfflineTime = recordClockNow();
    advance(hours * 3600.0);
    BigInteger reward = 0;
    if (offline.canReward()) reward = offline.getReward();
    play().increaseGold(reward);
    offline.lastOfflineTime.reset();
    m_sinceAffordable = 0;
    return reward;
  }

  static BigInteger gold() { return DBHelper::get<CorePlayDB>()->getPlayData()->gold(); }
  int tier() { return play().curPrestigeId; }
  int activatedStalls() {
    int count = 0;
    for (const auto& [id, stall] : db<StallDB>().datas()) count += stall && stall->activated ? 1 : 0;
    return count;
  }
  // The minute (of active play) at which the table first shows `lines` activated stalls; 0 if never.
  int minuteOfLines(int lines) const {
    for (const Minute& row : table) {
      if (row.lines >= lines) return row.minute;
    }
    return 0;
  }

  std::string levels() {
    std::string text;
    for (const auto& [id, stall] : db<StallDB>().datas()) {
      const FishingSpotData* spot = db<FishingSpotDB>().get(id);
      const StallRow* row = GameTableManager::instance()->getRow<StallRow>(eTable::Stall, id);
      const DeliveryData* delivery = row ? db<DeliveryDB>().get(row->deliveryId()) : nullptr;
      if (!stall || !spot || !delivery) continue;
      text += " " + std::to_string(stall->proudctLevel) + "/" + std::to_string(spot->shipTransportLevel) + "/" +
              std::to_string(delivery->transportLevel);
    }
    return text;
  }

  std::vector<Minute> table;
  std::vector<int> prestigeMinutes;  // of active play, per prestige bought

  void sessionsAndBreaks();

 private:
  void advance(double seconds) {
    advanceClock(seconds);
    m_clockSeconds += seconds;
  }

  void second() {
    for (int f = 0; f < kFramesPerSecond; ++f) step(1.0f / kFramesPerSecond);
    advance(1.0);
    activateFinishedBuilds();
    if (useManagers) equipManagers();
    noteAffordable();
    if (buyNextLine() || buyPrestige() || m_saving) return;
    while (std::optional<QuickUpgradeData> pick = UpgradeHelper::getQuickUpgradableData()) {
      if (!UpgradeHelper::canUpgrade(pick->upgradeType, pick->contentType, pick->contentRow->id())) break;
      const BigInteger before = gold();
      UpgradeHelper::upgrade(pick->upgradeType, pick->contentType, pick->contentRow->id());
      if (gold() == before) break;  // a step that does not exist is offered only when nothing else is
      m_spentThisMinute += before - gold();
    }
  }

  // What the manager select window does for each empty slot of an activated content.
  void equipManagers() {
    for (const auto& [id, stall] : db<StallDB>().datas()) {
      if (stall && stall->activated) equipSlot({eFieldContent::Stall, fieldId(), id}, eManager::Stall);
    }
    for (const auto& [id, delivery] : db<DeliveryDB>().datas()) {
      if (delivery && delivery->activated) equipSlot({eFieldContent::Delivery, fieldId(), id}, eManager::Delivery);
    }
    for (const auto& [id, spot] : db<FishingSpotDB>().datas()) {
      if (spot && spot->activated) equipSlot({eFieldContent::FishingSpot, fieldId(), id}, eManager::FishingSpot);
    }
  }

  int fieldId() { return db<CorePlayDB>().playFieldId; }

  void equipSlot(const SlotLocationData& location, eManager kind) {
    ManagerSlotData* slot = DBHelper::getManagerSlot(location);
    if (!slot || slot->isEquipped()) return;
    for (const auto& [id, manager] : db<ManagerDB>().managers()) {
      const ManagerRow* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, id);
      if (!manager || !row || row->managerType() != kind || manager->slotLocation.contentId != 0) continue;
      slot->equip(location.fieldId, id);
      manager->slotLocation = location;
      FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, location.contentType,
                                                        location.contentId);
      FieldEvents::raise<SetActiveManagerModelEventArgs>(eFieldEvent::SetActiveManagerModel, location.contentType,
                                                         location.contentId, id, true);
      return;
    }
  }

  // The wait the table shows: seconds in a row in which the quick-upgrade button offers no step
  // the gold covers (saving for a line or a prestige is the player's choice, not a wait).
  void noteAffordable() {
    const std::optional<QuickUpgradeData> pick = UpgradeHelper::getQuickUpgradableData();
    if (pick && UpgradeHelper::canUpgrade(pick->upgradeType, pick->contentType, pick->contentRow->id())) {
      m_sinceAffordable = 0;
      return;
    }
    m_longestWait = std::max(m_longestWait, ++m_sinceAffordable);
  }

  // What the build-complete overlay's tap does, for every finished build.
  void activateFinishedBuilds() {
    for (const auto& [id, spot] : db<FishingSpotDB>().datas()) {
      if (spot && !spot->activated && spot->isScheduleDone()) m_game->activateSpot(id, false);
    }
    for (const auto& [id, stall] : db<StallDB>().datas()) {
      if (!stall || stall->activated || !stall->isScheduleDone()) continue;
      m_game->activateStall(id, false);
      const StallRow* row = GameTableManager::instance()->getRow<StallRow>(eTable::Stall, id);
      if (row) m_game->activateDelivery(row->deliveryId());
    }
  }

  // The dock window's purchases: the next fishing spot, then the stall (with its delivery) of
  // the same line. True when something was bought.
  bool buyNextLine() {
    m_saving = false;
    for (int id : m_lineIds) {
      const bool spotBought = db<FishingSpotDB>().get(id) != nullptr;
      const bool stallBought = db<StallDB>().get(id) != nullptr;
      if (spotBought && stallBought) continue;
      const auto* spot = GameTableManager::instance()->getRow<FishingSpotRow>(eTable::FishingSpot, id);
      const auto* stall = GameTableManager::instance()->getRow<StallRow>(eTable::Stall, id);
      if (!spot || !stall) return false;
      const BigInteger cost = (spotBought ? BigInteger(0) : spot->cost()) + stall->cost();
      if (!affordableSoon(cost, kSaveForBuildMinutes)) return false;
      m_saving = true;
      CorePlayData& data = play();
      if (!spotBought) {
        if (!data.canDecreaseGold(spot->cost())) return false;
        pay(spot->cost());
        data.lastFishingSpotId = id;
        db<FishingSpotDB>().add(id);
        db<FishingSpotDB>().get(id)->startBuildSchedule();
        m_game->getFishingSpot(id)->startbuild(true);
        return true;
      }
      if (!data.canDecreaseGold(stall->cost())) return false;
      pay(stall->cost());
      data.lastStallId = id;
      data.lastDeliveryId = stall->deliveryId();
      db<StallDB>().add(id);
      db<DeliveryDB>().add(stall->deliveryId());
      db<StallDB>().get(id)->startBuildSchedule();
      m_game->getStall(id)->startbuild(true);
      m_saving = false;
      return true;
    }
    return false;
  }

  // The prestige window's purchase, once the player has saved for it.
  bool buyPrestige() {
    const auto* current = GameTableManager::instance()->getRow<PrestigeRow>(eTable::Prestige, tier());
    const auto* next = current && current->nextId() > 0
                           ? GameTableManager::instance()->getRow<PrestigeRow>(eTable::Prestige, current->nextId())
                           : nullptr;
    if (!next || !affordableSoon(next->cost(), kSaveForPrestigeMinutes)) return false;
    m_saving = true;
    if (!play().canDecreaseGold(next->cost())) return false;
    db<PrestigeDB>().add(next->id());
    pay(next->cost());
    play().curPrestigeId = next->id();
    m_game->activatePrestige(next->id());
    m_game->resetForPrestige();
    prestigeMinutes.push_back(m_played + 1);
    m_saving = false;
    return true;
  }

  // Whether the last minute's income pays `cost` within `minutes`.
  bool affordableSoon(const BigInteger& cost, double minutes) const {
    if (gold() >= cost) return true;
    return m_income > 0 && BigInteger(cost - gold()) <= BigInteger(m_income * static_cast<long>(minutes * 60)) / 60;
  }

  void pay(const BigInteger& cost) {
    play().decreaseGold(cost);
    m_spentThisMinute += cost;
  }

  CoreGame* m_game = nullptr;
  std::vector<int> m_lineIds;
  int m_played = 0;
  double m_clockSeconds = 0.0;
  BigInteger m_income = 0;
  BigInteger m_spentThisMinute = 0;
  bool m_saving = false;
  int m_sinceAffordable = 0;
  int m_longestWait = 0;
};

std::string scientific(const BigInteger& value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value.get_d());
  return text;
}

void print(const std::vector<Minute>& table, int every) {
  std::printf("%7s %6s %10s %12s %5s %4s %8s  %s\n", "minute", "day", "gold", "income/min", "lines", "tier", "wait(s)",
              "sale/catch/load levels");
  for (const Minute& row : table) {
    if (row.minute % every != 0 && row.minute != 1) continue;
    std::printf("%7d %6.2f %10s %12s %5d %4d %8d %s\n", row.minute, row.day, scientific(row.gold).c_str(),
                scientific(row.earned).c_str(), row.lines, row.tier, row.longestWait, row.levels.c_str());
  }
}

// The early pacing: the first stall within the first minute, each new line 5 to 15 minutes
// after the one before, never more than 5 minutes without an affordable step, and income that
// grows.
TEST_F(PacingRun, TheFirstHalfHourPacesTheEarlyLines) {
  playMinutes(30);
  print(table, 5);
  ASSERT_EQ(table.size(), 30u);
  EXPECT_GE(table[0].lines, 1) << "the first stall stands within the first minute";
  int before = minuteOfLines(1);
  for (int lines = 2; lines <= 3; ++lines) {
    const int at = minuteOfLines(lines);
    ASSERT_GT(at, 0) << "line " << lines << " is not built within 30 minutes";
    EXPECT_GE(at - before, 5) << "line " << lines << " comes too soon";
    EXPECT_LE(at - before, 15) << "line " << lines << " comes too late";
    before = at;
  }
  EXPECT_LE(table.back().longestWait, 5 * 60) << "a stretch without any affordable step";
  EXPECT_GT(table.back().earned, table[4].earned * 100) << "income grows";
}

// Active play without breaks until the last prestige or 16 hours: the first prestige within
// 45-90 minutes, each later one taking longer than the one before.
TEST_F(PacingRun, DISABLED_ActivePlayUpToTheLastPrestige) {
  while (table.size() < 16 * 60 && tier() < 5) playMinutes(5);
  print(table, 5);
  for (std::size_t i = 0; i < prestigeMinutes.size(); ++i) {
    std::printf("prestige %zu at minute %d of play\n", i + 2, prestigeMinutes[i]);
  }
  ASSERT_EQ(prestigeMinutes.size(), 4u);
  EXPECT_GE(prestigeMinutes[0], 45);
  EXPECT_LE(prestigeMinutes[0], 90);
  for (std::size_t i = 1; i < prestigeMinutes.size(); ++i) {
    const int before = prestigeMinutes[i - 1] - (i > 1 ? prestigeMinutes[i - 2] : 0);
    EXPECT_GT(prestigeMinutes[i] - prestigeMinutes[i - 1], before) << "tier " << i + 1 << " is no longer than tier " << i;
  }
}

// The whole game: sessions of half an hour with breaks of 8 hours between them, until the last
// prestige or 60 sessions (about three weeks). Prints the table and the prestige times.
void PacingRun::sessionsAndBreaks() {
  constexpr int kSessionMinutes = 30;
  constexpr double kBreakHours = 8.0;
  for (int session = 0; session < 60 && tier() < 5; ++session) {
    if (useManagers) openFreeBox();
    playMinutes(kSessionMinutes);
    const BigInteger income = table.back().earned;
    const BigInteger reward = takeBreak(kBreakHours);
    const std::string minutes = scientific(income > 0 ? BigInteger(reward / income) : BigInteger(0));
    std::printf("after minute %d (tier %d, %d lines): offline reward %s = %s minutes of the last minute's income\n",
                table.back().minute, tier(), table.back().lines, scientific(reward).c_str(), minutes.c_str());
    std::fflush(stdout);
  }
  print(table, 5);
  for (std::size_t i = 0; i < prestigeMinutes.size(); ++i) {
    std::printf("prestige %zu at minute %d of play\n", i + 2, prestigeMinutes[i]);
  }
}

TEST_F(PacingRun, DISABLED_SessionsAndBreaksUpToTheLastPrestige) {
  sessionsAndBreaks();
  ASSERT_EQ(tier(), 5);
  const auto fifth = std::find_if(table.begin(), table.end(), [](const Minute& row) { return row.tier == 5; });
  EXPECT_GE(fifth->day, 2.0) << "the last tier comes after days of play and breaks, not hours";
}

// The same with a free manager box opened at the start of every session and its managers
// equipped, to compare with the run above.
TEST_F(PacingRun, DISABLED_SessionsAndBreaksWithManagers) {
  useManagers = true;
  sessionsAndBreaks();
  ASSERT_EQ(tier(), 5);
  int equipped = 0;
  for (const auto& [id, manager] : db<ManagerDB>().managers()) equipped += manager && manager->slotLocation.contentId ? 1 : 0;
  std::printf("managers %zu, equipped %d\n", db<ManagerDB>().managers().size(), equipped);
}

}  // namespace
