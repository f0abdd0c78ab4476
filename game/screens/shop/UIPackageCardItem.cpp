/*
 * Fills a package picture from a manager's table row, taking the icon from the resource manager
 * and the grade icon from the settings.
 */
#include "game/screens/shop/UIPackageCardItem.h"

#include "engine/base/FailIf.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"

void UIPackageCardItem::setManager(int managerId) {
  const auto* manager = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, managerId);
  // The row is dereferenced below, so a missing one has to end the method here.
  HARBOUR_FAIL_IF(!manager, , "Manager row {0} is missing", managerId);
  // Either image may be absent from the template; the other is still set.
  if (engine::Image* icon = imgIcon()) icon->setSprite(GameResourceManager::instance()->getSprite(manager->iconName()));
  if (engine::Image* grade = m_imgGrade.get()) grade->setSprite(GameSettings::instance()->managerGradeIcon().getIcon(manager->grade()));
}
