#pragma once

#include "engine/base/BigInteger.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/kinds/eReward.h"
#include "game/screens/manager/UIGameWindow.h"

// The gold of the ad gold offer, or the gold or gems of an ad customer, paid for a watched
// ad. The ad only earns the reward: it is granted, at most once, when the window closes
// through its close or reward button after a watched ad; then the offer's wait starts over
// (AdGoldReward) or the ad customer leaves (AdCustomerReward). The back key closes it
// granting nothing and raising nothing.
//
// Buttons of its template: "AdRewardAdsButton", "AdRewardGoldRewardButton",
// "AdRewardGemRewardButton", "AdRewardCloseButton".
class UIAdRewardWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::AdRewardWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::GameObject* goldContent = nullptr;
    engine::GameObject* gemContent = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* gem = nullptr;
    engine::GameObject* adButton = nullptr;
    engine::GameObject* goldRewardButton = nullptr;
    engine::GameObject* gemRewardButton = nullptr;
  };
  // Set by the template.
  void setAdRewardLayout(const Layout& layout);

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onClickAd();
  void onClickReward();
  // The close button: the reward when an ad was watched, then the close sound and the closing.
  void onClose() override;

  bool adsShowed() const { return m_adsShowed; }

 private:
  engine::Ref<engine::GameObject> m_objGoldContent;
  engine::Ref<engine::GameObject> m_objGemContent;
  engine::Ref<engine::Text> m_textGold;
  engine::Ref<engine::Text> m_textGem;
  engine::Ref<engine::GameObject> m_objAdButton;
  engine::Ref<engine::GameObject> m_objGoldRewardButton;
  engine::Ref<engine::GameObject> m_objGemRewardButton;
  eAdsSystem m_adsType = eAdsSystem::None;
  eReward m_rewardType = eReward::Gold;
  BigInteger m_reward = 0;
  bool m_adsShowed = false;
};
