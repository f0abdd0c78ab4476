/*
 * Gives each object an instance id from a shared counter, manages the lifeline its handles share,
 * and passes non-null destroy and survive requests to World.
 */
#include "engine/objects/Object.h"

#include <atomic>

#include "engine/objects/World.h"

namespace engine {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object(std::string name) : m_name(std::move(name)), m_instanceId(nextInstanceId++) {}

Object::~Object() { severLifeline(); }

detail::Lifeline* Object::lifeline() const {
  if (!m_lifeline) m_lifeline = new detail::Lifeline{const_cast<Object*>(this), 0};
  return m_lifeline;
}

// With handles left, the last Ref to let go frees the lifeline. Clearing m_lifeline makes a second
// call harmless.
void Object::severLifeline() {
  if (!m_lifeline) return;
  m_lifeline->object = nullptr;
  if (m_lifeline->handles == 0) delete m_lifeline;
  m_lifeline = nullptr;
}

void Object::destroy(Object* object) {
  if (object) World::requestDestroy(object);
}

void Object::destroyImmediate(Object* object) {
  if (object) World::destroyNow(object);
}

void Object::dontDestroyOnLoad(Object* object) {
  if (object) World::makeSurvive(object);
}

}  // namespace engine
