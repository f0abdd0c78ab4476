#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib {

// The look of one state of a radio button.
struct UIRadioButtonSetting {
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color spriteColor = engine::Color::white();
  engine::Color textColor = engine::Color::white();
};

class UIRadioButtonGroup;

// One button of a radio group: its image and (optional) text take the look of its state.
class UIRadioButton : public UIPanel {
 public:
  enum class eStatus { On = 0, Off = 1 };

  void initialize(UIRadioButtonGroup* parent, int id);
  using UIPanel::initialize;
  // Bound to the button: an Off button selects itself; an On one does nothing.
  void onClick();
  virtual void select();
  void setStatus(eStatus status, const UIRadioButtonSetting& setting);

  int id() const { return m_id; }
  eStatus status() const { return m_status; }
  engine::Image* image() const { return m_image; }
  engine::Text* text() const { return m_text; }

 private:
  void getImage();

  int m_id = 0;
  UIRadioButtonGroup* m_parent = nullptr;
  engine::Image* m_image = nullptr;
  engine::Text* m_text = nullptr;
  eStatus m_status = eStatus::Off;
};

// A group of radio buttons on its object and below it: exactly one is On after initialize.
class UIRadioButtonGroup : public UIPanel {
 public:
  void initialize() override;
  virtual void selectFirst();
  // Every button Off, then the first with that id On (none for an unknown id).
  void select(int id);
  void unselectAll();

  template <class Button>
  Button* findButton(const std::function<bool(Button*)>& predicate) const {
    for (UIRadioButton* button : m_buttons)
      if (auto* typed = dynamic_cast<Button*>(button); typed && predicate(typed)) return typed;
    return nullptr;
  }
  const std::vector<UIRadioButton*>& buttons() const { return m_buttons; }

  UIRadioButtonSetting m_on;
  UIRadioButtonSetting m_off;

 private:
  void initializeButtons();
  std::vector<UIRadioButton*> m_buttons;
};

}  // namespace Tamlib
