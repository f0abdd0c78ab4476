#pragma once

#include <cstdint>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisualEffect.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/screens/main/CurrencyCounters.h"
#include "game/screens/main/UILinearQuestPanel.h"
#include "game/screens/manager/UIGameWindow.h"

// The main screen: open under every other window while the harbour runs, alone in the
// navigation "Main". It shows the gold, gem and heart counters (counting up on each change),
// the harbour's profit per minute, the linear quest bar, the collect-all-hearts button, the
// ad gold offer's icon with its countdown, and the buttons to the other windows; its
// layout also carries the quick-upgrade and profit-boost buttons and the notify marks, which
// work on their own. The back key asks whether to quit; confirming saves every record, then
// ends the app through the bridge's "java.lang.System" "exit".
//
// The collect-all-hearts button shows while a decoration is activated, with the hearts
// ready over all of them (its visual effect on while there are none). Tapping it collects
// them, decoration by decoration in the record's order, with one toast for the total, and
// asks for the HeartCollectAll ad beside it whenever that ad's cool-down is over (the
// collection does not wait for the ad; a watched ad restarts the cool-down).
//
// The countdown is redrawn every frame while the game mode is Core, its label written only
// when the whole seconds it shows change.
//
// Buttons of its template: "MainMoveDockButton" (the camera to the dock), "MainLookAroundButton",
// "MainCollectHeartButton", the quest bar's "MainQuestShowButton" and "MainQuestInfoButton",
// "MainQuickUpgradeButton", "MainManagerCatalogButton", "MainDecoButton", "MainShopButton" (the
// shop's ManagerBox page), "MainNoAdsButton", "MainEventPackageButton", "MainAdGoldRewardIcon",
// "MainPrestigeButton", "MainSettingButton" and "MainAttendanceButton".
class UIMainWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  // The template at eWindow::path(eWindow::MainWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Text* gold = nullptr;
    engine::Text* gem = nullptr;
    engine::Text* heart = nullptr;
    engine::Text* profitPerSec = nullptr;  // it shows the profit per minute
    UILinearQuestPanel* questPanel = nullptr;
    engine::GameObject* collectHeartButton = nullptr;
    engine::Text* collectHeart = nullptr;
    engine::VisualEffect* heartEffect = nullptr;
    engine::GameObject* noAdsButton = nullptr;
    engine::GameObject* adGoldRewardIcon = nullptr;
    engine::Text* adGoldRewardLimitTime = nullptr;
    engine::GameObject* eventPackageButton = nullptr;
  };
  // Set by the template.
  void setMainLayout(const Layout& layout);

  // The window set-up, the quest bar, the listeners, a refresh, the countdown; the no-ads and
  // event-package buttons stay hidden until the first RefreshNoAds.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void refresh() override;
  // The quit question.
  void back() override;

  void refreshProfitPerMinute();
  void refreshCollectHeart();
  void refreshNoAds();

  // Button handlers.
  void onMoveDock();
  void onOpenLookAroundWindow();
  void onOpenSettingWindow();
  void onOpenPrestigeWindow();
  void onOpenAttendanceWindow();
  // The ad gold offer's icon: the ad reward window with the offer's current gold.
  void onOpenAdRewardWindow();
  void onCollectHeart();
  // The shop on the page of that UIShopWindow::eTab value.
  void onOpenShopWindow(int type);
  // The no-ads window; its closing redraws the no-ads button.
  void onOpenNoAdsWindow();
  void onOpenEventPackageWindow();
  void onOpenManagerCatalogWindow();
  void onOpenDecoWindow();

  // Listeners.
  void onTextLerpEvent(Tamlib::Events::BaseEventArgs* args) { m_counters.onTextLerpEvent(*this, args); }
  void onRefreshProfitPerMinuteEvent(Tamlib::Events::BaseEventArgs* args);
  void onRefreshCollectHeartEvent(Tamlib::Events::BaseEventArgs* args);
  void onSetActiveAdGoldRewardIconEvent(Tamlib::Events::BaseEventArgs* args);
  void onRefreshNoAdsEvent(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  // With disposing: the quest bar, the listeners, then the window base.
  void Dispose(bool disposing) override;

 private:
  engine::Routine coAdGoldRewardLimitTime();
  void showAdGoldRewardLimitTime(float remainTime);
  void listen(bool add);

  CurrencyCounters m_counters;
  engine::Ref<engine::Text> m_textProfitPerSec;
  engine::Ref<UILinearQuestPanel> m_questPanel;
  engine::Ref<engine::GameObject> m_objCollectHeartButton;
  engine::Ref<engine::Text> m_textCollectHeart;
  engine::Ref<engine::VisualEffect> m_heartEffect;
  engine::Ref<engine::GameObject> m_objNoAdsButton;
  engine::Ref<engine::GameObject> m_objAdGoldRewardIcon;
  engine::Ref<engine::Text> m_textAdGoldRewardLimitTime;
  engine::Ref<engine::GameObject> m_objEventPackageButton;
  engine::Coroutine m_coAdGoldRewardLimitTime;
  // The whole seconds the countdown label shows; -1 before its first write.
  std::int64_t m_shownLimitSeconds = -1;
  bool m_listening = false;
};
