/*
 * Switches between a purchase face and an owned face, and grants the goods through RewardHelper
 * behind a wait screen. A successful grant changes the face and stores a callback, which onClose
 * runs before the base close to show the gem toast. The grant's result arrives in a callback, so
 * the window is held through a Ref and tested before use.
 */
#include "game/screens/shop/UINoAdsWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/UILoadingWait.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/RewardHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/shop/PackageGrant.h"

void UINoAdsWindow::setNoAdsLayout(engine::Button* purchase, engine::Button* confirm, engine::Text* price) {
  m_btnPurchase = purchase;
  m_btnConfirm = confirm;
  m_textPrice = price;
}

void UINoAdsWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Drops the toast step of an earlier grant, so that closing without a new one shows nothing.
  m_purchaseToCloseCallback = nullptr;
  const UserDB* user = DBHelper::get<UserDB>();
  // A missing user record counts as not owned and shows the purchase button.
  showFaces(user && user->noAds());
  if (m_btnPurchase) m_btnPurchase->setInteractable(!PackageGrant::isLimited(m_goodsId));
}

void UINoAdsWindow::showFaces(bool owned) {
  if (m_btnPurchase) m_btnPurchase->gameObject()->setActive(!owned);
  if (m_btnConfirm) m_btnConfirm->gameObject()->setActive(owned);
}

void UINoAdsWindow::onPurchase() {
  // The limit is tested first, so goods at their limit never reach the connection check. The tap
  // sound below plays whichever way this goes.
  if (!PackageGrant::isLimited(m_goodsId) && PackageGrant::checkInternet()) {
    Tamlib::Loading::UILoadingCreateData wait;
    wait.allowHide = false;
    const std::string waitName(eUILoading::UILoadingWait);
    GameUILoadingManager::instance()->start<UILoadingWait>(waitName, wait);
    engine::Ref<UINoAdsWindow> self(this);
    RewardHelper::applyGoods(m_goodsId, [self, waitName](RewardResults results) {
      // The wait ends before the result and the window are checked; otherwise a failed grant or a
      // window already gone would leave the wait screen up.
      GameUILoadingManager::instance()->forceDone(waitName, true);
      if (results.result == eRewardResult::Fail || !self) return;
      self->showFaces(true);
      engine::Ref<UINoAdsWindow> window = self;
      self->m_purchaseToCloseCallback = [window] {
        if (window) window->openGemToast();
      };
    });
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UINoAdsWindow::onClose() {
  if (m_purchaseToCloseCallback) m_purchaseToCloseCallback();
  UIGameWindow::onClose();
}

// Takes the package's rewards in order, skipping missing rows and other kinds, and stops at the
// first gem reward. With a non-gem reward, then gems of maxCount 500 and 100, a single toast shows
// 500. Without goods, package or gem reward there is no toast.
void UINoAdsWindow::openGemToast() const {
  GameTableManager* tables = GameTableManager::instance();
  const auto* goods = tables->getRow<GoodsRow>(eTable::Goods, m_goodsId);
  const auto* package = goods ? tables->getRow<RewardPackageRow>(eTable::RewardPackage, goods->rewardPackageId()) : nullptr;
  if (!package) return;
  for (int rewardId : package->rewardIds()) {
    const auto* reward = tables->getRow<RewardRow>(eTable::Reward, rewardId);
    if (!reward || reward->rewardType() != eReward::Gem) continue;
    UIToastWindowCreateData toast;
    toast.desc = StringHelper::get(eString::ToastGetGem, reward->maxCount());
    WindowHelper::openToastWindow(toast);
    return;
  }
}
