#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

// The gold earned while the game was closed, shown as it stands when the window opens. The
// claim grants the reward computed at the tap (it may have grown meanwhile), the ad claim
// twice that after a watched ad; either clears the offline stamp and closes. A failed ad
// changes nothing and the window stays. The back key and the close button grant nothing and
// keep the stamp.
//
// Buttons of its template: "OfflineRewardGetButton", "OfflineRewardAdsButton",
// "OfflineRewardCloseButton".
class UIOfflineRewardWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::OfflineRewardWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template.
  void setTextReward(engine::Text* text) { m_textReward = text; }

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onGetReward();
  void onGetAdsReward();

 private:
  engine::Ref<engine::Text> m_textReward;
};
