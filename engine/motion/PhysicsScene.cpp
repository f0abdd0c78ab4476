#include "engine/motion/PhysicsScene.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/base/Log.h"
#include "engine/motion/Body.h"
#include "engine/motion/Collider.h"
#include "engine/motion/TriggerListener.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// A collider as this step sees it.
struct Entry {
  Collider* collider;
  int id;
  const GameObject* owner;
  bool trigger;
  Collider::WorldShape shape;
};

// Two touching colliders, the one made first (lower instance id) first.
struct Contact {
  Collider* first;
  Collider* second;
  int firstId;
  int secondId;
};

bool comesBefore(const Contact& a, const Contact& b) {
  return a.firstId != b.firstId ? a.firstId < b.firstId : a.secondId < b.secondId;
}

// A change to tell. The handles read null once a listener destroyed a collider, and the
// serials show whether one went away and came back meanwhile (its contacts were dropped
// then, so the change is void).
struct Call {
  Ref<Collider> first;
  Ref<Collider> second;
  std::uint32_t firstSerial;
  std::uint32_t secondSerial;
  bool enter;
};

struct State {
  std::vector<Body*> bodies;
  std::vector<Collider*> colliders;
  std::vector<Entry> entries;
  std::vector<Contact> contacts;
  std::vector<Contact> found;
  std::vector<Call> calls;
  std::vector<Call> enters;
  bool installed = false;
};

// Never freed: colliders and bodies may still be torn down while statics are destroyed.
State& state() {
  static State* physics = new State;
  return *physics;
}

// Asked to go away: the collider, its object or an ancestor is to be destroyed.
bool goingAway(const Collider& collider) {
  if (collider.isDestroyRequested()) return true;
  for (const Transform* at = collider.transform(); at; at = at->parent()) {
    if (at->gameObject()->isDestroyRequested()) return true;
  }
  return false;
}

bool boundsMeet(const Collider::WorldShape& a, const Collider::WorldShape& b) {
  return a.boundsMin.y <= b.boundsMax.y && b.boundsMin.y <= a.boundsMax.y && a.boundsMin.z <= b.boundsMax.z &&
         b.boundsMin.z <= a.boundsMax.z;
}

}  // namespace

void PhysicsScene::installStep() {
  State& s = state();
  if (s.installed) return;
  s.installed = true;
  Runtime::addHook(FramePhase::FixedStep, &PhysicsScene::step);
}

void PhysicsScene::addBody(Body* body) {
  installStep();
  state().bodies.push_back(body);
}

void PhysicsScene::removeBody(Body* body) { std::erase(state().bodies, body); }

void PhysicsScene::addCollider(Collider* collider) {
  State& s = state();
  if (std::find(s.colliders.begin(), s.colliders.end(), collider) != s.colliders.end()) return;
  ++collider->m_enabledSerial;
  s.colliders.push_back(collider);
}

void PhysicsScene::removeCollider(Collider* collider) {
  State& s = state();
  std::erase(s.colliders, collider);
  std::erase_if(s.contacts, [collider](const Contact& c) { return c.first == collider || c.second == collider; });
}

std::size_t PhysicsScene::contactCount() { return state().contacts.size(); }

void PhysicsScene::step() {
  moveBodies(Time::fixedDeltaTime());
  findContacts();
  tellListeners();
}

void PhysicsScene::moveBodies(float seconds) {
  for (Body* body : state().bodies) {
    if (body->isActiveAndEnabled()) body->integrate(seconds);
  }
}

void PhysicsScene::findContacts() {
  State& s = state();
  s.entries.clear();
  for (Collider* collider : s.colliders) {
    if (goingAway(*collider)) continue;
    Collider::WorldShape shape = collider->worldShape();
    // A volume at no number overlaps nothing (and would break the sort).
    if (!(shape.boundsMin.x <= shape.boundsMax.x)) continue;
    s.entries.push_back({collider, collider->getInstanceID(), collider->gameObject(), collider->isTrigger, shape});
  }
  // Sweep along x: only colliders whose spans on x meet are tested further.
  std::sort(s.entries.begin(), s.entries.end(), [](const Entry& a, const Entry& b) {
    return a.shape.boundsMin.x != b.shape.boundsMin.x ? a.shape.boundsMin.x < b.shape.boundsMin.x : a.id < b.id;
  });
  s.found.clear();
  for (std::size_t i = 0; i < s.entries.size(); ++i) {
    const Entry& a = s.entries[i];
    for (std::size_t j = i + 1; j < s.entries.size() && s.entries[j].shape.boundsMin.x <= a.shape.boundsMax.x; ++j) {
      const Entry& b = s.entries[j];
      if ((!a.trigger && !b.trigger) || a.owner == b.owner) continue;
      if (!boundsMeet(a.shape, b.shape) || !Collider::overlap(a.shape, b.shape)) continue;
      if (a.id < b.id) {
        s.found.push_back({a.collider, b.collider, a.id, b.id});
      } else {
        s.found.push_back({b.collider, a.collider, b.id, a.id});
      }
    }
  }
  std::sort(s.found.begin(), s.found.end(), comesBefore);

  // Both lists are sorted: one walk finds the contacts that ended and those that began.
  s.calls.clear();
  s.enters.clear();
  auto call = [](const Contact& c, bool enter) {
    return Call{c.first, c.second, c.first->m_enabledSerial, c.second->m_enabledSerial, enter};
  };
  std::size_t was = 0;
  std::size_t now = 0;
  while (was < s.contacts.size() || now < s.found.size()) {
    bool ended = now == s.found.size() || (was < s.contacts.size() && comesBefore(s.contacts[was], s.found[now]));
    bool began = !ended && (was == s.contacts.size() || comesBefore(s.found[now], s.contacts[was]));
    if (ended) {
      const Contact& c = s.contacts[was++];
      // A contact of a collider that is going away ends without a call.
      if (!goingAway(*c.first) && !goingAway(*c.second)) s.calls.push_back(call(c, false));
    } else if (began) {
      s.enters.push_back(call(s.found[now++], true));
    } else {
      ++was;
      ++now;
    }
  }
  for (Call& enter : s.enters) s.calls.push_back(std::move(enter));
  s.enters.clear();
  s.contacts.swap(s.found);
}

namespace {

bool present(const Collider* collider, std::uint32_t serial) {
  return collider && collider->isActiveAndEnabled() && collider->enabledSerial() == serial && !goingAway(*collider);
}

// Tells the listeners on `self`'s object; false once a listener destroyed one of the two.
bool tell(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
  const std::vector<Component*>& components = self->gameObject()->components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i];
    auto* listener = component->isDestroying() ? nullptr : dynamic_cast<TriggerListener*>(component);
    if (!listener) continue;
    try {
      if (enter) {
        listener->onTriggerEnter(*other);
      } else {
        listener->onTriggerExit(*other);
      }
    } catch (const std::exception& error) {
      Log::exception(error);
    } catch (...) {
      Log::error("An unknown exception was thrown by a trigger listener.");
    }
    if (!self || !other) return false;
  }
  return true;
}

}  // namespace

void PhysicsScene::tellListeners() {
  State& s = state();
  // Listeners may add and remove colliders, never calls: the list stays as it is.
  for (const Call& call : s.calls) {
    if (!present(call.first, call.firstSerial) || !present(call.second, call.secondSerial)) continue;
    if (!tell(call.first, call.second, call.enter)) continue;
    if (!present(call.first, call.firstSerial) || !present(call.second, call.secondSerial)) continue;
    tell(call.second, call.first, call.enter);
  }
  s.calls.clear();
}

}  // namespace engine
