#pragma once

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

class GoodsRow;
class RewardRow;

// One manager box of the shop's ManagerBox page (a Shop row): a single purchase (onceGoodsId)
// and a multiple one (manyGoodsId) of box draws.
// - Single goods paid by ad: only the ad draw button shows. The first draw is free (no ad, no
//   cool-down; the user record remembers it and the ad mark shows from then on); later ones
//   need a watched ad once the cool-down is over, and start it. Its label counts the
//   cool-down down as H:MM:SS (hours uncapped), or reads "Free".
// - Gem or heart goods: the buy buttons, priced in gems ("1,500") or hearts (unit form,
//   "1.5 A"). A balance that covers the price opens the box purchase question, whose confirm
//   draws, charges and logs "Shop_Buy" (the balance is not checked again); a short one the
//   shortage toast. A heart purchase also shows the HeartManagerBox ad when its cool-down is
//   over, without waiting for it.
// A draw records each card (a manager drawn twice in one draw is new only the first time) and
// opens the box opening. The chances button opens the draw chances window.
//
// Its template names the buttons "ShopBoxGachaButton<shopId>", "ShopBoxGacha2Button<shopId>",
// "ShopBoxAdsGachaButton<shopId>" and "ShopBoxProbabilityButton<shopId>".
class UIShopManagerBoxPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  struct Layout {
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* gachaCount = nullptr;
    engine::Text* gachaPrice = nullptr;
    engine::Text* gachaCount2 = nullptr;
    engine::Text* gachaPrice2 = nullptr;
    engine::Image* currencyIcon = nullptr;
    engine::Image* currencyIcon2 = nullptr;
    engine::Button* gacha = nullptr;
    engine::Button* gacha2 = nullptr;
    engine::Button* adsGacha = nullptr;
    engine::Image* adsIcon = nullptr;
    engine::Text* adsRemainTime = nullptr;
  };
  // Set by the template.
  void setShopId(int shopId) { m_shopId = shopId; }
  void setBoxLayout(const Layout& layout);

  void initialize() override;
  void refresh() override;
  // Each time the panel is shown once set up: the cool-down countdown restarts.
  void onEnable() override;

  void onClickAdsGacha();
  void onClickGacha();
  void onClickGacha2();
  void onClickProbability();

  // Draws the box reward's cards, records them and opens the box opening; any other reward
  // draws nothing.
  static void applyGacha(const RewardRow& reward);
  static void logGachaEvent(int managerId);

 private:
  const GoodsRow* onceGoods() const;
  const GoodsRow* manyGoods() const;
  void buy(const GoodsRow* goods);
  void restartCountdown();
  engine::Routine coAdsRemainTime();

  int m_shopId = 0;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textGachaCount;
  engine::Ref<engine::Text> m_textGachaPrice;
  engine::Ref<engine::Text> m_textGachaCount2;
  engine::Ref<engine::Text> m_textGachaPrice2;
  engine::Ref<engine::Image> m_imgCurrencyIcon;
  engine::Ref<engine::Image> m_imgCurrencyIcon2;
  engine::Ref<engine::Button> m_btnGacha;
  engine::Ref<engine::Button> m_btnGacha2;
  engine::Ref<engine::Button> m_btnAdsGacha;
  engine::Ref<engine::Image> m_imgAdsIcon;
  engine::Ref<engine::Text> m_textAdsReaminTime;
  engine::Coroutine m_coAdsRemainTime;
  bool m_initialized = false;
};
