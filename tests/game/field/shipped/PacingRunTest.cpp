// The economy paced on the real harbour: the shipped data and the shipped field scene, run
// headless at 1/32 s frames, with a scripted player who does what the windows let a player do
// and no more. Each simulated second the player activates what finished building, buys the next
// line (its fishing spot, then its stall and delivery) once it costs no more than a few minutes
// of income, saves for the next prestige once it is that close and buys it when the gold covers
// it, and otherwise takes the step the quick-upgrade button offers for as long as it can be paid.
// The full player also claims quest rewards, collects the decorations' hearts, buys decorations
// and their levels with a little of the income, opens the free box each session and the boxes
// hearts and gems pay for, levels managers up and puts the best of them in the slots. Income is
// what the sales bring; a break pays the offline reward.
//
// The short run (the full player's first 30 minutes) guards the early pacing in every test run.
// The full runs, active play and sessions with breaks up to the last prestige, for the full
// player and for one who spends gold alone, print the minute-by-minute table the balance is
// judged by; they take seconds in a Release build and minutes under the sanitizers, so they run
// only when asked for:
//   game_field_shipped_tests --gtest_also_run_disabled_tests --gtest_filter='PacingRun.DISABLED_*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/data/events/FieldEventArgs.h"
#include "game/data/kinds/ePay.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/RecordTables.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/GachaHelper.h"
#include "game/data/rules/QuestHelper.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/StallTable.h"
#include "game/field/decorations/Deco.h"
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
constexpr int kHeartBoxGoodsId = 2;         // the shop's single heart box
constexpr int kGemBoxGoodsId = 4;           // and single gem box
constexpr double kDecorationMinutes = 1.0;  // the full player buys a decoration costing this much income,
constexpr double kDecoLevelMinutes = 0.05;  // and levels one up for this much

// One minute of play as the table shows it.
struct Minute {
  int minute = 0;    // of active play
  double day = 0.0;  // of the clock, breaks included
  BigInteger gold = 0;
  BigInteger earned = 0;  // gold the sales brought in that minute
  int lines = 0;          // activated stalls
  int tier = 1;           // the current prestige
  int longestWait = 0;    // seconds, the longest stretch so far without an affordable step
  double stepCost = 0.0;  // the quick-upgrade pick's price at the minute's end, in minutes of income
  bool saving = false;    // for the next prestige, at the minute's end
  BigInteger hearts = 0;
  int gems = 0;
  int decorations = 0;  // activated
  int managers = 0;     // equipped
  std::string levels;   // per line: sale/catch/load counter levels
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
      m_rewardedThisMinute = 0;
      for (int s = 0; s < 60; ++s) second();
      Minute row;
      row.minute = ++m_played;
      row.day = m_clockSeconds / 86400.0;
      row.gold = gold();
      row.earned = row.gold - before + m_spentThisMinute - m_rewardedThisMinute;
      row.saving = m_savingForPrestige;
      if (const std::optional<QuickUpgradeData> pick = UpgradeHelper::getQuickUpgradableData();
          pick && row.earned > 0) {
        row.stepCost = pick->cost.get_d() / row.earned.get_d();
      }
      row.hearts = play().heart();
      row.gems = db<UserDB>().gem();
      row.decorations = activatedDecorations();
      row.managers = equippedManagers();
      row.lines = activatedStalls();
      row.tier = tier();
      row.longestWait = m_longestWait;
      row.levels = levels();
      m_income = row.earned;
      table.push_back(row);
    }
  }

  // The shop's free manager box (its ad's cool-down is shorter than a break): one card drawn
  // and kept.
  void openFreeBox() { receiveCards(kFreeBoxId); }

  // The player who, besides the gold line, claims quest rewards, collects hearts, buys and levels
  // decorations, opens the boxes hearts and gems pay for, and levels and equips managers.
  bool fullPlayer = false;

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
  int activatedDecorations() {
    int count = 0;
    for (const auto& [id, deco] : db<DecoDB>().datas()) count += deco && deco->activated ? 1 : 0;
    return count;
  }
  int equippedManagers() {
    int count = 0;
    for (const auto& [id, manager] : db<ManagerDB>().managers())
      count += manager && manager->slotLocation.contentId ? 1 : 0;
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
      text += ' ';
      text += std::to_string(stall->proudctLevel) + '/' + std::to_string(spot->shipTransportLevel) + '/' +
              std::to_string(delivery->transportLevel);
    }
    return text;
  }

  std::vector<Minute> table;
  std::vector<int> prestigeMinutes;     // of active play, per prestige bought
  std::vector<double> prestigeSavings;  // the cost of each prestige bought, in minutes of the income then

  void activePlay();
  void sessionsAndBreaks();
  void expectFifthTierAfterDays();

 private:
  void advance(double seconds) {
    advanceClock(seconds);
    m_clockSeconds += seconds;
  }

  void second() {
    for (int f = 0; f < kFramesPerSecond; ++f) step(1.0f / kFramesPerSecond);
    advance(1.0);
    activateFinishedBuilds();
    if (fullPlayer) tendHeartsGemsAndManagers();
    noteAffordable();
    if (buyNextLine() || buyPrestige() || m_saving) return;
    if (fullPlayer) decorate();
    while (std::optional<QuickUpgradeData> pick = UpgradeHelper::getQuickUpgradableData()) {
      if (!UpgradeHelper::canUpgrade(pick->upgradeType, pick->contentType, pick->contentRow->id())) break;
      const BigInteger before = gold();
      UpgradeHelper::upgrade(pick->upgradeType, pick->contentType, pick->contentRow->id());
      if (gold() == before) break;  // a step that does not exist is offered only when nothing else is
      m_spentThisMinute += before - gold();
    }
  }

  void tendHeartsGemsAndManagers() {
    claimQuest();
    collectHearts();
    openBoxes();
    levelManagers();
    equipManagers();
  }

  // The quest panel's tap once the current quest is done.
  void claimQuest() {
    LinearQuestData* line = db<LinearQuestDB>().getData(fieldId());
    if (!line || line->isEnd) return;
    const QuestData quest = QuestHelper::getCurrentQuestData();
    if (!quest.canReward) return;
    switch (quest.rewardType) {
      case eReward::Gem:
        db<UserDB>().increaseGem(static_cast<int>(quest.rewardValue.get_si()));
        break;
      case eReward::Heart:
        play().increaseHeart(quest.rewardValue);
        break;
      case eReward::Gold:
        play().increaseGold(quest.rewardValue);
        m_rewardedThisMinute += quest.rewardValue;
        break;
      default:
        break;
    }
    line->updateNextQuest();
  }

  // A tap on every heart shown over a decoration.
  void collectHearts() {
    for (const auto& [id, deco] : db<DecoDB>().datas()) {
      if (!deco || !deco->activated || !deco->isScheduleDone()) continue;
      const Deco* field = m_game->getDeco(id);
      if (UIFieldHeart* heart = field ? field->uiFieldHeart() : nullptr) heart->onClick();
    }
  }

  // The shop's heart box once no manager level-up waits for hearts, and its gem box once the
  // next gem decoration is bought or out of reach.
  void openBoxes() {
    if (!heartsWanted()) buyBox(kHeartBoxGoodsId);
    const DecoRow* next = nextDecoration(eCostType::Gem);
    if (!next || BigInteger(db<UserDB>().gem()) < next->cost() / 2) buyBox(kGemBoxGoodsId);
  }

  void buyBox(int goodsId) {
    const auto* goods = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, goodsId);
    const auto* reward =
        goods ? GameTableManager::instance()->getRow<RewardRow>(eTable::Reward, goods->rewardId()) : nullptr;
    ASSERT_NE(reward, nullptr);
    if (goods->payType() == ePay::Heart) {
      if (!play().canDecreaseHeart(BigInteger(goods->price()))) return;
      play().decreaseHeart(BigInteger(goods->price()));
    } else {
      if (!db<UserDB>().canDecreaseGem(goods->price())) return;
      db<UserDB>().decreaseGem(goods->price());
    }
    receiveCards(reward->managerboxId());
  }

  // What opening a box does: each card drawn is a new manager or one more card of one held.
  void receiveCards(int boxId) {
    for (int id : GachaHelper::applyGachaManagerBox(boxId, 1)) {
      ManagerData* held = nullptr;
      if (db<ManagerDB>().tryGetManager(id, held)) {
        held->increaseAmount(1);
      } else {
        db<ManagerDB>().addManager(id, 1);
      }
    }
  }

  const ManagerAbilityRow* abilityOf(const ManagerData& manager) {
    return GameTableManager::instance()->getRow<ManagerAbilityRow>(eTable::ManagerAbility, manager.managerAbilityId);
  }

  // A manager has the cards for its next level but not the hearts.
  bool heartsWanted() {
    for (const auto& [id, manager] : db<ManagerDB>().managers()) {
      const ManagerAbilityRow* row = manager ? abilityOf(*manager) : nullptr;
      if (row && row->nextId() != 0 && manager->amount() >= row->needCardCount() &&
          play().heart() < row->needHeartCount()) {
        return true;
      }
    }
    return false;
  }

  // The manager info window's level-up, for every manager that has the cards and the hearts.
  void levelManagers() {
    for (const auto& [id, manager] : db<ManagerDB>().managers()) {
      for (const ManagerAbilityRow* row = manager ? abilityOf(*manager) : nullptr;
           row && row->nextId() != 0 && manager->amount() >= row->needCardCount() &&
           play().canDecreaseHeart(row->needHeartCount());
           row = abilityOf(*manager)) {
        manager->decreaseAmount(row->needCardCount());
        play().decreaseHeart(row->needHeartCount());
        manager->managerAbilityId = row->nextId();
        FieldEvents::raise<RefreshAllContentStatusEventArgs>(eFieldEvent::RefreshAllContentStatus);
      }
    }
  }

  // The next decoration of the decoration window not yet bought, among those priced in `currency`.
  const DecoRow* nextDecoration(eCostType currency) {
    for (const auto& [id, entry] : GameTableManager::instance()->getTable<DecoTable>(eTable::Deco)->rows()) {
      const auto* row = static_cast<const DecoRow*>(entry.get());
      if (row->costType() == currency && !db<DecoDB>().get(id)) return row;
    }
    return nullptr;
  }

  // The decoration window's purchases: the next gold decoration once it costs no more than a
  // little income, the next gem decoration once the gems cover it, and every level-up that costs
  // a fraction of a minute's income.
  void decorate() {
    if (const DecoRow* row = nextDecoration(eCostType::Gold);
        row && row->cost() <= BigInteger(m_income * static_cast<long>(kDecorationMinutes * 60)) / 60 &&
        play().canDecreaseGold(row->cost())) {
      pay(row->cost());
      buildDecoration(row->id());
    }
    if (const DecoRow* row = nextDecoration(eCostType::Gem);
        row && db<UserDB>().canDecreaseGem(static_cast<int>(row->cost().get_si()))) {
      db<UserDB>().decreaseGem(static_cast<int>(row->cost().get_si()));
      buildDecoration(row->id());
    }
    for (const auto& [id, deco] : db<DecoDB>().datas()) {
      const auto* level =
          deco ? GameTableManager::instance()->getRow<DecoLevelsRow>(eTable::DecoLevels, deco->levelId) : nullptr;
      if (!level || level->nextId() <= 0 ||
          level->nextLevelCost() > BigInteger(m_income * static_cast<long>(kDecoLevelMinutes * 60)) / 60 ||
          !UpgradeHelper::canUpgrade(eUpgrade::DecoAmount, eFieldContent::Deco, id)) {
        continue;
      }
      const BigInteger before = gold();
      UpgradeHelper::upgrade(eUpgrade::DecoAmount, eFieldContent::Deco, id);
      m_spentThisMinute += before - gold();
    }
  }

  void buildDecoration(int id) {
    db<DecoDB>().add(id);
    db<DecoDB>().get(id)->startBuildSchedule();
    if (Deco* field = m_game->getDeco(id)) field->startbuild(false);
  }

  // What the manager select window does for each slot of an activated content: an empty slot
  // gets the best free manager of its kind, and a better free one takes the place of the one there.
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

  // A manager's worth for the pick: its grade first, then its level.
  int rank(int managerId) {
    const ManagerRow* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, managerId);
    const ManagerData* manager = db<ManagerDB>().getManager(managerId);
    const ManagerAbilityRow* ability = manager ? abilityOf(*manager) : nullptr;
    return row && ability ? static_cast<int>(row->grade()) * 100 + ability->level() : 0;
  }

  void equipSlot(const SlotLocationData& location, eManager kind) {
    ManagerSlotData* slot = DBHelper::getManagerSlot(location);
    if (!slot) return;
    int best = 0;
    for (const auto& [id, manager] : db<ManagerDB>().managers()) {
      const ManagerRow* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, id);
      if (!manager || !row || row->managerType() != kind || manager->slotLocation.contentId != 0) continue;
      if (best == 0 || rank(id) > rank(best)) best = id;
    }
    const int held = slot->isEquipped() ? slot->managerId() : 0;
    if (best == 0 || (held && rank(best) <= rank(held))) return;
    if (ManagerData* old = held ? db<ManagerDB>().getManager(held) : nullptr) old->slotLocation = SlotLocationData{};
    slot->equip(location.fieldId, best);
    db<ManagerDB>().getManager(best)->slotLocation = location;
    FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, location.contentType,
                                                      location.contentId);
    FieldEvents::raise<SetActiveManagerModelEventArgs>(eFieldEvent::SetActiveManagerModel, location.contentType,
                                                       location.contentId, best, true);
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
    for (const auto& [id, deco] : db<DecoDB>().datas()) {
      if (deco && !deco->activated && deco->isScheduleDone()) m_game->activateDeco(id, false);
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
    m_savingForPrestige = next && affordableSoon(next->cost(), kSaveForPrestigeMinutes);
    if (!m_savingForPrestige) return false;
    m_saving = true;
    if (!play().canDecreaseGold(next->cost())) return false;
    prestigeSavings.push_back(m_income > 0 ? next->cost().get_d() / m_income.get_d() : 0.0);
    db<PrestigeDB>().add(next->id());
    pay(next->cost());
    play().curPrestigeId = next->id();
    if (LinearQuestData* line = db<LinearQuestDB>().getData(fieldId())) line->updateNextQuest(next->id());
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
  BigInteger m_rewardedThisMinute = 0;  // quest gold, not counted as income
  bool m_saving = false;
  bool m_savingForPrestige = false;
  int m_sinceAffordable = 0;
  int m_longestWait = 0;
};

std::string scientific(const BigInteger& value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value.get_d());
  return text;
}

// The income's growth per minute over the rows [from, to) of the table, as a natural logarithm.
double growth(const std::vector<Minute>& table, std::size_t from, std::size_t to) {
  if (to <= from + 1 || table[from].earned <= 0 || table[to - 1].earned <= 0) return 0.0;
  return std::log(table[to - 1].earned.get_d() / table[from].earned.get_d()) / static_cast<double>(to - 1 - from);
}

void print(const std::vector<Minute>& table, int every) {
  std::printf("%7s %6s %10s %12s %5s %4s %8s %8s %8s %5s %5s %6s  %s\n", "minute", "day", "gold", "income/min", "lines",
              "tier", "wait(s)", "step", "hearts", "gems", "decos", "mgrs", "sale/catch/load levels");
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Minute& row = table[i];
    if (row.minute % every != 0 && row.minute != 1) continue;
    char step[16] = "-";
    if (row.stepCost > 0) std::snprintf(step, sizeof step, "%.2f", row.stepCost);
    std::printf("%7d %6.2f %10s %12s %5d %4d %8d %8s %8s %5d %5d %6d %s\n", row.minute, row.day,
                scientific(row.gold).c_str(), scientific(row.earned).c_str(), row.lines, row.tier, row.longestWait,
                step, scientific(row.hearts).c_str(), row.gems, row.decorations, row.managers, row.levels.c_str());
  }
}

void printPrestiges(const std::vector<int>& minutes, const std::vector<double>& savings) {
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    std::printf("prestige %zu at minute %d of play, its cost %.1f minutes of the income then\n", i + 2, minutes[i],
                i < savings.size() ? savings[i] : 0.0);
  }
}

// The early pacing: the first stall within the first minute, each new line 5 to 15 minutes
// after the one before, never more than 5 minutes without an affordable step, and income that
// grows.
TEST_F(PacingRun, TheFirstHalfHourPacesTheEarlyLines) {
  fullPlayer = true;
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
// 45-90 minutes, each later one taking longer than the one before and costing several minutes
// of the income then, and within each tier purchases that pay back ever slower.
void PacingRun::activePlay() {
  while (table.size() < 16 * 60 && tier() < 5) playMinutes(5);
  print(table, 5);
  printPrestiges(prestigeMinutes, prestigeSavings);
  ASSERT_EQ(prestigeMinutes.size(), 4u);
  EXPECT_GE(prestigeMinutes[0], 45);
  EXPECT_LE(prestigeMinutes[0], 90);
  for (std::size_t i = 1; i < prestigeMinutes.size(); ++i) {
    const int before = prestigeMinutes[i - 1] - (i > 1 ? prestigeMinutes[i - 2] : 0);
    EXPECT_GT(prestigeMinutes[i] - prestigeMinutes[i - 1], before)
        << "tier " << i + 1 << " is no longer than tier " << i;
  }
  for (std::size_t i = 0; i < prestigeSavings.size(); ++i) {
    EXPECT_GE(prestigeSavings[i], 5.0) << "prestige " << i + 2 << " costs too little of the income then";
  }
  // Within a tier, before the saving for the next one, income grows slower in the second half
  // than in the first: with all income spent on upgrades, a growth of g a minute means they pay
  // back in about 1 / ln(g) minutes. The quick-upgrade step's price in minutes of income is
  // printed beside it.
  for (int t = 1; t < 5; ++t) {
    std::size_t from = 0;
    while (from < table.size() && table[from].tier != t) ++from;
    from += t > 1 ? 2 : 0;  // the minute of the prestige still sold at the old tier's prices
    std::size_t to = from;
    while (to < table.size() && table[to].tier == t && !table[to].saving) ++to;
    ASSERT_GE(to - from, 8u) << "tier " << t;
    const std::size_t half = from + (to - from) / 2;
    const double early = growth(table, from, half + 1);
    const double late = growth(table, half, to);
    auto meanStep = [&](std::size_t a, std::size_t b) {
      double sum = 0.0;
      for (std::size_t i = a; i < b; ++i) sum += table[i].stepCost;
      return sum / static_cast<double>(b - a);
    };
    const std::size_t tenth = std::max<std::size_t>(1, (to - from) / 10);
    const double stepEarly = meanStep(from + tenth, from + 2 * tenth);
    const double stepLate = meanStep(to - tenth, to);
    std::printf(
        "tier %d (minutes %d-%d): income x%.2f a minute in the first half, x%.2f in the second; a step costs "
        "%.2f min of income early, %.2f late\n",
        t, table[from].minute, table[to - 1].minute, std::exp(early), std::exp(late), stepEarly, stepLate);
    EXPECT_LT(late, early) << "tier " << t << ": growth does not slow within the run";
  }
}

TEST_F(PacingRun, DISABLED_ActivePlayUpToTheLastPrestige) { activePlay(); }

TEST_F(PacingRun, DISABLED_ActivePlayOfTheFullPlayer) {
  fullPlayer = true;
  activePlay();
}

// The whole game: sessions of half an hour with breaks of 8 hours between them, until the last
// prestige or 60 sessions (about three weeks). Prints the table and the prestige times.
void PacingRun::sessionsAndBreaks() {
  constexpr int kSessionMinutes = 30;
  constexpr double kBreakHours = 8.0;
  for (int session = 0; session < 60 && tier() < 5; ++session) {
    if (fullPlayer) openFreeBox();
    playMinutes(kSessionMinutes);
    const BigInteger income = table.back().earned;
    const BigInteger reward = takeBreak(kBreakHours);
    const std::string minutes = scientific(income > 0 ? BigInteger(reward / income) : BigInteger(0));
    std::printf("after minute %d (tier %d, %d lines): offline reward %s = %s minutes of the last minute's income\n",
                table.back().minute, tier(), table.back().lines, scientific(reward).c_str(), minutes.c_str());
    std::fflush(stdout);
  }
  print(table, 5);
  printPrestiges(prestigeMinutes, prestigeSavings);
}

// The fifth tier after days of play and breaks, not hours.
void PacingRun::expectFifthTierAfterDays() {
  ASSERT_EQ(tier(), 5);
  const auto fifth = std::find_if(table.begin(), table.end(), [](const Minute& row) { return row.tier == 5; });
  std::printf("the fifth tier on day %.2f\n", fifth->day);
  EXPECT_GE(fifth->day, 2.0);
}

TEST_F(PacingRun, DISABLED_SessionsAndBreaksUpToTheLastPrestige) {
  sessionsAndBreaks();
  expectFifthTierAfterDays();
}

// The same for the full player, who also opens the free manager box at the start of every
// session, to compare with the run above.
TEST_F(PacingRun, DISABLED_SessionsAndBreaksWithTheFullPlayer) {
  fullPlayer = true;
  sessionsAndBreaks();
  expectFifthTierAfterDays();
  std::printf("managers %zu, equipped %d, decorations %d\n", db<ManagerDB>().managers().size(), equippedManagers(),
              activatedDecorations());
}

}  // namespace
