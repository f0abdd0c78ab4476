#pragma once

#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"
#include "game/screens/shop/PackageGrant.h"

class UIPackageItemLayoutGroup;

// The details of one shop package: its title, how many more may be taken, its rewards and a
// purchase button. A grant (pay type 3 goods with a reward package, internet needed) turns
// the window to its second face for good: "purchase completed" and the confirm button, which
// closes it. Then the purchase callback runs, "Shop_Buy" is logged and the result windows
// follow one at a time. Goods at their limit show 0 more and are not granted: the purchase
// button is not interactable and a tap only sounds.
//
// Buttons of its template: "PackagePurchasePurchaseButton", "PackagePurchaseConfirmButton",
// "PackagePurchaseCloseButton".
class UIPackagePurchaseWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  struct Layout {
    engine::Text* title = nullptr;
    engine::Text* desc = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* confirmButton = nullptr;
    engine::GameObject* purchaseButton = nullptr;
    UIPackageItemLayoutGroup* layoutGroup = nullptr;
  };

  // The template at eWindow::path(eWindow::PackagePurchaseWindow).
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setPurchaseLayout(const Layout& layout);

  int goodsId() const { return m_goodsId; }

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onPurchase();

 protected:
  // With disposing: the reward list first.
  void Dispose(bool disposing) override;

 private:
  void onGranted(PackageGrant::Queue queue);

  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textDesc;
  engine::Ref<engine::Text> m_textPrice;
  engine::Ref<engine::GameObject> m_objConfirmButton;
  engine::Ref<engine::GameObject> m_objPurchaseButton;
  engine::Ref<UIPackageItemLayoutGroup> m_layoutGroup;
  int m_goodsId = 0;
  std::function<void()> m_purchaseCallback;
};
