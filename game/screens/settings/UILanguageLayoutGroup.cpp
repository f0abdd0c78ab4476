/*
 * Fills the language list from the Language table: initialize runs the base set-up, then addItems
 * rebuilds the item data and reloads the group.
 */
#include "game/screens/settings/UILanguageLayoutGroup.h"

#include <memory>

#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LanguageTable.h"
#include "game/screens/settings/UILanguageLayoutGroupItemCreateData.h"

void UILanguageLayoutGroup::initialize(Tamlib::UILayoutGroupCreateData* createData) {
  UIGameLayoutGroup::initialize(createData);
  addItems();
}

void UILanguageLayoutGroup::addItems() {
  // Emptied first so that a repeated call doesn't list a language twice; without the table, the
  // list reloads with no items.
  clearDatas();
  const auto* languages = GameTableManager::instance()->getTable<LanguageTable>(eTable::Language);
  if (languages) {
    languages->forEach<LanguageRow>([this](int, const LanguageRow* row) {
      if (!row || !row->use()) return;
      auto data = std::make_shared<UILanguageLayoutGroupItemCreateData>();
      data->languageRow = row;
      addData(data);
    });
  }
  reload();
}
