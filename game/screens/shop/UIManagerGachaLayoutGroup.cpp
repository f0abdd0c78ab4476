/*
 * Keeps one cell per manager: addItem checks the cells' data before adding, while findCell
 * searches the cell objects themselves.
 */
#include "game/screens/shop/UIManagerGachaLayoutGroup.h"

#include <memory>

#include "game/screens/shop/UIManagerGachaLayoutGroupItem.h"

void UIManagerGachaLayoutGroup::addItems(const std::deque<GachaData>& gachaDatas) {
  for (const GachaData& draw : gachaDatas) addItem(draw);
}

void UIManagerGachaLayoutGroup::addItem(const GachaData& gachaData) {
  const int managerId = gachaData.managerId;
  // Draws of managers 7, 9 and 7 leave two cells, 7 then 9; the repeat is counted by the window
  // when its card arrives.
  if (findData<UIManagerGachaLayoutGroupItemCreateData>(
          [managerId](UIManagerGachaLayoutGroupItemCreateData* cell) { return cell && cell->managerId == managerId; })) {
    return;
  }
  auto cell = std::make_shared<UIManagerGachaLayoutGroupItemCreateData>();
  cell->managerId = managerId;
  reload(addData(cell));
}

UIManagerGachaLayoutGroupItem* UIManagerGachaLayoutGroup::findCell(int managerId) const {
  return findItem<UIManagerGachaLayoutGroupItem>(
      [managerId](UIManagerGachaLayoutGroupItem* cell) { return cell && cell->managerId() == managerId; });
}
