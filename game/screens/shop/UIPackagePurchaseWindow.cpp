/*
 * Runs the window that sells one package. initialize stores the goods id and the callback and
 * shows the first face, onPurchase checks the goods and starts the grant, and its answer reaches
 * onGranted, which turns the window to the second face and starts the result windows. The later
 * steps all work on the goods id that initialize stored.
 */
#include "game/screens/shop/UIPackagePurchaseWindow.h"

#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "engine/ui/Button.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/shop/UIPackageItemLayoutGroup.h"
#include "game/screens/shop/UIPackagePurchaseWindowCreateData.h"

void UIPackagePurchaseWindow::setPurchaseLayout(const Layout& layout) {
  m_textTitle = layout.title;
  m_textDesc = layout.desc;
  m_textPrice = layout.price;
  m_objConfirmButton = layout.confirmButton;
  m_objPurchaseButton = layout.purchaseButton;
  m_layoutGroup = layout.layoutGroup;
}

void UIPackagePurchaseWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Stands in when the create data has another type: empty title, goods 0, no callback. It is
  // declared at this level because data may point to it until the method ends.
  const UIPackagePurchaseWindowCreateData defaults;
  const auto* data = dynamic_cast<const UIPackagePurchaseWindowCreateData*>(&createData);
  if (!data) data = &defaults;
  m_goodsId = data->goodsId;
  m_purchaseCallback = data->purchaseCallback;
  if (m_textTitle) m_textTitle->setText(data->title);
  const auto* goods = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, m_goodsId);
  // A missing goods row counts as 0 left, which also disables the purchase button below.
  const int remaining = goods ? PackageGrant::remaining(*goods) : 0;
  if (m_textDesc) m_textDesc->setText(StringHelper::get(eString::PurchasableCount, remaining));
  if (UIPackageItemLayoutGroup* list = m_layoutGroup.get()) {
    Tamlib::UILayoutGroupCreateData empty;
    // The list is initialized with empty data first, then add puts in the rewards of these goods.
    list->initialize(&empty);
    list->add(m_goodsId);
  }
  if (engine::GameObject* purchase = m_objPurchaseButton.get()) {
    // Both buttons are set on each initialize, so a window left on its second face starts again on
    // the first.
    purchase->setActive(true);
    if (auto* button = purchase->getComponent<engine::Button>()) button->setInteractable(remaining > 0);
  }
  if (m_objConfirmButton) m_objConfirmButton->setActive(false);
}

void UIPackagePurchaseWindow::onPurchase() {
  const auto* goods = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, m_goodsId);
  // The conditions are tested from left to right, so the internet check runs just for goods that
  // could be granted.
  if (goods && goods->payType() == PackageGrant::PayGranted && goods->rewardPackageId() > 0 &&
      !PackageGrant::isLimited(m_goodsId) && PackageGrant::checkInternet()) {
    // The answer may come after the window is gone, so the callback tests this reference before it
    // calls the window.
    engine::Ref<UIPackagePurchaseWindow> self(this);
    PackageGrant::grant(m_goodsId, [self](PackageGrant::Queue queue) {
      if (self) self->onGranted(std::move(queue));
    });
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIPackagePurchaseWindow::onGranted(PackageGrant::Queue queue) {
  if (m_textDesc) m_textDesc->setText(StringHelper::get(eString::PurchaseCompleted));
  // Both buttons have the same place in the template, so one is hidden as the other is shown.
  if (m_objPurchaseButton) m_objPurchaseButton->setActive(false);
  if (m_objConfirmButton) m_objConfirmButton->setActive(true);
  if (m_purchaseCallback) m_purchaseCallback();
  PackageGrant::logShopBuy(m_goodsId);
  engine::startCoroutine(*this, PackageGrant::coRewardWindowSequance(std::move(queue)));
}

void UIPackagePurchaseWindow::Dispose(bool disposing) {
  // A window without a list skips this step; with disposing false just the base part runs.
  if (disposing && m_layoutGroup) m_layoutGroup->Dispose();
  UIGameWindow::Dispose(disposing);
}
