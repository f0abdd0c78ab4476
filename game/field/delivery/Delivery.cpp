/*
 * Manages one courier route from activation to disposal. activate marks the record, shows the
 * equipped manager, subscribes to manager changes and then creates the cart, which from there on
 * drives itself. The route keeps ownership of the path and lends it to the cart, so the two must
 * be taken down together. Later manager events swap or remove the figure, and refreshStatus passes
 * upgrades on to the cart.
 */
#include "game/field/delivery/Delivery.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/base/FailIf.h"
#include "engine/objects/GameObject.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/SystemRandom.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/root/FieldContentHelper.h"

namespace {
using Listener = Tamlib::Events::EventManager::Listener;
}

void Delivery::setPath(engine::LinePath path) {
  m_path = std::move(path);
  // The ends are stored as values because a cart later reverses this same path in place; reading
  // node 0 then could give the stall.
  m_dockPoint = m_path.empty() ? engine::Vector3::zero() : m_path.nodes().front();
  m_stallPoint = m_path.endNode();
}

void Delivery::initialize() { m_activated = false; }

void Delivery::activate() {
  m_activated = true;
  const DeliveryDB* deliveries = DBHelper::get<DeliveryDB>();
  DeliveryData* record = deliveries ? deliveries->get(m_id) : nullptr;
  if (record) {
    record->activated = true;
    if (record->slot.isEquipped()) createManager(record->slot.managerId());
  } else {
    // A missing record is reported, but the route still listens and gets its cart; only the
    // activated mark and the manager figure are skipped.
    engine::reportFailureOnce(engine::format("Record Delivery has no delivery {0}", m_id));
  }
  Tamlib::Events::EventManager::AddListener(eFieldEvent::SetActiveManagerModel,
                                            Listener(this, &Delivery::onSetActiveManagerModelEvent));
  createTransporter();
}

void Delivery::createTransporter() {
  Transporter* source = m_transporterTemplate.get();
  // Both checks come before the copy, so a route lacking its template or path ends up without a
  // cart and leaves no stray object behind.
  HARBOUR_FAIL_IF(!source, , "Delivery {0} has no transporter template", m_id);
  HARBOUR_FAIL_IF(m_path.empty(), , "Delivery {0} has no path", m_id);
  engine::GameObject* copy = engine::Templates::copy(*source->gameObject(), transform());
  Transporter* transporter = copy ? copy->getComponent<Transporter>() : nullptr;
  if (!transporter) {
    engine::Object::destroy(copy);
    return;
  }
  // The path goes in by reference and the cart keeps its address, so this delivery has to outlive
  // the cart.
  transporter->initialize(m_id, m_stallId, m_dockPoint, m_stallPoint, m_path);
  // On a path of length 50 the cart starts between 10 and 40, clear of both ends, so it doesn't
  // count as arrived at once. The random spot also keeps the carts of different routes from moving
  // in step.
  const float length = m_path.length();
  transporter->transform()->setPosition(
      m_path.positionAt(Tamlib::SystemRandom::range(0.2f * length, 0.8f * length)));
  m_transporter = transporter;
}

void Delivery::createManager(int managerId) {
  // The old figure goes first, so swapping managers never leaves two at the same point.
  removeManager();
  m_managerModel = FieldContentHelper::createManagerModel(managerId, m_managerPoint.get());
}

void Delivery::removeManager() { FieldContentHelper::removeManagerModel(m_managerModel); }

void Delivery::refreshStatus() {
  if (Transporter* transporter = m_transporter.get()) transporter->refreshStatus();
}

void Delivery::onSetActiveManagerModelEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* manager = dynamic_cast<const SetActiveManagerModelEventArgs*>(args);
  // A null or differently typed argument fails the cast and is ignored, as is an event for a route
  // that isn't active.
  if (!m_activated || !manager) return;
  if (manager->contentType() != eFieldContent::Delivery || manager->contentId() != m_id) return;
  if (manager->active()) {
    createManager(manager->managerId());
  } else {
    removeManager();
  }
}

void Delivery::removeListeners() {
  // Must name the same event and method as the AddListener in activate, or the subscription would
  // stay.
  Tamlib::Events::EventManager::RemoveListener(eFieldEvent::SetActiveManagerModel,
                                               Listener(this, &Delivery::onSetActiveManagerModelEvent));
}

// Covers an object destroyed without a Dispose, whose listener would otherwise still be bound to
// it.
void Delivery::onDestroy() { removeListeners(); }

void Delivery::Dispose(bool disposing) {
  if (disposing) {
    if (Transporter* transporter = m_transporter.get()) {
      // Runs before the destroy, while the cart and cat models still hang under the object and can
      // be released on their own.
      transporter->Dispose();
      engine::Object::destroy(transporter->gameObject());
    }
    m_transporter = nullptr;
    removeListeners();
    removeManager();
    m_activated = false;
  }
  FieldObject::Dispose(disposing);
}
