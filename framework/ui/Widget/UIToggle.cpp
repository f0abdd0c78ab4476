/*
 * Flips an on/off state, shows the objects of that state and then raises the events, so listeners
 * that ask isOn already get the new value.
 */
#include "framework/ui/Widget/UIToggle.h"

#include "engine/objects/GameObject.h"

namespace Tamlib {

void UIToggle::Status::setActive(bool active) const {
  if (m_image) {
    m_image->gameObject()->setActive(active);
    if (active) m_image->setColor(m_imageColor);
  }
  if (m_text) {
    m_text->gameObject()->setActive(active);
    if (active) m_text->setColor(m_textColor);
  }
}

void UIToggle::onPointerClick(const engine::PointerEventData& eventData) {
  if (eventData.button == 0) press();
}

void UIToggle::press() {
  toggle();
  m_onClick1(m_isOn);
  m_onClick2();
}

void UIToggle::setToggle(bool on) {
  m_isOn = on;
  // Both looks are hidden before one is shown, so an object used by both still ends up visible.
  m_on.setActive(false);
  m_off.setActive(false);
  (on ? m_on : m_off).setActive(true);
}

}  // namespace Tamlib
