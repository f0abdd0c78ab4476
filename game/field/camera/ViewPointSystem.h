#pragma once

#include "framework/core/singletons/DisposableBehaviour.h"
#include "game/field/camera/ViewPointDictionary.h"

// The view points of the look-around mode.
// - initialize gives each view point its key as id; no marker is shown.
// - view(id): the camera blends to that point when the map holds it; whatever the id, it
//   becomes currentViewId, the markers are hidden and the look-around window is put into
//   its view-point state (SetLookAroundWindowState ViewPoint).
// - unview(id): the camera blends back when the map holds it; currentViewId is 0 again and
//   every marker shows (whatever the window's marker toggle says).
class ViewPointSystem : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  // The editor's values.
  ViewPointDictionary& viewPoints() { return m_viewPoints; }
  // 0 while no view point is viewed.
  int currentViewId() const { return m_currentViewId; }

  void initialize();
  void view(int id);
  void unview(int id);
  // Every view point's showUI or hideUI, in map order.
  void showUIs();
  void hideUIs();

 protected:
  // Disposes every view point, each returning its marker.
  void Dispose(bool disposing) override;

 private:
  ViewPointDictionary m_viewPoints;
  int m_currentViewId = 0;
};
