#pragma once

#include "engine/base/Color.h"
#include "engine/base/Delegate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib {

// An on/off switch: a primary click turns it over, then tells the state event the new
// state and then the plain event.
class UIToggle : public UIPanel, public engine::PointerClickHandler {
 public:
  // The look of one state: the objects of the image and the text shown, in their colours.
  struct Status {
    engine::Image* m_image = nullptr;
    engine::Text* m_text = nullptr;
    engine::Color m_imageColor = engine::Color::white();
    engine::Color m_textColor = engine::Color::white();
    void setActive(bool active) const;
  };

  void onPointerClick(const engine::PointerEventData& eventData) override;
  void press();
  virtual void toggle() { setToggle(!m_isOn); }
  virtual void setToggle(bool on);
  bool isOn() const { return m_isOn; }

  Status m_on;
  Status m_off;
  engine::Multicast<void(bool)> m_onClick1;
  engine::Multicast<void()> m_onClick2;

 private:
  bool m_isOn = false;
};

}  // namespace Tamlib
