#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITabItem.h"
#include "game/data/kinds/eFieldContent.h"

// A tab of the stall window, for the stall or its delivery. Selected, it takes its bar's selected
// colours and raises ShowStallWindowTabContent with its content kind; unselected, the other colours.
// A tap selects it and plays the sub-button sound.
class UIStallWindowTabItem : public Tamlib::UITabItem {
 public:
  eFieldContent contentType() const { return m_contentType; }
  // The resource's values.
  void setContentType(eFieldContent type) { m_contentType = type; }
  void setLayout(engine::Image* bg, engine::Text* name);

  void select() override;
  void unselect() override;
  void onClick() override;

 private:
  void setColors(bool selected);

  eFieldContent m_contentType = eFieldContent::None;
  engine::Ref<engine::Image> m_imgBg;
  engine::Ref<engine::Text> m_textName;
};
