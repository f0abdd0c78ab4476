#pragma once

#include "game/field/overlays/UIFieldObject.h"

// The marker of a view point in the look-around mode, on the view-point canvas; a tap views
// that point.
class UIFieldViewPoint : public UIFieldObject {
 public:
  int id() const { return m_id; }

  void initialize(int id, engine::Transform* target);
  void onClick();

 private:
  int m_id = 0;
};
