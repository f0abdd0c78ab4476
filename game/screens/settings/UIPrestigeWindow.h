#pragma once

#include <string>
#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

class PrestigeRow;

// The prestige tiers, one page each, opened at the current tier. A page shows the tier's
// icon, name, gold-rate bonus and cost, and one of three purchase states: Done (opened),
// Enable (not opened, the previous tier opened, gold covering the cost) or Disable (any
// other). Buying a tier resets the harbour for it: confirmed, the tier is recorded, its cost
// taken, it becomes the current tier with its quest line, the scenery changes and the harbour
// starts over with the field's default gold; the window goes at once and the prestige cut
// scene plays, after which the result window opens.
//
// Only an Enable page buys: the purchase state is tested again at the tap and at the confirm,
// so a tier already opened, or one out of order, is never bought (nor the harbour reset)
// whatever the gold.
//
// Buttons of its template: "PrestigeEnableButton", "PrestigeDisableButton",
// "PrestigeDoneButton" (the three state panels, each tappable), "PrestigePrevButton",
// "PrestigeNextButton", "PrestigeCloseButton".
class UIPrestigeWindow : public UIGameWindow {
 public:
  // The cut scene that plays after a purchase.
  static constexpr std::string_view CutSceneName = "PrestigeCutScene";

  enum class eState { Done, Enable, Disable };

  // The template at eWindow::path(eWindow::PrestigeWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Image* icon = nullptr;
    engine::Text* prestigeName = nullptr;
    engine::Text* ability = nullptr;
    engine::GameObject* abilityObject = nullptr;
    engine::Text* pageCount = nullptr;
    engine::Text* needPrestige = nullptr;
    engine::Text* enableCost = nullptr;
    engine::Text* disableCost = nullptr;
    engine::GameObject* upgradeEnable = nullptr;
    engine::GameObject* upgradeDisable = nullptr;
    engine::GameObject* upgradeDone = nullptr;
    engine::GameObject* prevButton = nullptr;
    engine::GameObject* nextButton = nullptr;
  };
  // Set by the template.
  void setPrestigeLayout(const Layout& layout);

  int prestigeId() const { return m_prestigeId; }

  // The window set-up, the current tier's page, then tutorial 4001.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void refresh() override;
  // The purchase: on an Enable page, the question; its confirm buys the page's tier.
  void onUpgrade();
  void onNextPage();
  void onPrevPage();

  // The purchase state of that tier now; Disable for a missing row.
  static eState stateOf(int prestigeId);
  // The text of the tier's gold-rate bonus: its format text with the bonus in percent.
  static std::string abilityText(const PrestigeRow& row);

 private:
  void buy(int prestigeId);
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textPrestigeName;
  engine::Ref<engine::Text> m_textAbility;
  engine::Ref<engine::GameObject> m_objAbility;
  engine::Ref<engine::Text> m_textPageCount;
  engine::Ref<engine::Text> m_textNeedPrestige;
  engine::Ref<engine::Text> m_textEnableCost;
  engine::Ref<engine::Text> m_textDisableCost;
  engine::Ref<engine::GameObject> m_objUpgradeEnable;
  engine::Ref<engine::GameObject> m_objUpgradeDisable;
  engine::Ref<engine::GameObject> m_objUpgradeDone;
  engine::Ref<engine::GameObject> m_prevButton;
  engine::Ref<engine::GameObject> m_nextButton;
  int m_prestigeId = 0;
};
