#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/state/StateFunction.h"
#include "game/data/kinds/eLookAroundState.h"
#include "game/screens/manager/UIGameWindow.h"

// The window in which the player looks around the harbour: opened without a back block, so
// the field stays touchable around its buttons, it turns the camera's touch control on
// itself, fades the field overlays out and shows the view-point markers. Tapping a marker
// flies the camera to that view point (state ViewPoint: markers and the marker button
// hidden); back then returns to the harbour view (state None), and back in None closes the
// window. The marker button switches the markers off and on (its forbid mark shows while
// they are on). Disposing it fades the overlays back in and hides the markers.
//
// Buttons of its template: "LookAroundBackButton", "LookAroundFieldUIButton".
class UILookAroundWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;
  using eState = eLookAroundState;

  // The template at eWindow::path(eWindow::LookAroundWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template: the marker button and its forbid mark.
  void setLookAroundLayout(engine::GameObject* fieldUIsActivateButton, engine::GameObject* forbidMark);

  eState state() const { return static_cast<eState>(m_state.curType()); }
  bool fieldUIsActivated() const { return m_fieldUIsActivated; }

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void refresh() override;
  void back() override;
  void onBack() override { back(); }
  // Bound to the marker button.
  void onActivateFieldUI();
  void onSetLookAroundWindowStateEvent(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void stateNoneBegin(const Tamlib::StateArgs& args);
  void stateViewPointBegin(const Tamlib::StateArgs& args);
  void stopListening();

  engine::Ref<engine::GameObject> m_objFieldUIsActivateButton;
  engine::Ref<engine::GameObject> m_objForbidMark;
  bool m_fieldUIsActivated = true;
  Tamlib::StateFunction m_state;
};
