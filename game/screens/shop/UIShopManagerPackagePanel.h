#pragma once

#include "engine/objects/Ref.h"
#include "game/screens/shop/UIPackageCardItem.h"
#include "game/screens/shop/UIShopPackagePanel.h"

// A package panel that also shows the package's manager rewards on its two cards, in the
// package's order; a package is expected to hold at most two, and a third is not shown.
class UIShopManagerPackagePanel : public UIShopPackagePanel {
 public:
  // Set by the template.
  void setCardItems(UIPackageCardItem* first, UIPackageCardItem* second) {
    m_cardItem_1 = first;
    m_cardItem_2 = second;
  }

  void initialize() override;

 private:
  engine::Ref<UIPackageCardItem> m_cardItem_1;
  engine::Ref<UIPackageCardItem> m_cardItem_2;
};
