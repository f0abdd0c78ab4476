#pragma once

#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/ui/UIPanel.h"
#include "game/data/kinds/eUpgrade.h"

class UIUpgradeButton;

// One level-up row of a fishing spot, stall or delivery, for one of the nine upgrade kinds
// (StallProduct to ShipHire; the layout fixes the kind). It shows the kind's title and icon,
// the level, the gold cost of the next step, the current and the next value and, at the last
// level, the max marker; its hold button steps the level through UpgradeHelper.
//
// Counter kinds (StallProduct, TransporterTransport, ShipTransport) read cost and values from
// the upgrade curves at the record's counter; at 2147483647 the texts keep what they showed.
// Chain kinds read the record's level row and its next row; a row without a next one still
// writes its cost. ShipHire shows "level/shipLimit" and the angler counts.
//
// A step is taken only when UpgradeHelper::canUpgrade holds; it pays the cost the row shows,
// redraws the row and plays the kind's sound (the stall and delivery kinds Se_BtnUpgrade, the
// fishing-spot kinds Se_BtnMain). Every RefreshGoldCostButton redraws the row, so a gold
// change re-enables or disables it; the row listens once however often it is rebound.
class UIUpgradePanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  struct Layout {
    UIUpgradeButton* upgradeButton = nullptr;
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* level = nullptr;
    engine::Text* cost = nullptr;
    engine::Text* curValue = nullptr;
    engine::Text* nextValue = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* maxPanel = nullptr;
  };
  // Builds a row of that kind under `parent` at that position (a template part of the windows
  // that hold rows). Its parts are named after the kind: "Upgrade<Kind>Button" (the hold
  // button, carrying the cost), "Upgrade<Kind>Level", "...CurValue", "...NextValue",
  // "...Arrow", "...Max", "...Title". The row wakes once built, so a kind outside 1 to 9
  // throws there.
  static UIUpgradePanel* buildRow(engine::GameObject& parent, eUpgrade upgradeType, engine::Vector2 position);
  // Set by the template before the row's object wakes.
  void setUpgradeLayout(eUpgrade upgradeType, const Layout& layout);

  eUpgrade upgradeType() const { return m_upgradeType; }
  int contentId() const { return m_contentId; }

  // The creation hook: a kind outside 1 to 9 throws ArgumentOutOfRangeError naming
  // "upgradeType" ("Not expected direction value: {kind}"); otherwise the kind's title and
  // icon (at its native size).
  void awake() override;

  // Binds the row to a fishing spot, stall or delivery id (the owner passes one of the kind's
  // content) and refreshes it.
  void setData(int id);
  // Redraws from the records.
  void refresh() override;
  void onRefreshGoldCostButtonEvent(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  // With disposing: stops listening.
  void Dispose(bool disposing) override;

 private:
  void refreshCounterPanel();
  void refreshChainPanel();
  // Arrow, next value and max marker for a row that has (or has not) a next step.
  void showNextStep(bool hasNext, bool affordable);
  void onUpgrade();
  void stopListening();

  eUpgrade m_upgradeType = eUpgrade::None;
  engine::Ref<UIUpgradeButton> m_upgradeButton;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textLevel;
  engine::Ref<engine::Text> m_textCost;
  engine::Ref<engine::Text> m_textCurValue;
  engine::Ref<engine::Text> m_textNextValue;
  engine::Ref<engine::GameObject> m_objArrow;
  engine::Ref<engine::GameObject> m_objMaxPanel;
  int m_contentId = 0;
};
