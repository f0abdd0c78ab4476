/*
 * Turns one row of the ManagerAbility table into list lines, pairing each bonus with the same
 * bonus in the row that nextId points to. build makes the object with its layout and line
 * template; initialize then empties the list, queues one data object per bonus and shows them all
 * with a single reload at the end.
 */
#include "game/screens/managers/UIAbilityLayoutGroup.h"

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/FailIf.h"
#include "engine/base/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"

namespace {

constexpr std::string_view LinePath = "UI/Item/UIAbilityLayoutGroupItem";

// "5.0%" for 0.05.
std::string percent(float value) { return StringHelper::get(eString::Percent, engine::format("{0:0.0}", value * 100.0f)); }

}  // namespace

UIAbilityLayoutGroup* UIAbilityLayoutGroup::build(engine::GameObject& parent, engine::Vector2 size,
                                                  engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::create("AbilityLayoutGroup", parent.transform());
  auto* rect = object->addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  auto* lines = object->addComponent<engine::VerticalLayoutGroup>();
  auto* list = object->addComponent<UIAbilityLayoutGroup>();
  list->setLayoutGroup(lines);
  list->setItemPrefabs({engine::Templates::find(LinePath)});
  return list;
}

void UIAbilityLayoutGroup::clear() {
  clearDatas();
  reload();
}

void UIAbilityLayoutGroup::initialize(Tamlib::UILayoutGroupCreateData* createData) {
  // Clearing comes before the cast and the row lookup, so null or foreign arguments, or a missing
  // row, leave an empty list and not the former manager's lines.
  clear();
  const auto* data = dynamic_cast<const UIAbilityLayoutGroupCreateData*>(createData);
  if (!data) return;
  const GameTableManager* tables = GameTableManager::instance();
  const auto* current = tables->getRow<ManagerAbilityRow>(eTable::ManagerAbility, data->abilityId);
  HARBOUR_FAIL_IF(!current, , "ManagerAbility row {0} is missing", data->abilityId);
  // A nextId of 0 or less ends the chain; next then stays null and every line is marked isMax.
  const ManagerAbilityRow* next =
      current->nextId() > 0 ? tables->getRow<ManagerAbilityRow>(eTable::ManagerAbility, current->nextId()) : nullptr;
  const std::vector<int>& descs = current->descStringIds();
  const std::vector<float>& values = current->abilityValues();
  for (std::size_t i = 0; i < descs.size(); ++i) {
    auto line = std::make_shared<UIAbilityLayoutGroupItemCreateData>();
    line->itemType = data->itemType;
    // The descriptions set the number of lines; a bonus with no value at its index reads as 0.0%.
    line->textAbility = StringHelper::get(descs[i], percent(i < values.size() ? values[i] : 0.0f));
    // Values are matched by index: if the next row has two values, the third line counts as isMax
    // even though a next level exists.
    if (next && i < next->abilityValues().size()) {
      line->textNextAbilityValue = percent(next->abilityValues()[i]);
    } else {
      line->isMax = true;
    }
    addData(line);
  }
  reload();
}
