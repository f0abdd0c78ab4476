#include "game/field/stalls/Stall.h"

#include <utility>

void Stall::initialize() { m_activated = false; }

void Stall::activate(bool playCutScene) {
  (void)playCutScene;
  m_activated = true;
}

void Stall::startbuild(bool immediately) { (void)immediately; }

void Stall::refreshStatus() {}

void Stall::setState(eState state, Tamlib::StateArgs args) { m_state.setCase(static_cast<int>(state), std::move(args)); }

void Stall::Dispose(bool disposing) {
  if (disposing) m_activated = false;
  FieldObject::Dispose(disposing);
}
