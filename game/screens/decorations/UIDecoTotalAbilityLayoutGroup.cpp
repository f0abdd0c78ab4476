/*
 * Lists the decoration abilities with their totals, one line per entry of eDecoAbility. The list
 * passes on just the ability type; each line looks up its own title and total when it is
 * initialized. The totals are not followed afterwards, so a change shows after the next
 * initialize.
 */
#include "game/screens/decorations/UIDecoTotalAbilityLayoutGroup.h"

#include <memory>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/WindowLayout.h"

namespace {

constexpr std::string_view LinePath = "UI/Item/UIDecoTotalAbilityLayoutGroupItem";
// The title of ability type t is string AbilityTitleBase + t.
constexpr int AbilityTitleBase = 4125;

}  // namespace

UIDecoTotalAbilityLayoutGroup* UIDecoTotalAbilityLayoutGroup::build(engine::GameObject& parent, engine::Vector2 size,
                                                                    engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::create("DecoTotalAbilityLayoutGroup", parent.transform());
  auto* rect = object->addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  auto* lines = object->addComponent<engine::VerticalLayoutGroup>();
  auto* list = object->addComponent<UIDecoTotalAbilityLayoutGroup>();
  list->setLayoutGroup(lines);
  list->setItemPrefabs({engine::Templates::find(LinePath)});
  return list;
}

void UIDecoTotalAbilityLayoutGroup::initialize(Tamlib::UILayoutGroupCreateData* createData) {
  UIGameLayoutGroup::initialize(createData);
  clearDatas();
  // The enum drives the list, so an ability with a total of zero still gets its line. A new entry
  // is added by itself but needs a title string at its number.
  for (const auto& entry : enumEntries(eDecoAbility{})) {
    auto data = std::make_shared<UIDecoTotalAbilityLayoutGroupItemCreateData>();
    data->abilityType = entry.value;
    addData(data);
  }
  reload();
}

void UIDecoTotalAbilityLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  root.addComponent<engine::RectTransform>()->setSizeDelta({760.0f, 80.0f});
  auto* line = root.addComponent<UIDecoTotalAbilityLayoutGroupItem>();
  // The title spans x -370 to 150 and the value 170 to 370, which leaves a gap of 20 and fits the
  // width of 760.
  line->setLineLayout(WindowLayout::label(root, "TextAbility", {520.0f, 60.0f}, {-110.0f, 0.0f}, 30),
                      WindowLayout::label(root, "TextAbilityValue", {200.0f, 60.0f}, {270.0f, 0.0f}, 30));
}

void UIDecoTotalAbilityLayoutGroupItem::setLineLayout(engine::Text* ability, engine::Text* abilityValue) {
  m_textAbility = ability;
  m_textAbilityValue = abilityValue;
}

void UIDecoTotalAbilityLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  const auto* line = dynamic_cast<const UIDecoTotalAbilityLayoutGroupItemCreateData*>(data);
  // Data of another type leaves the texts as the template made them.
  if (!line) return;
  // The enum's number is the offset into the titles: type 2 reads string 4127.
  const int type = static_cast<int>(line->abilityType);
  if (engine::Text* title = m_textAbility.get()) title->setText(StringHelper::get(AbilityTitleBase + type));
  const DecoDB* decos = DBHelper::get<DecoDB>();
  // The total is taken for the field being played. Without a DecoDB it counts as 0 and the line
  // shows 0.0; a total of 0.25 shows as 25.0.
  const float total = decos ? decos->getTotalAbility(line->abilityType, DBHelper::get<CorePlayDB>()->playFieldId) : 0.0f;
  if (engine::Text* value = m_textAbilityValue.get()) {
    value->setText(StringHelper::get(eString::Percent, engine::format("{0:0.0}", total * 100.0f)));
  }
}
