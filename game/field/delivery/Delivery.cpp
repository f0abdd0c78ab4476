#include "game/field/delivery/Delivery.h"

void Delivery::initialize() { m_activated = false; }

void Delivery::activate() { m_activated = true; }

void Delivery::Dispose(bool disposing) {
  if (disposing) m_activated = false;
  FieldObject::Dispose(disposing);
}
