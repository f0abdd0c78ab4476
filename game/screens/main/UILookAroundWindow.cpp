/*
 * Lets the player look around the harbour with the field UIs faded out and view point markers in
 * their place. A small state machine has two cases: None, with the markers and their toggle
 * button, and ViewPoint, where both are hidden while a view is open. Events from outside switch
 * the case, and back returns from ViewPoint to None. The player's marker choice is kept in
 * m_fieldUIsActivated across these switches, and disposal undoes what initialize changed on the
 * field.
 */
#include "game/screens/main/UILookAroundWindow.h"

#include "framework/core/events/EventManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/UIEventArgs.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/manager/GameUIManager.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

ViewPointSystem* viewPoints() {
  CoreGame* game = CoreGame::current();
  return game ? game->viewPointSystem() : nullptr;
}

void showMarkers(bool show) {
  ViewPointSystem* system = viewPoints();
  if (!system) return;
  if (show) {
    system->showUIs();
  } else {
    system->hideUIs();
  }
}

void fadeFieldUIs(bool show) {
  // Asked before instance() is touched, so that a window going away after the UI manager, or
  // without one, leaves it alone.
  if (!GameUIManager::isInstantiated()) return;
  if (show) {
    GameUIManager::instance()->showFieldUIs(false);
  } else {
    GameUIManager::instance()->hideFieldUIs(false);
  }
}

}  // namespace

void UILookAroundWindow::setLookAroundLayout(engine::GameObject* fieldUIsActivateButton,
                                             engine::GameObject* forbidMark) {
  m_objFieldUIsActivateButton = fieldUIsActivateButton;
  m_objForbidMark = forbidMark;
}

void UILookAroundWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  Tamlib::Events::EventManager::AddListener(eUIEvent::SetLookAroundWindowState,
                                            Listener(this, &UILookAroundWindow::onSetLookAroundWindowStateEvent));
  // The window set-up turned camera touch off, as every window but the main one does; here
  // the player moves the camera around the buttons.
  if (CoreGame* game = CoreGame::current()) {
    if (CameraController* camera = game->cameraController()) camera->setActiveTouch(true);
  }
  fadeFieldUIs(false);
  // The cases have to be added before setCase, which enters None and so sets the markers and the
  // toggle button for the first time.
  m_state.initialize();
  m_state.addCase(static_cast<int>(eState::None),
                  Tamlib::StateFunctionCase().setBegin({this, &UILookAroundWindow::stateNoneBegin}));
  m_state.addCase(static_cast<int>(eState::ViewPoint),
                  Tamlib::StateFunctionCase().setBegin({this, &UILookAroundWindow::stateViewPointBegin}));
  m_state.setCase(static_cast<int>(eState::None));
  refresh();
}

// Shows the markers only if the player had them on, so coming back from a view point does not
// bring back markers that were switched off.
void UILookAroundWindow::stateNoneBegin(const Tamlib::StateArgs& args) {
  (void)args;
  if (m_fieldUIsActivated) showMarkers(true);
  if (engine::GameObject* button = m_objFieldUIsActivateButton.get()) button->setActive(true);
}

// Leaves m_fieldUIsActivated untouched: hiding the markers here is temporary, and stateNoneBegin
// reads the flag to restore them. The toggle button goes too, as a press would show markers during
// the view.
void UILookAroundWindow::stateViewPointBegin(const Tamlib::StateArgs& args) {
  (void)args;
  showMarkers(false);
  if (engine::GameObject* button = m_objFieldUIsActivateButton.get()) button->setActive(false);
}

void UILookAroundWindow::onSetLookAroundWindowStateEvent(Tamlib::Events::BaseEventArgs* args) {
  if (auto* state = dynamic_cast<SetLookAroundWindowStateEventArgs*>(args))
    m_state.setCase(static_cast<int>(state->state()));
}

void UILookAroundWindow::onActivateFieldUI() {
  m_fieldUIsActivated = !m_fieldUIsActivated;
  showMarkers(m_fieldUIsActivated);
  // Brings the mark in line with the new flag, which showMarkers does not do.
  refresh();
}

void UILookAroundWindow::refresh() {
  // Follows the flag and not the markers themselves, so it stays set during a view point while the
  // markers are hidden for a time.
  if (engine::GameObject* forbid = m_objForbidMark.get()) forbid->setActive(m_fieldUIsActivated);
}

void UILookAroundWindow::back() {
  if (state() == eState::ViewPoint) {
    // The view is closed while its id is still the current one, and then the case changes, which
    // brings back the button and, if chosen, the markers. From a view point it therefore takes two
    // back presses to leave: the first ends the view, the second closes the window.
    if (ViewPointSystem* system = viewPoints()) system->unview(system->currentViewId());
    m_state.setCase(static_cast<int>(eState::None));
    return;
  }
  close(nullptr);
}

void UILookAroundWindow::stopListening() {
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::SetLookAroundWindowState,
                                               Listener(this, &UILookAroundWindow::onSetLookAroundWindowStateEvent));
}

void UILookAroundWindow::onDestroy() { stopListening(); }

void UILookAroundWindow::Dispose(bool disposing) {
  if (disposing) {
    // Restores the field's own UIs and hides the markers whatever the player's choice was, since
    // the markers belong to this window's mode. This happens on disposal alone; onDestroy just
    // removes the listener.
    fadeFieldUIs(true);
    showMarkers(false);
    stopListening();
  }
  UIGameWindow::Dispose(disposing);
}
