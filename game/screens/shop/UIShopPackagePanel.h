#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

class GoodsRow;

// One shop entry sold as a package: goods of pay type 3 with a reward package (the Shop row's
// onceGoodsId), granted through PackageGrant when the player has an internet connection; the
// result windows follow one at a time, then "Shop_Buy" is logged and the panel refreshes.
// The limit label shows the count taken and the limit; at the limit the complete mark shows,
// the purchase button is not interactable and a tap only sounds. The info button opens the
// package purchase window, which refreshes this panel after its own grant.
//
// Its template names the buttons "ShopPackagePurchaseButton<shopId>" and
// "ShopPackageInfoButton<shopId>".
class UIShopPackagePanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  struct Layout {
    engine::Text* title = nullptr;
    engine::Text* limit = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* complete = nullptr;
    engine::Button* purchase = nullptr;
  };
  // Set by the template.
  void setShopId(int shopId) { m_shopId = shopId; }
  int shopId() const { return m_shopId; }
  void setPackageLayout(const Layout& layout);

  void initialize() override;
  void refresh() override;
  void onPurchase();
  void onOpenPackageInfoWindow();

 protected:
  // The goods the entry sells; none (logged) without them.
  const GoodsRow* goods() const;

 private:
  int m_shopId = 0;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textLimit;
  engine::Ref<engine::Text> m_textPrice;
  engine::Ref<engine::GameObject> m_objComplete;
  engine::Ref<engine::Button> m_btnPurchase;
};
