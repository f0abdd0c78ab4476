#pragma once

#include "engine/objects/Ref.h"
#include "game/field/fishing/Ship.h"
#include "game/field/root/FieldObject.h"

// A fishing site of the harbour: unbuilt, building, built and then activated with its ship.
// So far only what the harbour root and the overlays call; `activated` follows initialize,
// activate and Dispose.
class FishingSpot : public FieldObject {
 public:
  using FieldObject::Dispose;

  bool activated() const { return m_activated; }
  // The spot's ship while it is activated, else null.
  Ship* ship() const { return m_ship.get(); }

  // Back to the unbuilt look.
  void initialize();
  void activate(bool playCutScene);
  // Starts (or, with `immediately`, resumes the display of) the build from the spot's record.
  void startbuild(bool immediately);

 protected:
  void Dispose(bool disposing) override;

 private:
  bool m_activated = false;
  engine::Ref<Ship> m_ship;
};
