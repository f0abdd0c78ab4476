#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/state/StateFunction.h"
#include "game/data/rules/GachaData.h"
#include "game/screens/manager/UIGameWindow.h"

class ManagerBox;
class UIManagerGachaLayoutGroup;
class UIManagerLayoutGroupItem;
class UINewManagerInfoPanel;

// The box opening: the box model over the window and the drawn cards (already recorded)
// revealed one per tap of the open button, each flying from the start anchor into its
// manager's cell of the list; a single draw lands on the end anchor instead and its cell keeps
// count 0. The count text shows the draws not yet started. Skip (shown while two or more draws
// remain) reveals the rest at once, presenting the new managers among them first. A new
// manager opens the new-manager panel. The back key does nothing until the last draw has
// started or skip was pressed; from then on it, and the confirm button, close the window.
//
// Closing or disposing the window ends every tween of its cards and panel without running
// their completions, so a card in flight lands nowhere.
//
// Buttons of its template: "ManagerGachaOpenButton", "ManagerGachaSkipButton",
// "ManagerGachaConfirmButton" and the panel's "ManagerGachaInfoPanelButton".
class UIManagerGachaWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  enum class eState { None = 0, Gacha = 1, OneGacha = 2 };

  static constexpr float FlySeconds = 0.25f;
  static constexpr float PauseSeconds = 0.25f;
  static constexpr float SettleSeconds = 0.1f;
  static constexpr float StartScale = 0.2f;

  // The template at eWindow::path(eWindow::ManagerGachaWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Text* count = nullptr;
    engine::GameObject* confirmButton = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* gachaButton = nullptr;
    engine::GameObject* effect = nullptr;
    engine::RectTransform* cardStartPoint = nullptr;
    engine::RectTransform* cardEndPoint = nullptr;
    UIManagerGachaLayoutGroup* layoutGroup = nullptr;
    UINewManagerInfoPanel* infoPanel = nullptr;
  };
  // Set by the template.
  void setGachaLayout(const Layout& layout);

  void awake() override;
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  // Removes the box model and the single draw's card, plays the close sound, then closes.
  void close(std::function<void()> closeCallback) override;
  void back() override { close(nullptr); }

  void onGacha();
  void onSkip();
  void onConfirm() { close(nullptr); }

  eState state() const { return static_cast<eState>(m_state.curType()); }
  ManagerBox* managerBox() const { return m_managerBox.get(); }

 protected:
  // With disposing: the tweens ended, the single draw's card back, the panel and the list
  // disposed, the box model removed, then the window base.
  void Dispose(bool disposing) override;

 private:
  void createManagerBox(int managerboxId);
  void playManagerBoxAnimation();
  UIManagerLayoutGroupItem* createManagerItem(int managerId);
  void beginGacha(const Tamlib::StateArgs& args);
  void beginOneGacha(const Tamlib::StateArgs& args);
  void revealCard(GachaData draw);
  void landCard(UIManagerLayoutGroupItem* card, GachaData draw);
  void revealSingleCard(GachaData draw);
  void placeAll(const std::vector<GachaData>& draws);
  void setCountText(std::size_t count);
  // Ends the tweens of the cards in flight without their completions.
  void killTweens();

  engine::Ref<engine::Text> m_textCount;
  engine::Ref<engine::GameObject> m_objConfirmButton;
  engine::Ref<engine::GameObject> m_objSkipButton;
  engine::Ref<engine::GameObject> m_objGachaButton;
  engine::Ref<engine::GameObject> m_objEffect;
  engine::Ref<engine::RectTransform> m_cardStartPoint;
  engine::Ref<engine::RectTransform> m_cardEndPoint;
  engine::Ref<UIManagerGachaLayoutGroup> m_layoutGroup;
  engine::Ref<UINewManagerInfoPanel> m_infoPanel;

  Tamlib::StateFunction m_state;
  engine::Ref<ManagerBox> m_managerBox;
  std::deque<GachaData> m_gachaDatas;
  bool isOneGacha = false;
  engine::Ref<UIManagerLayoutGroupItem> m_centerManagerItem;
  std::vector<engine::Ref<UIManagerLayoutGroupItem>> m_flyingCards;
};
