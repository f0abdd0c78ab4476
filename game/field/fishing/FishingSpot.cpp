#include "game/field/fishing/FishingSpot.h"

void FishingSpot::initialize() { m_activated = false; }

void FishingSpot::activate(bool playCutScene) {
  (void)playCutScene;
  m_activated = true;
}

void FishingSpot::startbuild(bool immediately) { (void)immediately; }

void FishingSpot::Dispose(bool disposing) {
  if (disposing) m_activated = false;
  FieldObject::Dispose(disposing);
}
