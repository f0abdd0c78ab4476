/*
 * Fills the decoration list with one create data per row of the Deco table, which the item prefab
 * turns into visible rows. build makes the object and wires its layout and prefab but adds no
 * rows; they come when initialize runs addItems.
 */
#include "game/screens/decorations/UIDecoLayoutGroup.h"

#include <memory>

#include "engine/assets/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/screens/decorations/UIDecoLayoutGroupItem.h"

UIDecoLayoutGroup* UIDecoLayoutGroup::build(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::create("DecoLayoutGroup", parent.transform());
  auto* rect = object->addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  auto* rows = object->addComponent<engine::VerticalLayoutGroup>();
  rows->setSpacing(20.0f);
  auto* list = object->addComponent<UIDecoLayoutGroup>();
  list->setLayoutGroup(rows);
  list->setItemPrefabs({engine::Templates::find("UI/Item/UIDecoLayoutGroupItem")});
  return list;
}

void UIDecoLayoutGroup::initialize(Tamlib::UILayoutGroupCreateData* createData) {
  UIGameLayoutGroup::initialize(createData);
  addItems();
}

// Clearing first keeps a second call from doubling the rows. Without a Deco table the reload still
// runs, so the list ends up empty instead of keeping old rows.
void UIDecoLayoutGroup::addItems() {
  clearDatas();
  if (const auto* decos = GameTableManager::instance()->getTable<DecoTable>(eTable::Deco)) {
    for (const auto& [id, row] : decos->rows()) {
      auto data = std::make_shared<UIDecoLayoutGroupItemCreateData>();
      data->decoId = id;
      addData(data);
    }
  }
  reload();
}
