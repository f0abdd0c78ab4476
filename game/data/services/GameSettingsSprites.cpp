// The settings name their sprites; the sprites themselves come from the game's resource
// manager, which stands above the settings.
#include "game/data/services/GameResourceManager.h"
#include "game/data/settings/GameSettings.h"

std::shared_ptr<engine::Sprite> GameSettings::ManagerGradeIcon::getIcon(eGrade grade) const {
  return GameResourceManager::instance()->getSprite(spriteName(grade));
}

std::shared_ptr<engine::Sprite> GameSettings::ManagerGradeBg::getBg(eGrade grade) const {
  return GameResourceManager::instance()->getSprite(spriteName(grade));
}

std::shared_ptr<engine::Sprite> GameSettings::UpgradeContentIcon::getIcon(eUpgrade type) const {
  return GameResourceManager::instance()->getSprite(spriteName(type));
}
