/*
 * Shows one shop entry and sells it. refresh goes from the Shop row to its Goods row and sets
 * title, icon, price and button. A tap looks both rows up again and splits by pay type: an ad,
 * gems or hearts after a question, or a grant at once. Each way ends in grantReward, which adds
 * the reward to the player's records. Callbacks that answer later carry ids and look their rows up
 * anew.
 */
#include "game/screens/shop/UIShopCommonPanel.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/base/Format.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/UILoadingWait.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/shop/PackageGrant.h"

namespace {

const ShopRow* shopRow(int shopId) { return GameTableManager::instance()->getRow<ShopRow>(eTable::Shop, shopId); }

// The goods an entry sells; none for an entry without goods.
const GoodsRow* goodsOf(const ShopRow& shop) {
  // An id of 0 or less marks an entry without goods, so the table is not asked.
  if (shop.onceGoodsId() <= 0) return nullptr;
  return GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, shop.onceGoodsId());
}

CorePlayData* playData() {
  CorePlayDB* play = DBHelper::get<CorePlayDB>();
  // Null when there is no record or the record has no play data, so each caller tests the result.
  return play ? play->getPlayData() : nullptr;
}

void shortageToast(eString currency) {
  UIToastWindowCreateData toast;
  // The currency's own name is looked up first and then put into the message.
  toast.desc = StringHelper::get(eString::MsgNotEnoughSomething, StringHelper::get(currency));
  WindowHelper::openToastWindow(toast);
}

}  // namespace

void UIShopCommonPanel::setLayout(engine::Text* title, engine::Text* price, engine::Image* icon,
                                  engine::Button* purchase) {
  m_textTitle = title;
  m_textPrice = price;
  m_imgIcon = icon;
  m_btnPurchase = purchase;
}

void UIShopCommonPanel::refresh() {
  const ShopRow* shop = shopRow(m_shopId);
  // The row is dereferenced further down, so a missing one has to end the method here.
  HARBOUR_FAIL_IF(!shop, , "Shop row {0} is missing", m_shopId);
  if (engine::Text* title = m_textTitle.get()) title->setText(StringHelper::get(shop->nameId()));
  if (engine::Image* icon = m_imgIcon.get()) icon->setSprite(GameResourceManager::instance()->getSprite(shop->iconName()));
  const GoodsRow* goods = goodsOf(*shop);
  // Comes before the return for missing goods, so an entry without goods gets a disabled button
  // and does not keep its former state.
  if (engine::Button* button = m_btnPurchase.get()) button->setInteractable(goods && !PackageGrant::isLimited(goods->id()));
  if (!goods) return;
  engine::Text* price = m_textPrice.get();
  if (!price) return;
  switch (goods->payType()) {
    case ePay::Gem:
      // Gems are written out in full with grouped digits, so 1200 reads "x1,200"; hearts below use
      // the short unit form.
      price->setText(StringHelper::get(eString::UpperX, engine::format("{0:N0}", goods->price())));
      break;
    case ePay::Heart:
      price->setText(StringHelper::get(eString::UpperX, BigIntHelper::valueToUnit(BigInteger(goods->price()))));
      break;
    // Goods paid by an ad or granted at once keep the price text the label already has.
    default:
      break;
  }
}

void UIShopCommonPanel::onPurchase() {
  const ShopRow* shop = shopRow(m_shopId);
  const GoodsRow* goods = shop ? goodsOf(*shop) : nullptr;
  // The limit is asked again at the tap, because the button's state dates from the last refresh.
  if (goods && !PackageGrant::isLimited(goods->id())) purchase(*shop, *goods);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIShopCommonPanel::purchase(const ShopRow& shop, const GoodsRow& goods) {
  // Lets the confirm callback find out whether the panel still exists when the player answers.
  engine::Ref<UIShopCommonPanel> self(this);
  const int goodsId = goods.id();
  switch (goods.payType()) {
    case ePay::Ads:
      // An ad that was not watched to its reward gives nothing. The callback needs no panel, so it
      // works even if the shop has been closed.
      GameAdsManager::instance()->showAds(goods.adsSystemId(), [goodsId](bool watched) {
        if (!watched) return;
        // Looked up again: the ad answers later.
        if (const auto* row = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, goodsId)) grantReward(*row);
      });
      return;
    case ePay::Gem:
    case ePay::Heart: {
      const bool gem = goods.payType() == ePay::Gem;
      const UserDB* user = DBHelper::get<UserDB>();
      // Gems are kept in UserDB and hearts in the play data, so both are fetched and the pay type
      // picks one.
      const CorePlayData* play = playData();
      // A missing record counts as not covered and leads to the shortage toast.
      const bool covered = gem ? user && user->canDecreaseGem(goods.price())
                               : play && play->canDecreaseHeart(BigInteger(goods.price()));
      if (!covered) {
        shortageToast(gem ? eString::Gem : eString::Heart);
        return;
      }
      UIMsgWindowCreateData question;
      question.mode = UIMsgWindow::eMode::ConfirmAndCancle;
      question.desc = StringHelper::get(eString::MsgPurchase, StringHelper::get(shop.nameId()));
      const int shopId = shop.id();
      // Runs after purchase has returned, so it captures ids and no references to the two rows.
      question.confirmCallback = [self, shopId, goodsId, gem] {
        const auto* row = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, goodsId);
        if (!row) return;
        grantReward(*row);
        if (gem) {
          if (UserDB* user = DBHelper::get<UserDB>()) user->decreaseGem(row->price());
        } else if (CorePlayData* play = playData()) {
          play->decreaseHeart(BigInteger(row->price()));
        }
        // Just the toast needs the panel; the reward and the payment above go through without it.
        if (self) {
          if (const ShopRow* entry = shopRow(shopId)) self->openComplete(*entry, false);
        }
      };
      WindowHelper::openMsgWindow(question);
      return;
    }
    default:
      // Any other pay type ends here without a grant.
      if (goods.payType() != PackageGrant::PayGranted) return;
      {
        // The purchase is answered at once, so the wait screen only flashes.
        Tamlib::Loading::UILoadingCreateData wait;
        wait.allowHide = false;
        const std::string waitName(eUILoading::UILoadingWait);
        GameUILoadingManager::instance()->start<UILoadingWait>(waitName, wait);
        // Takes the same name as start, so it ends the wait screen opened just above.
        GameUILoadingManager::instance()->forceDone(waitName, true);
      }
      PackageGrant::logShopBuy(goodsId);
      grantReward(goods);
      // Counted before the refresh below, which asks for the limit again and disables the button
      // once it is reached.
      if (GoodsDB* bought = DBHelper::get<GoodsDB>()) bought->addGoods(goodsId, 1);
      openComplete(shop, true);
      refresh();
      return;
  }
}

// Used by callbacks that hold no panel, so it must not depend on one. Gold and hearts go to the
// play data, gems to UserDB; a missing record is skipped and other reward types add nothing.
void UIShopCommonPanel::grantReward(const GoodsRow& goods) {
  const auto* reward = GameTableManager::instance()->getRow<RewardRow>(eTable::Reward, goods.rewardId());
  HARBOUR_FAIL_IF(!reward, , "Reward row {0} of goods {1} is missing", goods.rewardId(), goods.id());
  switch (reward->rewardType()) {
    case eReward::Gold:
      if (CorePlayData* play = playData()) play->increaseGold(BigInteger(reward->maxCount()));
      break;
    case eReward::Heart:
      if (CorePlayData* play = playData()) play->increaseHeart(BigInteger(reward->maxCount()));
      break;
    case eReward::Gem:
      if (UserDB* user = DBHelper::get<UserDB>()) user->increaseGem(reward->maxCount());
      break;
    default:
      break;
  }
}

void UIShopCommonPanel::openComplete(const ShopRow& shop, bool resultToast) const {
  UIToastWindowCreateData toast;
  toast.desc = StringHelper::get(eString::ToastPurchaseComplete, StringHelper::get(shop.nameId()));
  // The direct grant shows a toast that closes after a set time and not by a click; after a gem or
  // heart purchase the toast keeps its default behaviour.
  if (resultToast) {
    toast.closeDelay = PackageGrant::ResultToastSeconds;
    toast.useClickToClose = false;
  }
  WindowHelper::openToastWindow(toast);
}
