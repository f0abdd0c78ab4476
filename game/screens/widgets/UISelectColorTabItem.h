#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITabItem.h"

// A tab of a UISelectColorTab: selected, its background and name take the bar's selected
// colours; unselected, the other pair. A tap selects it and plays the sub-button sound.
class UISelectColorTabItem : public Tamlib::UITabItem {
 public:
  // The resource's values.
  void setLayout(engine::Image* bg, engine::Text* name);

  void select() override { setColors(true); }
  void unselect() override { setColors(false); }
  void onClick() override;

 private:
  void setColors(bool selected);

  engine::Ref<engine::Image> m_imgBg;
  engine::Ref<engine::Text> m_textName;
};
