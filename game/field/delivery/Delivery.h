#pragma once

#include "engine/objects/Ref.h"
#include "game/field/delivery/Transporter.h"
#include "game/field/root/FieldObject.h"

// The delivery that serves one stall, activated together with it. So far only what the
// harbour root and the overlays call; `activated` follows initialize, activate and Dispose.
class Delivery : public FieldObject {
 public:
  using FieldObject::Dispose;

  bool activated() const { return m_activated; }
  // The delivery's transporter while it is activated, else null.
  Transporter* transporter() const { return m_transporter.get(); }

  // Clears `activated`.
  void initialize();
  void activate();

 protected:
  void Dispose(bool disposing) override;

 private:
  bool m_activated = false;
  engine::Ref<Transporter> m_transporter;
};
