#include "game/field/decorations/Deco.h"

void Deco::initialize() { m_activated = false; }

void Deco::activate(bool playCutScene) {
  (void)playCutScene;
  m_activated = true;
}

void Deco::startbuild(bool immediately) { (void)immediately; }

void Deco::Dispose(bool disposing) {
  if (disposing) m_activated = false;
  FieldObject::Dispose(disposing);
}
