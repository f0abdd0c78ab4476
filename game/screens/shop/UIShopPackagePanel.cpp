/*
 * Shows one package entry and sells it. Each action looks up the goods again from the shop id,
 * which must therefore be set before initialize. PackageGrant decides the limit and does the
 * granting; the panel reacts in callbacks by refreshing itself.
 */
#include "game/screens/shop/UIShopPackagePanel.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/shop/PackageGrant.h"
#include "game/screens/shop/UIPackagePurchaseWindowCreateData.h"

void UIShopPackagePanel::setPackageLayout(const Layout& layout) {
  m_textTitle = layout.title;
  m_textLimit = layout.limit;
  m_textPrice = layout.price;
  m_objComplete = layout.complete;
  m_btnPurchase = layout.purchase;
}

// A missing shop row is logged and gives null, which the callers take as nothing to show or sell.
const GoodsRow* UIShopPackagePanel::goods() const {
  const auto* shop = GameTableManager::instance()->getRow<ShopRow>(eTable::Shop, m_shopId);
  HARBOUR_FAIL_IF(!shop, nullptr, "Shop row {0} is missing", m_shopId);
  return GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, shop->onceGoodsId());
}

void UIShopPackagePanel::initialize() {
  if (const auto* shop = GameTableManager::instance()->getRow<ShopRow>(eTable::Shop, m_shopId)) {
    if (engine::Text* title = m_textTitle.get()) title->setText(StringHelper::get(shop->nameId()));
  }
  refresh();
}

void UIShopPackagePanel::refresh() {
  const GoodsRow* row = goods();
  if (!row) return;
  const GoodsDB* record = DBHelper::get<GoodsDB>();
  GoodsData* taken = nullptr;
  // Goods without an entry in the record have not been taken yet and count as 0.
  const int count = record && record->tryGetGoods(row->id(), taken) ? taken->count : 0;
  if (engine::Text* limit = m_textLimit.get()) limit->setText(StringHelper::get(eString::PurchaseLimit, count, row->limit()));
  // The same test guards onPurchase, so the button's state and the purchase agree on when the
  // limit is reached.
  const bool limited = PackageGrant::isLimited(row->id());
  if (engine::GameObject* complete = m_objComplete.get()) complete->setActive(limited);
  if (engine::Button* button = m_btnPurchase.get()) button->setInteractable(!limited);
}

void UIShopPackagePanel::onPurchase() {
  const GoodsRow* row = goods();
  // The connection is checked after the pay type and limit, so goods that can't be sold never get
  // that far.
  if (row && row->payType() == PackageGrant::PayGranted && !PackageGrant::isLimited(row->id()) &&
      PackageGrant::checkInternet() && row->rewardPackageId() > 0) {
    engine::Ref<UIShopPackagePanel> self(this);
    const int goodsId = row->id();
    PackageGrant::grant(goodsId, [self, goodsId](PackageGrant::Queue queue) {
      // Logged before the panel check, so a grant is counted even if the panel has closed
      // meanwhile. The reward windows run as a coroutine on the panel, and the refresh does not
      // wait for them.
      PackageGrant::logShopBuy(goodsId);
      if (!self) return;
      engine::startCoroutine(*self, PackageGrant::coRewardWindowSequance(std::move(queue)));
      self->refresh();
    });
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIShopPackagePanel::onOpenPackageInfoWindow() {
  const auto* shop = GameTableManager::instance()->getRow<ShopRow>(eTable::Shop, m_shopId);
  const GoodsRow* row = goods();
  if (!shop || !row) return;
  UIPackagePurchaseWindowCreateData data;
  data.title = StringHelper::get(shop->nameId());
  data.goodsId = row->id();
  engine::Ref<UIShopPackagePanel> self(this);
  // The window can outlast this panel, so the callback holds a Ref and checks it before
  // refreshing.
  data.purchaseCallback = [self] {
    if (self) self->refresh();
  };
  WindowHelper::openPackagePurchaseWindow(data);
}
