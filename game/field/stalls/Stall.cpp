#include "game/field/stalls/Stall.h"

void Stall::initialize() { m_activated = false; }

void Stall::activate(bool playCutScene) {
  (void)playCutScene;
  m_activated = true;
}

void Stall::startbuild(bool immediately) { (void)immediately; }

void Stall::refreshStatus() {}

void Stall::Dispose(bool disposing) {
  if (disposing) m_activated = false;
  FieldObject::Dispose(disposing);
}
