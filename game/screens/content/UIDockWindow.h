#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/screens/manager/UIGameWindow.h"

class UIFishStorageLayoutGroup;

// Where the harbour grows: the next fishing spot, and the next stall together with its
// delivery, are bought here for gold, strictly along their table chains (the last bought
// ids are in the play record; with none bought the dock row's start ids come first). It also
// shows how many of each the field holds and the fish in the dock's storage.
//
// A buy button is shown while its chain has a next content; its alpha is 1 when the gold
// covers the price and 0.3 otherwise, redrawn on every RefreshGoldCostButton. Past the end
// of the chain the max marker shows instead and the name is the last bought content's. A
// stall is bought only when the delivery chain has a next delivery too.
//
// A tap the gold covers asks to confirm; the confirm pays, records the content with its
// build timer, logs the purchase, flies the camera to the content's sign (the field starts
// the build when the flight ends) and closes this window at once. A stall purchase also
// restarts the ad car's cool time, and the ad gold offer's wait unless an offer is open.
//
// Buttons of its template: "DockCreateSpotButton", "DockCreateStallButton",
// "DockCloseButton".
class UIDockWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  static constexpr float UnaffordableAlpha = 0.3f;

  // The template at eWindow::path(eWindow::DockWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Text* spotName = nullptr;
    engine::Text* stallName = nullptr;
    engine::Image* spotFishIcon = nullptr;
    engine::Image* stallFishIcon = nullptr;
    engine::Text* spotCount = nullptr;
    engine::Text* stallCount = nullptr;
    engine::Text* spotCost = nullptr;
    engine::Text* stallCost = nullptr;
    engine::CanvasGroup* createSpotButton = nullptr;
    engine::CanvasGroup* createStallButton = nullptr;
    engine::GameObject* spotMax = nullptr;
    engine::GameObject* stallMax = nullptr;
    UIFishStorageLayoutGroup* fishList = nullptr;
  };
  // Set by the template.
  void setDockLayout(const Layout& layout);

  int dockId() const { return m_dockId; }

  // The window set-up, the gold listener, the dock id (a UIDockWindowCreateData), the fish
  // list, a refresh, then the buying tutorials: the fishing spot's, and the stall's once the
  // first is done.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void refresh() override;
  void refreshUIs();
  void refreshButtons();
  void refreshSpotButton();
  void refreshStallButton();

  // The buy buttons.
  void onClickCreateSpot();
  void onClickCreateStall();
  void onRefreshGoldCostButtonEvent(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  // With disposing: the gold listener and the fish list, then the window base.
  void Dispose(bool disposing) override;

 private:
  void buySpot(int spotId);
  void buyStall(int stallId, int deliveryId);
  void stopListening();

  engine::Ref<engine::Text> m_textSpotName;
  engine::Ref<engine::Text> m_textStallName;
  engine::Ref<engine::Image> m_imgSpotFishIcon;
  engine::Ref<engine::Image> m_imgStallFishIcon;
  engine::Ref<engine::Text> m_textSpotCount;
  engine::Ref<engine::Text> m_textStallCount;
  engine::Ref<engine::Text> m_textSpotCost;
  engine::Ref<engine::Text> m_textStallCost;
  engine::Ref<engine::CanvasGroup> m_cvCreateSpotButton;
  engine::Ref<engine::CanvasGroup> m_cvCreateStallButton;
  engine::Ref<engine::GameObject> m_objSpotMax;
  engine::Ref<engine::GameObject> m_objStallMax;
  engine::Ref<UIFishStorageLayoutGroup> m_fishLayoutgroup;
  int m_dockId = 0;
};
