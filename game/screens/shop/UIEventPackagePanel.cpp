/*
 * Shows one goods entry as a purchasable package and grants it on a tap. The template sets the
 * goods id and the widgets first, since initialize reads both to fill the icon, title and reward
 * list. refresh then maps the purchase limit onto the complete mark and the button, and runs again
 * after a grant, because the grant may have reached that limit.
 */
#include "game/screens/shop/UIEventPackagePanel.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/shop/PackageGrant.h"
#include "game/screens/shop/UIPackageItemLayoutGroup.h"

void UIEventPackagePanel::setEventLayout(const Layout& layout) {
  m_textTitle = layout.title;
  m_textPrice = layout.price;
  m_imgIcon = layout.icon;
  m_objComplete = layout.complete;
  m_btnPurchase = layout.purchase;
  m_layoutGroup = layout.layoutGroup;
}

void UIEventPackagePanel::initialize() {
  UIPanel::initialize();
  if (const auto* goods = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, m_goodsId)) {
    if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(goods->iconName()));
    if (m_textTitle) m_textTitle->setText(StringHelper::get(goods->nameId()));
  }
  if (UIPackageItemLayoutGroup* list = m_layoutGroup.get()) {
    Tamlib::UILayoutGroupCreateData empty;
    list->initialize(&empty);
    list->add(m_goodsId);
  }
  refresh();
}

void UIEventPackagePanel::refresh() {
  const bool limited = PackageGrant::isLimited(m_goodsId);
  if (m_objComplete) m_objComplete->setActive(limited);
  if (m_btnPurchase) m_btnPurchase->setInteractable(!limited);
}

void UIEventPackagePanel::onPurchase() {
  const auto* goods = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, m_goodsId);
  // The checks run left to right and stop at the first failure, so checkInternet is called just
  // for goods that are PayGranted and still below their limit.
  if (goods && goods->payType() == PackageGrant::PayGranted && !PackageGrant::isLimited(m_goodsId) &&
      PackageGrant::checkInternet() && goods->rewardPackageId() > 0) {
    // The panel may be gone by the time the grant answers. The goods id is copied so that the
    // purchase is logged even then; the reward windows and the refresh need the panel and are left
    // out.
    engine::Ref<UIEventPackagePanel> self(this);
    const int goodsId = m_goodsId;
    PackageGrant::grant(goodsId, [self, goodsId](PackageGrant::Queue queue) {
      PackageGrant::logShopBuy(goodsId);
      if (!self) return;
      engine::startCoroutine(*self, PackageGrant::coRewardWindowSequance(std::move(queue)));
      self->refresh();
    });
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIEventPackagePanel::Dispose(bool disposing) {
  if (disposing && m_layoutGroup) m_layoutGroup->Dispose();
  UIPanel::Dispose(disposing);
}
