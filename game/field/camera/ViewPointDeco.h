#pragma once

#include "game/field/camera/ViewPoint.h"

// A view point that looks at a decoration: its marker shows only once that decoration's
// record is activated.
class ViewPointDeco : public ViewPoint {
 public:
  int decoId() const { return m_decoId; }
  // The editor's value.
  void setDecoId(int decoId) { m_decoId = decoId; }

  void showUI() override;

 private:
  int m_decoId = 0;
};
