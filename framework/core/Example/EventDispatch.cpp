/*
 * Turns pointer input into stylus events on the event bus and logs the object that a press names.
 * One sender follows what the pointer's ray hits and remembers it between frames, so Enter and
 * Exit are raised on changes only. The other sender ignores the ray and reports its fixed target
 * on a double click. Both use the same Press key, so the receiver hears either one.
 */
#include "framework/core/Example/EventDispatch.h"

#include "engine/base/Log.h"
#include "engine/motion/SphereCollider.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Camera.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"

namespace Tamlib::Events::Example {

void EventDispatch::raise(StylusEvent type, engine::GameObject* target, int buttonId, const HitInfo& hit) {
  EventManagerEx::Invoke(EventManager::Allocate<StylusEventArgs>()->Config(type, gameObject(), target, buttonId, hit));
}

void EventDispatch::update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector2 pointer = engine::Input::mousePosition();
  engine::Ray ray = camera->screenPointToRay({pointer.x, pointer.y, 0.0f});
  engine::RaycastHit rayHit;
  if (!engine::SphereCollider::raycast(ray, rayHit, maxDistance, layerMask)) {
    if (engine::GameObject* old = selected.get()) {
      // Cleared before the event is raised, so a listener that reads the selection during this
      // Exit finds it empty.
      selected = nullptr;
      raise(StylusEvent::Exit, old, -1, {});
    }
    return;
  }
  HitInfo hit{rayHit.point, rayHit.normal, rayHit.distance};
  engine::GameObject* pointed = rayHit.collider->gameObject();
  if (pointed != selected.get()) {
    // Exit for the old object goes out before Enter for the new one, and both carry the hit on the
    // new object.
    if (engine::GameObject* old = selected.get()) raise(StylusEvent::Exit, old, -1, hit);
    selected = pointed;
    raise(StylusEvent::Enter, pointed, -1, hit);
  }
  if (engine::Input::getMouseButtonDown(0)) raise(StylusEvent::Press, pointed, 0, hit);
  if (engine::Input::getMouseButtonUp(0)) raise(StylusEvent::Release, pointed, 0, hit);
}

void EventDispatchInOnGUI::update() {
  if (!engine::Input::getMouseButtonDown(0)) return;
  float now = engine::Time::realtimeSinceStartup();
  bool doubleClick = m_lastClick >= 0.0f && now - m_lastClick <= DoubleClickSeconds;
  // Resetting to -1 after a double click makes the next click start a new pair: clicks at 1.0, 1.2
  // and 1.4 seconds raise one event, at 1.2.
  m_lastClick = doubleClick ? -1.0f : now;
  if (!doubleClick) return;
  engine::GameObject* object = target.get();
  EventManagerEx::Invoke(EventManager::Allocate<StylusEventArgs>()->Config(StylusEvent::Press, gameObject(), object, -1, {}));
}

void OnGUIEventReceive::awake() {
  EventManager::AddListener(StylusEvent::Press, EventManager::Listener(this, &OnGUIEventReceive::onPress));
}

void OnGUIEventReceive::onDestroy() {
  EventManager::RemoveListener(StylusEvent::Press, EventManager::Listener(this, &OnGUIEventReceive::onPress));
}

void OnGUIEventReceive::onPress(BaseEventArgs* args) {
  auto* stylus = static_cast<StylusEventArgs*>(args);
  // The double-click sender passes its target on even when it is null, hence the fallback text.
  engine::Log::log(stylus->Selected ? stylus->Selected->name() : std::string("you receive a null reference"));
}

}  // namespace Tamlib::Events::Example
