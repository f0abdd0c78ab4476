#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

class UIPackageItemLayoutGroup;

// One event package of the event package window: the goods' icon, name and reward list,
// granted as the shop's package panels grant theirs (internet needed, then the result
// windows one at a time). At the limit the complete mark shows, the purchase button is not
// interactable and a tap only sounds.
//
// Its template names the purchase button "EventPackagePurchaseButton<goodsId>".
class UIEventPackagePanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  struct Layout {
    engine::Text* title = nullptr;
    engine::Text* price = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* complete = nullptr;
    engine::Button* purchase = nullptr;
    UIPackageItemLayoutGroup* layoutGroup = nullptr;
  };
  // Set by the template.
  void setGoodsId(int goodsId) { m_goodsId = goodsId; }
  int goodsId() const { return m_goodsId; }
  void setEventLayout(const Layout& layout);

  void initialize() override;
  void refresh() override;
  void onPurchase();

 protected:
  // With disposing: the reward list first.
  void Dispose(bool disposing) override;

 private:
  int m_goodsId = 0;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textPrice;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::GameObject> m_objComplete;
  engine::Ref<engine::Button> m_btnPurchase;
  engine::Ref<UIPackageItemLayoutGroup> m_layoutGroup;
};
