#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

// Sells the no-ads goods. While the player does not own no-ads it shows the purchase button;
// once owned (at opening, or after a grant here) the confirm button. A grant needs an internet
// connection and goes through the wait screen; goods at their limit are not granted (the
// button is not interactable, a tap only sounds). Closed after a grant through its confirm or
// close button, it shows a toast for the first gem reward of the package; closed by the back
// key, none.
//
// Buttons of its template: "NoAdsPurchaseButton", "NoAdsConfirmButton", "NoAdsCloseButton".
class UINoAdsWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::NoAdsWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template.
  void setGoodsId(int goodsId) { m_goodsId = goodsId; }
  void setNoAdsLayout(engine::Button* purchase, engine::Button* confirm, engine::Text* price);

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onPurchase();
  void onConfirm() { onClose(); }
  // The close step set by a grant, then the window base's close.
  void onClose() override;

 private:
  void showFaces(bool owned);
  // The toast of the first gem reward of the goods' package.
  void openGemToast() const;

  int m_goodsId = 0;
  engine::Ref<engine::Button> m_btnPurchase;
  engine::Ref<engine::Button> m_btnConfirm;
  engine::Ref<engine::Text> m_textPrice;
  std::function<void()> m_purchaseToCloseCallback;
};
