#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

class GoodsRow;
class ShopRow;

// One shop entry sold as a single reward of gold, hearts or gems (the Shop row's onceGoodsId),
// by the goods' pay type:
// - Ads: the goods' ad first; only a watched ad grants;
// - Gem, Heart: a purchase question when the balance covers the price (the shortage toast
//   otherwise); confirming grants, takes the price and shows "purchase complete";
// - 3: the wait screen opens and closes at once, "Shop_Buy" is logged, the reward granted,
//   the purchase counted and a 1.5 s toast shown.
// Goods at their purchase limit, and an entry without goods, are not sold: the button is not
// interactable and a tap only sounds. The price label shows "x<price>" for gems (thousands
// separated) and "x<unit form>" for hearts.
//
// Its template names the purchase button "ShopCommonPurchaseButton<shopId>".
class UIShopCommonPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  // Set by the template.
  void setShopId(int shopId) { m_shopId = shopId; }
  int shopId() const { return m_shopId; }
  void setLayout(engine::Text* title, engine::Text* price, engine::Image* icon, engine::Button* purchase);

  void initialize() override { refresh(); }
  void refresh() override;
  void onPurchase();

 private:
  void purchase(const ShopRow& shop, const GoodsRow& goods);
  static void grantReward(const GoodsRow& goods);
  void openComplete(const ShopRow& shop, bool resultToast) const;

  int m_shopId = 0;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textPrice;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Button> m_btnPurchase;
};
