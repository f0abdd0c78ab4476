#pragma once

#include "game/field/root/FieldObject.h"

// A decoration site of the harbour: unbuilt, building, then revealed, when it produces
// hearts. So far only what the harbour root and the overlays call; `activated` follows
// initialize, activate and Dispose.
class Deco : public FieldObject {
 public:
  using FieldObject::Dispose;

  bool activated() const { return m_activated; }

  // Back to the unbuilt look.
  void initialize();
  void activate(bool playCutScene);
  // Starts (or, with `immediately`, resumes the display of) the build from the record.
  void startbuild(bool immediately);

 protected:
  void Dispose(bool disposing) override;

 private:
  bool m_activated = false;
};
