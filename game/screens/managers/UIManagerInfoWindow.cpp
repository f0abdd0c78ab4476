/*
 * Shows one manager and spends cards and hearts to raise its ability level. initialize stores the
 * manager's id and the preview flag and writes the texts that do not depend on the level.
 * setManager then draws the card and the ability lines, and refresh decides between the level-up
 * button and the shop. onClickUpgrade changes the player's records, tells the rest of the game
 * through events, and runs setManager and refresh again to show the new level.
 */
#include "game/screens/managers/UIManagerInfoWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/Format.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/CorePlayData.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/services/AnalyticsEvent.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/field/root/FieldEvents.h"
#include "game/screens/managers/UIAbilityLayoutGroup.h"
#include "game/screens/managers/UIManagerInfoWindowCreateData.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/shop/UIShopWindowCreateData.h"

namespace {

const ManagerAbilityRow* abilityRow(int id) {
  return GameTableManager::instance()->getRow<ManagerAbilityRow>(eTable::ManagerAbility, id);
}

// The ability level a manager shows: its own when held, its first otherwise.
int shownAbilityId(int managerId, const ManagerRow& row) {
  const ManagerData* owned = DBHelper::get<ManagerDB>()->getManager(managerId);
  return owned ? owned->managerAbilityId : row.abilityId();
}

// Whether the held manager can move on: a next level, the cards and the hearts.
bool canLevelUp(const ManagerData& manager, const ManagerAbilityRow& row) {
  const CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData();
  // The limits are inclusive: with a need of 10 cards, 10 held are enough and 9 are not. The play
  // record is tested before its hearts are read, so a true result also guarantees that it exists.
  return row.nextId() != 0 && manager.amount() >= row.needCardCount() && play &&
         play->heart() >= row.needHeartCount();
}

// The analytics parameter of a level worth logging; empty for the others.
std::string_view levelParameter(int level) {
  using Levels = AnalyticsEvent::ManagerCardLevelEvent;
  switch (level) {
    case 2:
      return Levels::CardLevel_2_Param::CardLevel_2;
    case 10:
      return Levels::CardLevel_10_Param::CardLevel_10;
    case 20:
      return Levels::CardLevel_20_Param::CardLevel_20;
    case 30:
      return Levels::CardLevel_30_Param::CardLevel_30;
    default:
      // onClickUpgrade takes the empty view as a sign not to log, so reaching level 3, for
      // example, sends nothing.
      return {};
  }
}

}  // namespace

// The parts are held as Refs, and the methods below test each one before use, so a template may
// leave one out.
void UIManagerInfoWindow::setInfoLayout(const Layout& layout) {
  m_textName = layout.name;
  m_textType = layout.type;
  m_textGrade = layout.grade;
  m_btnUpgrade = layout.upgrade;
  m_objGoToShop = layout.goToShop;
  m_textNeedCardCount = layout.needCardCount;
  m_textNeedHeartCount = layout.needHeartCount;
  m_item = layout.item;
  m_abilityLayoutGroup = layout.abilityLayoutGroup;
}

void UIManagerInfoWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // With create data of another type the id and the flag keep their values; on a new window that
  // is id 0, for which setManager hides the card.
  if (const auto* info = dynamic_cast<const UIManagerInfoWindowCreateData*>(&createData)) {
    m_managerId = info->managerId;
    m_hideUpgradeButton = info->hideUpgradeButton;
  }
  // These texts come from the Manager row alone, which a level-up does not change, so they are
  // written here once and not in refresh.
  if (const auto* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, m_managerId)) {
    const GameSettings* settings = GameSettings::instance();
    if (engine::Text* name = m_textName.get()) name->setText(StringHelper::get(row->nameId()));
    if (engine::Text* grade = m_textGrade.get()) {
      grade->setText(StringHelper::get(row->grade()));
      grade->setColor(settings->managerGradeTextColor().getColor(row->grade()));
    }
    if (engine::Text* type = m_textType.get()) {
      type->setText(StringHelper::get(row->typeNameId()));
      type->setColor(settings->managerTypeTextColor().getColor(row->managerType()));
    }
  }
  setManager(m_managerId);
  refresh();
}

void UIManagerInfoWindow::setManager(int managerId) {
  UIAbilityLayoutGroup* abilities = m_abilityLayoutGroup.get();
  UIManagerLayoutGroupItem* item = m_item.get();
  const ManagerRow* row =
      managerId > 0 ? GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, managerId) : nullptr;
  // An id of 0 or less, or one without a row, empties the ability lines and hides the card, so
  // nothing of a former manager stays visible.
  if (!row) {
    if (abilities) abilities->clear();
    if (item) item->gameObject()->setActive(false);
    return;
  }
  if (abilities) {
    // The arguments can live on the stack because the list reads them only during initialize and
    // makes its own data for the lines.
    UIAbilityLayoutGroupCreateData lines;
    lines.itemType = UIAbilityLayoutGroupItem::eItemType::Catalog;
    lines.abilityId = shownAbilityId(managerId, *row);
    abilities->initialize(&lines);
  }
  if (item) {
    UIManagerLayoutGroupItemCreateData card;
    card.managerId = managerId;
    card.itemType = UIManagerLayoutGroupItem::eItemType::None;
    card.isPoolObject = false;  // the window's own card, not a list's
    item->initialize(&card);
    // Undoes the hiding done above for an earlier id without a row.
    item->gameObject()->setActive(true);
  }
}

void UIManagerInfoWindow::refresh() {
  engine::Button* upgrade = m_btnUpgrade.get();
  // Both parts are hidden first, so each way out of this method shows at most one: neither for a
  // preview, the shop when the manager is not held or its ability row is missing, the level-up
  // button otherwise.
  if (upgrade) upgrade->gameObject()->setActive(false);
  if (engine::GameObject* shop = m_objGoToShop.get()) shop->setActive(false);
  if (m_hideUpgradeButton) return;
  const ManagerData* owned = DBHelper::get<ManagerDB>()->getManager(m_managerId);
  const ManagerAbilityRow* row = owned ? abilityRow(owned->managerAbilityId) : nullptr;
  if (!row) {
    if (engine::GameObject* shop = m_objGoToShop.get()) shop->setActive(true);
    return;
  }
  if (engine::Text* cards = m_textNeedCardCount.get()) {
    // Cards are shown as held against needed, for example 3 and 10, while the hearts below show
    // only the cost.
    cards->setText(StringHelper::get(eString::Progress, owned->amount(), row->needCardCount()));
  }
  if (engine::Text* hearts = m_textNeedHeartCount.get()) hearts->setText(BigIntHelper::valueToUnit(row->needHeartCount()));
  if (upgrade) {
    upgrade->gameObject()->setActive(true);
    // At the last level, or short of cards or hearts, the button stays visible with its costs but
    // cannot be pressed.
    upgrade->setInteractable(canLevelUp(*owned, *row));
  }
}

void UIManagerInfoWindow::onClickUpgrade() {
  ManagerData* manager = DBHelper::get<ManagerDB>()->getManager(m_managerId);
  const ManagerAbilityRow* row = manager ? abilityRow(manager->managerAbilityId) : nullptr;
  // The conditions are tested again at the click, since the records may have changed after the
  // last refresh. Passing them also makes the play pointer below usable without a test of its own.
  if (!row || !canLevelUp(*manager, *row)) return;
  CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData();
  // Both costs come from the row of the level being left; the manager moves on only after they are
  // taken.
  manager->decreaseAmount(row->needCardCount());
  play->decreaseHeart(row->needHeartCount());
  const int nextId = row->nextId();
  manager->managerAbilityId = nextId;

  // The events follow the changes to the records, so handlers that read them find the new level
  // and the reduced cards and hearts.
  FieldEvents::raise<RefreshManagerCardEventArgs>(eUIEvent::RefreshManagerCard, m_managerId);
  FieldEvents::raise<RefreshAllContentStatusEventArgs>(eFieldEvent::RefreshAllContentStatus);
  FieldEvents::raise<RefreshManagerSlotPanelArgs>(eUIEvent::RefreshSlotPanel);
  FieldEvents::raise<SelectManagerCardEventArgs>(eUIEvent::SelectManagerCard, m_managerId);

  // Drawn again from the updated record: the lines show the level just reached, and refresh
  // compares what is left with that level's own costs.
  setManager(m_managerId);
  refresh();
  // The level reached is the one logged, not the one left: going from 9 to 10 logs 10. A missing
  // row gives an empty parameter and no log.
  const ManagerAbilityRow* reached = abilityRow(nextId);
  const std::string_view parameter = reached ? levelParameter(reached->level()) : std::string_view();
  if (!parameter.empty()) {
    AnalyticsHelper::logEvent(AnalyticsEvent::ManagerCardLevelEvent::ManagerCardLevel, parameter,
                              engine::format(AnalyticsEvent::ManagerCardLevelEvent::CardLevel_2_Param::Value::Manager_Id_,
                                             m_managerId));
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnUpgrade);
}

void UIManagerInfoWindow::onOpenShopWindow() {
  UIShopWindowCreateData data;
  WindowHelper::openShopWindow(data);
}
