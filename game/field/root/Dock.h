#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/field/root/FieldObject.h"


class UIFieldDock;

// The harbour's dock: the overlay above it shows the fish it holds and opens the dock window.
class Dock : public FieldObject {
 public:
  using FieldObject::Dispose;

  // The Dock table row id, also its record's key.
  int id() const { return m_id; }
  engine::Transform* uiLocation() const { return m_uiLocation.get(); }
  UIFieldDock* uiDock() const { return m_uiDock.get(); }

  // The editor's values.
  void setId(int id) { m_id = id; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }

  // Takes the dock overlay from its pool, under the field canvas, over the anchor.
  void initialize();

 protected:
  // Returns the overlay to its pool.
  void Dispose(bool disposing) override;

 private:
  int m_id = 0;
  engine::Ref<engine::Transform> m_uiLocation;
  engine::Ref<UIFieldDock> m_uiDock;
};
