/*
 * Passes requests for a view point to the matching object in the map and hides or shows the
 * markers along with them. initialize must run before showUIs, because a marker is given the id
 * its view point holds at that moment.
 */
#include "game/field/camera/ViewPointSystem.h"

#include "game/data/events/EventKeys.h"
#include "game/data/events/UIEventArgs.h"
#include "game/field/camera/ViewPoint.h"
#include "game/field/root/FieldEvents.h"

void ViewPointSystem::initialize() {
  for (const auto& [id, viewPoint] : m_viewPoints) {
    if (viewPoint) viewPoint->initialize(id);
  }
}

void ViewPointSystem::view(int id) {
  if (ViewPoint* viewPoint = m_viewPoints.find(id)) viewPoint->view();
  m_currentViewId = id;
  hideUIs();
  // Raised last, so listeners find currentViewId set and the markers already hidden.
  FieldEvents::raise<SetLookAroundWindowStateEventArgs>(eUIEvent::SetLookAroundWindowState,
                                                        eLookAroundState::ViewPoint);
}

void ViewPointSystem::unview(int id) {
  if (ViewPoint* viewPoint = m_viewPoints.find(id)) viewPoint->unview();
  m_currentViewId = 0;
  showUIs();
}

void ViewPointSystem::showUIs() {
  for (const auto& [id, viewPoint] : m_viewPoints) {
    if (viewPoint) viewPoint->showUI();
  }
}

void ViewPointSystem::hideUIs() {
  for (const auto& [id, viewPoint] : m_viewPoints) {
    if (viewPoint) viewPoint->hideUI();
  }
}

void ViewPointSystem::Dispose(bool disposing) {
  if (disposing) {
    for (const auto& [id, viewPoint] : m_viewPoints) {
      if (viewPoint) viewPoint->Dispose();
    }
  }
  DisposableBehaviour::Dispose(disposing);
}
