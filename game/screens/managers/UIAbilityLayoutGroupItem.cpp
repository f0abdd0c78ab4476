/*
 * Fills one ability line from its data and gives it one of two looks. setLineLayout stores the
 * template's parts first; initialize then writes to them and skips a part that is null.
 */
#include "game/screens/managers/UIAbilityLayoutGroupItem.h"

void UIAbilityLayoutGroupItem::setLineLayout(const Layout& layout) {
  m_textAbility = layout.ability;
  m_textNextAbilityValue = layout.nextAbilityValue;
  m_objArrow = layout.arrow;
  m_imgBg = layout.bg;
  m_catalogModeTextColor = layout.catalogModeTextColor;
  m_selectModeTextColor = layout.selectModeTextColor;
}

void UIAbilityLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  const auto* line = dynamic_cast<const UIAbilityLayoutGroupItemCreateData*>(data);
  if (!line) return;
  engine::Text* ability = m_textAbility.get();
  engine::Text* next = m_textNextAbilityValue.get();
  if (ability) ability->setText(line->textAbility);
  if (next) next->setText(line->textNextAbilityValue);
  const bool select = line->itemType == eItemType::Select;
  // Select makes the background invisible through alpha 0 and keeps its other channels. Catalog
  // writes 1 back, so a line filled again in the other mode looks right.
  if (engine::Image* bg = m_imgBg.get()) bg->setColor(bg->color().withAlpha(select ? 0.0f : 1.0f));
  if (ability) ability->setColor(select ? m_selectModeTextColor : m_catalogModeTextColor);
  // Both conditions count: a Select line hides the arrow and the value even when isMax is false.
  const bool showNext = !select && !line->isMax;
  if (engine::GameObject* arrow = m_objArrow.get()) arrow->setActive(showNext);
  if (next) next->gameObject()->setActive(showNext);
}
