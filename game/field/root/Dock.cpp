/*
 * Borrows the dock's overlay from a pool and gives it back on disposal, with m_uiDock as the link
 * between the two.
 */
#include "game/field/root/Dock.h"

#include "game/data/kinds/NameConstants.h"
#include "game/field/overlays/UIFieldDock.h"
#include "game/field/root/FieldPools.h"

void Dock::initialize() {
  UIFieldDock* overlay = FieldPools::popOverlay<UIFieldDock>(ePool::UIFieldDock);
  // When the pool gives nothing, m_uiDock is not set and disposal has no overlay to return.
  if (!overlay) return;
  overlay->initialize(m_id, m_uiLocation.get());
  m_uiDock = overlay;
}

void Dock::Dispose(bool disposing) {
  if (disposing) {
    if (UIFieldDock* overlay = m_uiDock.get()) overlay->Dispose();
    m_uiDock = nullptr;
  }
  FieldObject::Dispose(disposing);
}
