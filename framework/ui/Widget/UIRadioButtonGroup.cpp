/*
 * Keeps a set of buttons where turning one on turns the others off. A click on an Off button does
 * not change the button directly: it passes its id to the group, which first resets all looks and
 * then applies the On look to the match. The status changes along with the look, so a later click
 * is judged by it.
 */
#include "framework/ui/Widget/UIRadioButtonGroup.h"

#include "engine/objects/GameObject.h"

namespace Tamlib {

void UIRadioButton::initialize(UIRadioButtonGroup* parent, int id) {
  m_parent = parent;
  m_id = id;
  getImage();
}

void UIRadioButton::getImage() {
  m_image = getComponent<engine::Image>();
  m_text = getComponentInChildren<engine::Text>();
}

void UIRadioButton::onClick() {
  if (m_status == eStatus::Off) select();
}

void UIRadioButton::select() {
  if (m_parent) m_parent->select(m_id);
}

void UIRadioButton::setStatus(eStatus status, const UIRadioButtonSetting& setting) {
  m_status = status;
  if (m_image) {
    m_image->setSprite(setting.sprite);
    m_image->setColor(setting.spriteColor);
  }
  if (m_text) m_text->setColor(setting.textColor);
}

void UIRadioButtonGroup::initialize() {
  UIPanel::initialize();
  // The list has to be filled before the first button can be selected; an empty list selects
  // nothing.
  initializeButtons();
  selectFirst();
}

void UIRadioButtonGroup::initializeButtons() {
  int id = 0;
  for (UIRadioButton* button : getComponentsInChildren<UIRadioButton>()) {
    // Ids count up from 0 in the order the search returns the buttons.
    button->initialize(this, id++);
    m_buttons.push_back(button);
  }
}

void UIRadioButtonGroup::selectFirst() {
  if (!m_buttons.empty()) select(m_buttons.front()->id());
}

void UIRadioButtonGroup::select(int id) {
  unselectAll();
  for (UIRadioButton* button : m_buttons)
    if (button->id() == id) {
      button->setStatus(UIRadioButton::eStatus::On, m_on);
      return;
    }
}

void UIRadioButtonGroup::unselectAll() {
  for (UIRadioButton* button : m_buttons) button->setStatus(UIRadioButton::eStatus::Off, m_off);
}

}  // namespace Tamlib
