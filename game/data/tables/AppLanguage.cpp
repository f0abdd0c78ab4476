#include "game/data/tables/AppLanguage.h"

#include "engine/assets/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/base/EnumNames.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/settings/LanguageHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LanguageTable.h"

namespace {

// A language the game can show: a defined one with a Language row.
bool isUsableLanguage(eLanguage language, const GameTableManager& tables) {
  if (!engine::enumIsDefined(language)) return false;
  return tables.getTable<LanguageTable>(eTable::Language)->getRow(language) != nullptr;
}

}  // namespace

void chooseAppLanguage(GameSettings::App& app, const GameTableManager& tables) {
  eLanguage device = LanguageHelper::getDeviceLanguage();
  app.language = isUsableLanguage(device, tables) ? device : eLanguage::En;
  if (!engine::PlayerPrefs::hasKey(languagePreferenceKey)) return;
  auto stored = static_cast<eLanguage>(engine::PlayerPrefs::getInt(languagePreferenceKey, 1));
  if (isUsableLanguage(stored, tables)) {
    app.language = stored;
    return;
  }
  // A stored value that names no language the game can show is replaced, so every later
  // start reads a good one.
  engine::PlayerPrefs::setInt(languagePreferenceKey, static_cast<int>(app.language));
  if (!engine::PlayerPrefs::save()) engine::Log::warning("The language preference was not saved; the next start reads the old one again");
}

void GameSettings::App::setLanguage() { chooseAppLanguage(*this, *GameTableManager::instance()); }
