/*
 * Fills a grid with the cards of all managers of one kind, in the order the table gives them.
 * build makes the grid and names the card template; setItems scans the Manager table, sorts the
 * matches and replaces the list's data before a single reload.
 */
#include "game/screens/managers/UIManagerLayoutGroup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"

UIManagerLayoutGroup* UIManagerLayoutGroup::build(engine::GameObject& parent, engine::Vector2 size,
                                                  engine::Vector2 position, int columns) {
  engine::GameObject* object = engine::GameObject::create("ManagerLayoutGroup", parent.transform());
  auto* rect = object->addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  auto* grid = object->addComponent<engine::GridLayoutGroup>();
  grid->setCellSize(UIManagerLayoutGroupItem::CardSize);
  grid->setCellSpacing({20.0f, 20.0f});
  // The column count is fixed, so further cards add rows: with 3 columns, 7 cards take 3 rows.
  grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, columns);
  auto* list = object->addComponent<UIManagerLayoutGroup>();
  list->setLayoutGroup(grid);
  list->setItemPrefabs({engine::Templates::find("UI/Item/" + std::string(ePool::UIManagerLayoutGroupItem))});
  return list;
}

void UIManagerLayoutGroup::setItems(eManager type, UIManagerLayoutGroupItem::eItemType itemType) {
  std::vector<SortData> cards;
  const auto* managers = GameTableManager::instance()->getTable<ManagerTable>(eTable::Manager);
  if (managers) {
    managers->forEach<ManagerRow>([&](int id, const ManagerRow* row) {
      // Only the kind is compared; whether the player holds the manager plays no part here.
      if (!row || row->managerType() != type) return;
      auto data = std::make_shared<UIManagerLayoutGroupItemCreateData>();
      data->managerId = id;
      data->itemType = itemType;
      // The sort key travels beside the card data, which is given only the id and the mode.
      cards.push_back({row->sortOrder(), std::move(data)});
    });
  }
  // std::sort is not stable, so managers with equal sortOrder have no guaranteed order among
  // themselves.
  std::sort(cards.begin(), cards.end(), [](const SortData& a, const SortData& b) { return a.sortOrder < b.sortOrder; });
  // Runs even when the table is missing or nothing matched, which leaves an empty grid and not the
  // previous kind's cards.
  clearDatas();
  for (const SortData& card : cards) addData(card.data);
  reload();
}
