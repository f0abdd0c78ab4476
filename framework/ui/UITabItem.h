#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "framework/ui/UITab.h"

namespace Tamlib {

// One tab of a tab bar: an id, a background, an item image and a label set on its object.
class UITabItem : public DisposableBehaviour {
 public:
  int id() const { return m_id; }
  void setId(int id) { m_id = id; }
  void setBg(engine::Image* bg) { m_bg = bg; }
  void setItem(engine::Image* item) { m_item = item; }
  void setTextLabel(engine::Text* text) { m_text = text; }

  virtual void initialize(UITab* tab) { m_tab = tab; }
  virtual void unselect() {}
  virtual void select() {}
  virtual void refresh() {}
  // Asks its tab to select it.
  virtual void onClick();

 protected:
  UITab* tab() const { return m_tab.get(); }
  // Writes the label's text, when there is a label.
  void setText(std::string text);
  // Applies a look: the background's sprite and colour (hidden without a sprite), the
  // label's and the item image's colours.
  virtual void setInfo(const UITab::ItemInfo& info);

 private:
  int m_id = 0;
  engine::Ref<engine::Image> m_bg;
  engine::Ref<engine::Image> m_item;
  engine::Ref<engine::Text> m_text;
  engine::Ref<UITab> m_tab;
};

}  // namespace Tamlib
