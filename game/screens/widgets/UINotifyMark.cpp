/*
 * Shows or hides a mark by testing the player's records against the rule for its kind. awake
 * registers for the refresh event, start makes the first check, and later events lead to the same
 * apply switch, which picks one rule method. Each rule method here works out a single yes or no
 * from the records and tables and passes it to setShown. A missing record counts as no, so the
 * mark hides. Dock and fishing spot marks get their rules from subclasses that override those
 * methods.
 */
#include "game/screens/widgets/UINotifyMark.h"

#include "engine/objects/GameObject.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/kinds/eCostType.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/QuestHelper.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/PrestigeTable.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// A step the gold covers and that exists: a content at its last level has none, whatever
// its next-level cost column says.
bool upgradable(eUpgrade kind, eFieldContent contentType, int contentId) {
  // Both tests are needed, since canUpgrade alone could pass on the cost column of a content at
  // its last level.
  return UpgradeHelper::canUpgrade(kind, contentType, contentId) &&
         !UpgradeHelper::isMaxLevel(kind, contentType, contentId);
}

const CorePlayData* playData() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? play->getPlayData() : nullptr;
}

// A decoration counts when it is owned, activated and either has a level-up to pay short of
// its last level or hearts ready; or when it is not owned and can be bought.
bool decoQualifies(const DecoRow& row, const DecoDB* decos, const CorePlayData& play, const UserDB* user) {
  // Ownership decides first: an owned decoration returns inside this block and is not priced as a
  // new purchase.
  if (const DecoData* owned = decos ? decos->get(row.id()) : nullptr) {
    if (!owned->activated) return false;
    return upgradable(eUpgrade::DecoAmount, eFieldContent::Deco, row.id()) || owned->isScheduleDone();
  }
  switch (row.costType()) {
    case eCostType::Gold:
      return play.canDecreaseGold(row.cost());
    case eCostType::Gem:
      // The cost is a big number, so it must fit an int before it is converted; one that does not
      // fit counts as not affordable.
      return user && row.cost().fits_sint_p() && user->canDecreaseGem(static_cast<int>(row.cost().get_si()));
    default:
      return false;
  }
}

}  // namespace

// Registration lasts from awake to onDestroy rather than following enable and disable, because
// setShown switches off this very object and a hidden mark must still hear the event that shows it
// again.
void UINotifyMark::awake() {
  Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshNotifyMark,
                                            Listener(this, &UINotifyMark::onRefreshNotifyMarkEvent));
}

void UINotifyMark::start() { apply(m_eventType); }

void UINotifyMark::onDestroy() {
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshNotifyMark,
                                               Listener(this, &UINotifyMark::onRefreshNotifyMarkEvent));
}

void UINotifyMark::onRefreshNotifyMarkEvent(Tamlib::Events::BaseEventArgs* args) {
  auto* notify = dynamic_cast<UINotifyMarkEventArgs*>(args);
  // An event with other arguments carries no notify type, so it is ignored.
  if (!notify) return;
  // The mark applies its own kind in both cases; All only widens who reacts.
  if (notify->notifyType() == eUINotifyMarkEvent::All || notify->notifyType() == m_eventType) apply(m_eventType);
}

void UINotifyMark::apply(eUINotifyMarkEvent notifyType) {
  switch (notifyType) {
    case eUINotifyMarkEvent::LinearQuest:
      applyLinearQuest();
      break;
    case eUINotifyMarkEvent::Shop:
      applyShop();
      break;
    case eUINotifyMarkEvent::Prestige:
      applyPrestige();
      break;
    case eUINotifyMarkEvent::Manager:
      applyManager();
      break;
    case eUINotifyMarkEvent::Deco:
      applyDeco();
      break;
    case eUINotifyMarkEvent::Stall:
      applyStall();
      break;
    case eUINotifyMarkEvent::FishingSpot:
      applyFishingSpot();
      break;
    case eUINotifyMarkEvent::Dock:
      applyDock();
      break;
    case eUINotifyMarkEvent::Booster:
      applyBooster();
      break;
    // A kind without a rule leaves the mark as it is.
    default:
      break;
  }
}

// Stops at the first kind that passes; an empty list gives false.
bool UINotifyMark::anyUpgradable(eFieldContent contentType, int contentId, std::initializer_list<eUpgrade> kinds) {
  for (eUpgrade kind : kinds) {
    if (upgradable(kind, contentType, contentId)) return true;
  }
  return false;
}

void UINotifyMark::setShown(bool shown) {
  // Compares first, so a repeated refresh with the same result does not toggle the object.
  if (gameObject()->activeSelf() != shown) gameObject()->setActive(shown);
}

void UINotifyMark::applyLinearQuest() { setShown(QuestHelper::getCurrentQuestData().canReward); }

void UINotifyMark::applyShop() {
  const AdsTimerDB* timers = DBHelper::get<AdsTimerDB>();
  // The timer record is keyed by the ad kind's number. Without an entry for the free box, the mark
  // hides.
  const AdsTimerData* freeBox = timers ? timers->get(static_cast<int>(eAdsSystem::FreeManagerBox)) : nullptr;
  setShown(freeBox && freeBox->isScheduleDone());
}

void UINotifyMark::applyPrestige() {
  const CorePlayData* play = playData();
  GameTableManager& tables = *GameTableManager::instance();
  const PrestigeRow* current = play ? tables.getRow<PrestigeRow>(eTable::Prestige, play->curPrestigeId) : nullptr;
  const PrestigeRow* next =
      current && current->nextId() > 0 ? tables.getRow<PrestigeRow>(eTable::Prestige, current->nextId()) : nullptr;
  // next can only be set when play is, so play needs no test of its own here.
  setShown(next && play->canDecreaseGold(next->cost()));
}

void UINotifyMark::applyManager() {
  const ManagerDB* managers = DBHelper::get<ManagerDB>();
  const CorePlayData* play = playData();
  bool shown = false;
  if (managers && play) {
    for (const auto& [id, manager] : managers->managers()) {
      // Managers at their top level are passed over before the costs are looked up.
      if (!manager || manager->isMaxLevel()) continue;
      const auto* ability =
          GameTableManager::instance()->getRow<ManagerAbilityRow>(eTable::ManagerAbility, manager->managerAbilityId);
      // Cards and hearts must both suffice. With 10 cards needed, a manager holding 10 passes this
      // half and one holding 9 does not.
      if (ability && manager->amount() >= ability->needCardCount() &&
          play->canDecreaseHeart(ability->needHeartCount())) {
        shown = true;
        break;
      }
    }
  }
  setShown(shown);
}

void UINotifyMark::applyDeco() {
  const CorePlayData* play = playData();
  const auto* table = GameTableManager::instance()->getTable<DecoTable>(eTable::Deco);
  bool shown = false;
  if (play && table) {
    // Either record may be null: without decos each row is judged as not owned, and without user a
    // gem price does not qualify.
    const DecoDB* decos = DBHelper::get<DecoDB>();
    const UserDB* user = DBHelper::get<UserDB>();
    for (const auto& [id, row] : table->rows()) {
      if (row && decoQualifies(static_cast<const DecoRow&>(*row), decos, *play, user)) {
        shown = true;
        break;
      }
    }
  }
  setShown(shown);
}

// One finished booster is enough, even while another runs. UIBoosterButton is stricter and shakes
// only when none is running.
void UINotifyMark::applyBooster() {
  const BoosterDB* boosters = DBHelper::get<BoosterDB>();
  bool shown = false;
  if (boosters) {
    for (const auto& [id, booster] : boosters->datas()) {
      if (booster && booster->isScheduleDone()) {
        shown = true;
        break;
      }
    }
  }
  // An empty or missing record ends here with false.
  setShown(shown);
}
