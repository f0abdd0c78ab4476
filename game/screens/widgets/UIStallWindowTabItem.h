#pragma once

#include "game/data/kinds/eFieldContent.h"
#include "game/screens/widgets/UISelectColorTabItem.h"

// A tab of the stall window, for the stall or its delivery; selecting it also raises
// ShowStallWindowTabContent with its content kind.
class UIStallWindowTabItem : public UISelectColorTabItem {
 public:
  eFieldContent contentType() const { return m_contentType; }
  // The resource's value.
  void setContentType(eFieldContent type) { m_contentType = type; }

  void select() override;

 private:
  eFieldContent m_contentType = eFieldContent::None;
};
