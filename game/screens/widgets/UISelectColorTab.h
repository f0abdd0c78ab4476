#pragma once

#include "engine/base/Color.h"
#include "framework/ui/UITab.h"

// A tab bar whose tabs show their selection in the bar's colours: a background and a name
// colour for the selected tab and another pair for the others.
class UISelectColorTab : public Tamlib::UITab {
 public:
  using UITab::setTab;

  engine::Color selectTabColor = engine::Color::white();
  engine::Color unselectTabColor = engine::Color::white();
  engine::Color selectTabTextColor = engine::Color::white();
  engine::Color unselectTabTextColor = engine::Color::white();

 protected:
  // Selects, in the bar's order, every tab of class Item whose kind (read through `kindOf`)
  // is `kind`; nothing when none is.
  template <class Item, class Kind>
  void setTabOfKind(Kind kind, Kind (Item::*kindOf)() const) {
    for (const auto& [id, item] : getItemEnumerator()) {
      const auto* tab = dynamic_cast<const Item*>(item);
      if (tab && (tab->*kindOf)() == kind) UITab::setTab(id);
    }
  }
};
