#pragma once

#include "game/screens/widgets/UIGameLayoutGroup.h"

// The languages offered: one item per Language row in use, in table order.
class UILanguageLayoutGroup : public UIGameLayoutGroup {
 public:
  void initialize(Tamlib::UILayoutGroupCreateData* createData) override;
  void addItems();
};
