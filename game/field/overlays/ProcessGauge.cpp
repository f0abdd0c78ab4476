/*
 * Wraps one pooled gauge that is taken on the first open, hidden and shown again between stops,
 * and given up on dispose; without a gauge the other calls do nothing.
 */
#include "game/field/overlays/ProcessGauge.h"

#include "game/data/kinds/NameConstants.h"
#include "game/field/root/FieldPools.h"

void ProcessGauge::open(engine::Transform* location) {
  if (!m_gauge) {
    UIFieldProcess* gauge = FieldPools::popOverlay<UIFieldProcess>(ePool::UIFieldProcess);
    // m_gauge stays empty here, so the next open asks the pool again.
    if (!gauge) return;
    // The location is used only when a gauge is taken; later opens keep this first target.
    gauge->initialize(location);
    m_gauge = gauge;
  }
  m_gauge->open(false);
}

void ProcessGauge::close() {
  if (UIFieldProcess* gauge = m_gauge.get()) gauge->close(false);
}

void ProcessGauge::setFill(float amount) {
  if (UIFieldProcess* gauge = m_gauge.get()) gauge->setFillAmount(amount);
}

void ProcessGauge::dispose() {
  if (UIFieldProcess* gauge = m_gauge.get()) gauge->Dispose();
  // Dropping the reference makes a later open take a gauge from the pool instead of using the
  // disposed one.
  m_gauge = nullptr;
}
