/*
 * Shows the gold earned while away and pays it out, plain or doubled after an ad. The amount is
 * read from the offline record when the window opens and again at each claim. Both claims go
 * through grant, which pays, opens the toast and clears the stamp, and then they close the window.
 */
#include "game/screens/rewards/UIOfflineRewardWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"

namespace {

// Grants the gold, tells it in a toast and clears the stamp, so the same time away is never
// paid twice.
void grant(const BigInteger& reward, UIToastWindowCreateData toast) {
  if (CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData()) play->increaseGold(reward);
  toast.desc = StringHelper::get(eString::ToastGetGold, BigIntHelper::valueToUnit(reward));
  WindowHelper::openToastWindow(toast);
  DBHelper::get<OfflineRewardDB>()->lastOfflineTime.reset();
  engine::AudioMiddleware::playSound(eSound::Se_Jingle_ObjComplete);
}

}  // namespace

void UIOfflineRewardWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  if (m_textReward) m_textReward->setText(BigIntHelper::valueToUnit(DBHelper::get<OfflineRewardDB>()->getReward()));
}

void UIOfflineRewardWindow::onGetReward() {
  // getReward is evaluated before grant runs and clears the stamp.
  grant(DBHelper::get<OfflineRewardDB>()->getReward(), UIToastWindowCreateData{});
  close(nullptr);
}

void UIOfflineRewardWindow::onGetAdsReward() {
  engine::Ref<UIOfflineRewardWindow> self(this);
  GameAdsManager::instance()->showAds(eAdsSystem::OfflineReward, [self](bool watched) {
    // An ad not watched, or a window gone by the time it ends, grants nothing and keeps the stamp.
    if (!watched || !self) return;
    UIToastWindowCreateData toast;
    toast.closeDelay = 1.5f;
    toast.useClickToClose = false;
    // Read when the ad ends, not at the tap, and before the stamp is cleared: a reward of 500 pays
    // 1000.
    const BigInteger reward = DBHelper::get<OfflineRewardDB>()->getReward() * 2;
    grant(reward, toast);
    AnalyticsHelper::logEvent("AdsSystem", "AD_Common", "AD_Offline_Reward");
    self->close(nullptr);
  });
}
