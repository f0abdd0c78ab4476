#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

class UIAbilityLayoutGroup;
class UIManagerLayoutGroupItem;

// One manager: its card, name, grade and kind, its ability lines with the next level's
// values, and the level-up for spare cards and hearts. A manager the player does not hold
// shows its first level and the way to the shop instead of the level-up; a reward preview
// (hideUpgradeButton) shows neither.
//
// A level-up needs a next level, the cards and the hearts; short of any it does nothing at
// all (the button is not interactable then). It takes the cards and hearts, moves the
// manager to the next level, raises RefreshManagerCard, RefreshAllContentStatus,
// RefreshSlotPanel and SelectManagerCard in that order, redraws, logs the levels 2, 10, 20
// and 30 and plays Se_BtnUpgrade. The change reaches the device at the next full save.
//
// Buttons of its template: "ManagerInfoUpgradeButton", "ManagerInfoCloseButton"; the
// go-to-shop button "ManagerInfoGoToShop" opens the shop.
class UIManagerInfoWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::ManagerInfoWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Text* name = nullptr;
    engine::Text* type = nullptr;
    engine::Text* grade = nullptr;
    engine::Button* upgrade = nullptr;
    engine::GameObject* goToShop = nullptr;
    engine::Text* needCardCount = nullptr;
    engine::Text* needHeartCount = nullptr;
    UIManagerLayoutGroupItem* item = nullptr;
    UIAbilityLayoutGroup* abilityLayoutGroup = nullptr;
  };
  // Set by the template.
  void setInfoLayout(const Layout& layout);

  // The window set-up, then the texts of a UIManagerInfoWindowCreateData's manager.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void refresh() override;
  void setManager(int managerId);

  void onClickUpgrade();
  // The go-to-shop button: the shop on its first page.
  void onOpenShopWindow();

  int managerId() const { return m_managerId; }

 private:
  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Text> m_textType;
  engine::Ref<engine::Text> m_textGrade;
  engine::Ref<engine::Button> m_btnUpgrade;
  engine::Ref<engine::GameObject> m_objGoToShop;
  engine::Ref<engine::Text> m_textNeedCardCount;
  engine::Ref<engine::Text> m_textNeedHeartCount;
  engine::Ref<UIManagerLayoutGroupItem> m_item;
  engine::Ref<UIAbilityLayoutGroup> m_abilityLayoutGroup;

  int m_managerId = 0;
  bool m_hideUpgradeButton = false;
};
