/*
 * Offers gold or gems for watching an ad and pays them on closing. initialize copies the offer and
 * shows the ad button with the matching content. onClickAd starts the ad, whose callback reveals
 * the reward button and sets m_adsShowed. The reward and close buttons both end in onClose, which
 * pays only while that flag is set, then tells the system behind the placement that the offer is
 * used.
 */
#include "game/screens/rewards/UIAdRewardWindow.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "framework/core/helpers/Extension.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/rewards/UIAdRewardWindowCreateData.h"

void UIAdRewardWindow::setAdRewardLayout(const Layout& layout) {
  m_objGoldContent = layout.goldContent;
  m_objGemContent = layout.gemContent;
  m_textGold = layout.gold;
  m_textGem = layout.gem;
  m_objAdButton = layout.adButton;
  m_objGoldRewardButton = layout.goldRewardButton;
  m_objGemRewardButton = layout.gemRewardButton;
}

namespace {

// Skips an empty reference, so callers need not test each object of the layout.
void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void UIAdRewardWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const UIAdRewardWindowCreateData defaults;
  const auto* data = dynamic_cast<const UIAdRewardWindowCreateData*>(&createData);
  // Create data of another type falls back to no placement and a reward of 0 gold.
  if (!data) data = &defaults;
  m_adsType = data->adsType;
  m_rewardType = data->rewardType;
  m_reward = data->reward;
  show(m_objAdButton, true);
  show(m_objGoldRewardButton, false);
  show(m_objGemRewardButton, false);
  if (m_rewardType == eReward::Gem) {
    show(m_objGemContent, true);
    show(m_objGoldContent, false);
    // Gems are written out in full with commas, while gold, which can grow far larger as a
    // BigInteger, is shortened to a unit.
    if (m_textGem) m_textGem->setText(Extension::toComma(m_reward));
  } else if (m_rewardType == eReward::Gold) {
    show(m_objGoldContent, true);
    show(m_objGemContent, false);
    if (m_textGold) m_textGold->setText(BigIntHelper::valueToUnit(m_reward));
  }
}

void UIAdRewardWindow::onClickAd() {
  // The ad may finish after the window is gone, so the callback holds a reference it can test
  // instead of a bare this.
  engine::Ref<UIAdRewardWindow> self(this);
  GameAdsManager::instance()->showAds(m_adsType, [self](bool watched) {
    // An ad that was not watched changes nothing; the ad button stays and can be tapped again.
    if (!watched || !self) return;
    if (self->m_rewardType == eReward::Gem) show(self->m_objGemRewardButton, true);
    if (self->m_rewardType == eReward::Gold) show(self->m_objGoldRewardButton, true);
    self->m_adsShowed = true;
    // Stays empty for other placements or reward types, and then no analytics event is logged.
    std::string value;
    if (self->m_adsType == eAdsSystem::AdGoldReward) value = "AD_X10Gold";
    if (self->m_adsType == eAdsSystem::AdCustomerReward) {
      if (self->m_rewardType == eReward::Gem) value = "AD_10Gem";
      if (self->m_rewardType == eReward::Gold) value = "AD_X5Gold";
    }
    if (!value.empty()) AnalyticsHelper::logEvent("AdsSystem", "AD_Common", value);
  });
}

// Goes through onClose so that payment has one place and one flag, whichever button is tapped.
void UIAdRewardWindow::onClickReward() { onClose(); }

void UIAdRewardWindow::onClose() {
  if (m_adsShowed) {
    // A second tap while the window fades out must not pay again.
    m_adsShowed = false;
    UIToastWindowCreateData toast;
    if (m_rewardType == eReward::Gem) {
      // Gems are added as an int, so the reward must fit in one; gold is passed on as a
      // BigInteger.
      DBHelper::get<UserDB>()->increaseGem(static_cast<int>(m_reward.get_si()));
      toast.desc = StringHelper::get(eString::ToastGetGem, m_reward.get_str());
      WindowHelper::openToastWindow(toast);
    } else if (m_rewardType == eReward::Gold) {
      if (CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData()) play->increaseGold(m_reward);
      toast.desc = StringHelper::get(eString::ToastGetGold, BigIntHelper::valueToUnit(m_reward));
      WindowHelper::openToastWindow(toast);
    }
    // What follows the payment depends on the placement, not on the reward type: a gold reward
    // from an ad customer sends the customer away and leaves the offer's schedule alone.
    if (m_adsType == eAdsSystem::AdGoldReward) {
      CoreGame* game = CoreGame::current();
      // The schedule is restarted only if a game is running and has the offer system.
      if (AdGoldRewardSystem* offer = game ? game->adGoldRewardSystem() : nullptr) {
        offer->startSchedule(ConfigHelper::getConfigFloatValue(eConfig::AdRewardGoldTime));
      }
    } else if (m_adsType == eAdsSystem::AdCustomerReward) {
      Tamlib::Events::EventManagerEx::Invoke(
          Tamlib::Events::EventManager::Allocate<LeaveAdCustomerEventArgs>()->Config(eFieldEvent::LeaveAdCustomer));
    }
  }
  // Reached with or without a payment; with no watched ad the window just closes.
  engine::AudioMiddleware::playSound(eSound::Se_BtnClose);
  close(nullptr);
}
