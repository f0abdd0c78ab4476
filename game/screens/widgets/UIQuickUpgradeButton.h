#pragma once

#include <optional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/data/rules/QuickUpgradeData.h"
#include "game/screens/widgets/UIUpgradeButton.h"

// The main screen's one-button upgrade: it offers the cheapest next step over the current
// field's activated stalls, deliveries and fishing spots (UpgradeHelper's quick-upgrade
// pick) and takes it on a click or on each repeat of a hold. It shows the step's cost, the
// icons of the content, its fish and the upgrade kind, and the level: a counter kind
// (ShipTransport, StallProduct, TransporterTransport) on the main level label, the others on
// the sub-level label. With no step, or one the gold does not cover, it shows its disabled
// look; a click then only plays its sound. It refreshes on RefreshQuickUpgradeButton, which
// every gold change raises.
class UIQuickUpgradeButton : public UIUpgradeButton {
 public:
  struct Layout {
    engine::GameObject* mainLevel = nullptr;
    engine::Text* mainLevelText = nullptr;
    engine::GameObject* subLevel = nullptr;
    engine::Text* subLevelText = nullptr;
    engine::Image* fishIcon = nullptr;
    engine::Text* cost = nullptr;
    engine::Image* mainContentIcon = nullptr;
    engine::Image* upgradeContentIcon = nullptr;
    engine::GameObject* upgradeMarker = nullptr;
    engine::GameObject* disable = nullptr;
    engine::GameObject* max = nullptr;
  };

  // The resource's values.
  void setLayout(const Layout& layout);
  const std::optional<QuickUpgradeData>& upgradeData() const { return m_upgradeData; }

  // The engine button's click, the listener and the first refresh.
  void awake() override;
  void onDestroy() override;

  void refresh();
  void onRefreshQuickUpgradeButtonEvent(Tamlib::Events::BaseEventArgs* args);
  // The upgrade sound, then the offered step when the gold covers it, then a refresh.
  void onUpgrade() override;

 private:
  void showLevel(bool onMainLabel, int level);

  engine::Ref<engine::GameObject> m_objMainLevel;
  engine::Ref<engine::Text> m_textMainLevel;
  engine::Ref<engine::GameObject> m_objSubLevel;
  engine::Ref<engine::Text> m_textSubLevel;
  engine::Ref<engine::Image> m_imgFishIcon;
  engine::Ref<engine::Text> m_textCost;
  engine::Ref<engine::Image> m_imgMainContentIcon;
  engine::Ref<engine::Image> m_imgUpgradeContentIcon;
  engine::Ref<engine::GameObject> m_objUpgradeMarker;
  engine::Ref<engine::GameObject> m_objDisable;
  engine::Ref<engine::GameObject> m_objMax;
  std::optional<QuickUpgradeData> m_upgradeData;
};
