#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

class DecoData;
class UIUpgradeButton;

// One decoration of the decoration window, in one of five states:
// - for sale (no record): the buy button with the price, in gold or gems (a heart price is
//   not sold: no price, the button not interactable);
// - building (not activated, build timer running): the build time left;
// - ready to open (not activated, no timer): the build button;
// - producing (activated, heart timer running): the heart time left;
// - hearts ready (activated, no timer): the collect button.
// Activated, it also shows the level-up button (the max marker at the last level). Every
// state shows the name, icon, level, level-up cost, the hearts a collection gives and the
// ability text (the last of the decoration's abilities).
//
// A per-frame routine writes the running timer's time left and redraws the row when the
// timer ends. Buying confirms through a question, takes the price, starts the build, flies
// the camera to the decoration (whose build starts on arrival) and closes the window;
// opening a finished build reveals the decoration and closes the window; collecting and
// levelling up keep it open. A tap that does not fit the state, a price the balance does
// not cover, and a level-up at the last level or short of gold do nothing (a level-up that
// makes no step neither redraws nor sounds).
//
// The row listens to RefreshHeartCostButton, which re-evaluates its buy button, from
// initialize to Dispose(true) or its destruction.
//
// Buttons of its template (the same in every row): "DecoBuyButton", "DecoBuildButton",
// "DecoAcquireButton", "DecoUpgradeButton".
class UIDecoLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  using UIGameLayoutGroupItem::Dispose;

  // The template at UI/Item/UIDecoLayoutGroupItem.
  static void buildTemplate(engine::GameObject& root);
  static constexpr engine::Vector2 RowSize{920.0f, 260.0f};

  struct Layout {
    engine::Text* level = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* ability = nullptr;
    engine::Image* buyCostIcon = nullptr;
    engine::Text* buyCost = nullptr;
    engine::Button* buy = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* buildButton = nullptr;
    engine::GameObject* acquireButton = nullptr;
    engine::Text* acquireHeart = nullptr;
    engine::GameObject* buildTimePanel = nullptr;
    engine::Text* buildTime = nullptr;
    engine::GameObject* heartTimePanel = nullptr;
    engine::Text* heartTime = nullptr;
    engine::Text* heartCount = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::Text* nextHeartCount = nullptr;
    engine::Text* levelUpCost = nullptr;
    UIUpgradeButton* upgradeButton = nullptr;
    engine::GameObject* maxPanel = nullptr;
  };
  // Set by the template.
  void setRowLayout(const Layout& layout);

  // A UIDecoLayoutGroupItemCreateData.
  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;
  void refresh() override;

  void onClickBuy();
  void onClickBuild();
  void onClickAcquireHeart();
  void onClickUpgrade();
  void onRefreshHeartCostButtonEvent(Tamlib::Events::BaseEventArgs* args);
  void onDestroy() override;

  int decoId() const { return m_decoId; }

 protected:
  void Dispose(bool disposing) override;

 private:
  engine::Routine coUpdateSchedule();
  void restartSchedule();
  void refreshBuyButton();
  void listen(bool add);

  engine::Ref<engine::Text> m_textLevel;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Text> m_textAbility;
  engine::Ref<engine::Image> m_imgBuyCostIcon;
  engine::Ref<engine::Text> m_textBuyCost;
  engine::Ref<engine::Button> m_btnBuy;
  engine::Ref<engine::GameObject> m_objBuyButton;
  engine::Ref<engine::GameObject> m_objBuildButton;
  engine::Ref<engine::GameObject> m_objAcquireButton;
  engine::Ref<engine::Text> m_textAcquireHeart;
  engine::Ref<engine::GameObject> m_objBuildTimePanel;
  engine::Ref<engine::Text> m_textBuildTime;
  engine::Ref<engine::GameObject> m_objHeartTimePanel;
  engine::Ref<engine::Text> m_textHeartTime;
  engine::Ref<engine::Text> m_textHeartCount;
  engine::Ref<engine::GameObject> m_objArrow;
  engine::Ref<engine::Text> m_textNextHeartCount;
  engine::Ref<engine::Text> m_textLevelUpCost;
  engine::Ref<UIUpgradeButton> m_upgradeButton;
  engine::Ref<engine::GameObject> m_objMaxPanel;

  // The decoration's record; null while it is not owned.
  DecoData* m_decoData = nullptr;
  engine::Coroutine m_coUpdateSchedule;
  int m_decoId = 0;
  bool m_listening = false;
};

class UIDecoLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  int decoId = 0;
};
