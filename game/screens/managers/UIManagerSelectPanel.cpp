/*
 * Shows one manager as a card with its ability lines, or an empty mark in their place. The panel
 * keeps the id and its parts, and the work is done by a free function that takes the parts as
 * arguments and skips those that are null.
 */
#include "game/screens/managers/UIManagerSelectPanel.h"

#include "game/data/records/DBHelper.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"
#include "game/screens/managers/UIAbilityLayoutGroup.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"

void showSlotManager(int managerId, engine::GameObject* empty, UIManagerLayoutGroupItem* item,
                     UIAbilityLayoutGroup* abilities) {
  // An id of 0 or less is not looked up, and an id without a table row ends the same way, as
  // nothing chosen.
  const ManagerRow* row =
      managerId > 0 ? GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, managerId) : nullptr;
  if (!row) {
    if (abilities) abilities->clear();
    if (empty) empty->setActive(true);
    if (item) item->gameObject()->setActive(false);
    return;
  }
  if (item) {
    UIManagerLayoutGroupItemCreateData card;
    card.managerId = managerId;
    card.itemType = UIManagerLayoutGroupItem::eItemType::Catalog;
    card.isPoolObject = false;  // the panel's own card, not a list's
    item->initialize(&card);
  }
  if (abilities) {
    const ManagerData* owned = DBHelper::get<ManagerDB>()->getManager(managerId);
    UIAbilityLayoutGroupCreateData lines;
    lines.itemType = UIAbilityLayoutGroupItem::eItemType::Select;
    // The held record follows the manager's level, while the table row names only the ability it
    // starts with.
    lines.abilityId = owned ? owned->managerAbilityId : row->abilityId();
    abilities->initialize(&lines);
  }
  // The switch comes last, so the card appears only when it already shows the new manager.
  if (empty) empty->setActive(false);
  if (item) item->gameObject()->setActive(true);
}

void UIManagerSelectPanel::setSelectLayout(const Layout& layout) {
  m_objEmpty = layout.empty;
  m_managerLayoutGroupItem = layout.item;
  m_abilityLayoutGroup = layout.abilityLayoutGroup;
}

void UIManagerSelectPanel::setManager(int managerId) {
  // The id is kept even when it has no row; the select window reads it back as the current
  // selection.
  m_managerId = managerId;
  showSlotManager(managerId, m_objEmpty.get(), m_managerLayoutGroupItem.get(), m_abilityLayoutGroup.get());
}
