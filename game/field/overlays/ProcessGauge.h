#pragma once

#include "engine/objects/Ref.h"
#include "game/field/overlays/UIFieldProcess.h"

namespace engine {
class Transform;
}

// The process gauge a ship or a cart shows over itself while it works at a stop: taken from
// the overlay pool the first time it opens and kept for the later stops, until its owner
// disposes it.
class ProcessGauge {
 public:
  UIFieldProcess* get() const { return m_gauge.get(); }

  // Shows the gauge at `location`; no gauge when the pool has none.
  void open(engine::Transform* location);
  void close();
  void setFill(float amount);
  void dispose();

 private:
  engine::Ref<UIFieldProcess> m_gauge;
};
