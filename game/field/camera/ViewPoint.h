#pragma once

#include "engine/motion/VirtualCamera.h"
#include "engine/objects/Ref.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "game/field/overlays/UIFieldViewPoint.h"

// A fixed shot of the field (its virtual camera, inactive until viewed) that the look-around
// mode blends to. While the look-around window shows the markers, the point has a marker on
// the view-point canvas whose tap views it.
class ViewPoint : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  int id() const { return m_id; }
  engine::VirtualCamera* vcam() const { return m_vcam.get(); }
  UIFieldViewPoint* fieldUI() const { return m_fieldUI.get(); }

  // The editor's value.
  void setVcam(engine::VirtualCamera* vcam) { m_vcam = vcam; }

  void initialize(int id);
  // The camera blends to this point (ViewPointStart) and back (ViewPointEnd).
  void view();
  void unview();
  // Takes a marker from its pool onto the view-point canvas unless the point has one.
  virtual void showUI();
  // Returns the marker to its pool.
  virtual void hideUI();

 protected:
  // Returns the marker.
  void Dispose(bool disposing) override;

 private:
  int m_id = 0;
  engine::Ref<engine::VirtualCamera> m_vcam;
  engine::Ref<UIFieldViewPoint> m_fieldUI;
};
