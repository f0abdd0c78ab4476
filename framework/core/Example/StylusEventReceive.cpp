/*
 * Registers a set of stylus handlers with the static EventManager in awake, and takes them off
 * again by key in update or all together in onDestroy. Between those points control comes from the
 * event manager, which calls the handlers with a BaseEventArgs pointer. The four main handlers
 * treat it as StylusEventArgs, tint the selected object through paint and log a line built by
 * describe. Listeners are not stored: adding and removing each build a new Listener from the
 * object and a method, so a removal has to name the same pair that was added.
 */
#include "framework/core/Example/StylusEventReceive.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/runtime/Input.h"
#include "framework/core/events/EventManager.h"

namespace Tamlib::Events::Example {

namespace {
using Listener = EventManager::Listener;

// With nothing selected the name stays empty, so the line keeps its shape:
// "OnPointExit--selected:,buttonID:0" for button 0.
std::string describe(const char* what, const StylusEventArgs& args) {
  std::string name = args.Selected ? args.Selected->name() : std::string();
  return std::string(what) + "--selected:" + name + ",buttonID:" + std::to_string(args.ButtonID);
}

// Does nothing when no object is selected or the object has no MeshRenderer, so handlers can call
// it without checking first.
void paint(const StylusEventArgs& args, engine::Color color) {
  if (!args.Selected) return;
  if (auto* renderer = args.Selected->getComponent<engine::MeshRenderer>()) renderer->material()->setColor("_Color", color);
}
}  // namespace

void StylusEventReceive::awake() {
  EventManager::AddListener(StylusEvent::Enter, Listener(this, &StylusEventReceive::onPointEnter));
  EventManager::AddListener(StylusEvent::Exit, Listener(this, &StylusEventReceive::onPointExit));
  EventManager::AddListener(StylusEvent::Press, Listener(this, &StylusEventReceive::onPointPress));
  EventManager::AddListener(StylusEvent::Release, Listener(this, &StylusEventReceive::onPointRelease));
  EventManager::AddListener(StylusEvent::Enter, Listener(this, &StylusEventReceive::onPointEnter));  // the duplicate
  EventManager::AddListener(StylusEvent::Exit, Listener(this, &StylusEventReceive::onPointExitAddition));
  EventManager::AddListener(StylusEvent::Press, Listener(this, &StylusEventReceive::onPointPressAddition));
  // Asks for the removal of a listener that was not added, once with an event and once without, so
  // both forms of the call meet a miss.
  EventManager::RemoveListener(StylusEvent::Exit, Listener(this, &StylusEventReceive::neverAdded));
  EventManager::RemoveListener(Listener(this, &StylusEventReceive::neverAdded));
}

void StylusEventReceive::update() {
  if (engine::Input::getKeyDown(engine::KeyCode::R)) {
    engine::Log::log("R");
    EventManager::RemoveListener(Listener(this, &StylusEventReceive::onPointEnter));
  }
  if (engine::Input::getKeyDown(engine::KeyCode::Q)) {
    engine::Log::log("Q");
    EventManager::RemoveListener(StylusEvent::Exit, Listener(this, &StylusEventReceive::onPointExitAddition));
  }
  if (engine::Input::getKeyDown(engine::KeyCode::D)) {
    engine::Log::log("D");
    // Names only the event, so onPointPress and onPointPressAddition both go.
    EventManager::RemoveListener(StylusEvent::Press);
  }
  if (engine::Input::getKeyDown(engine::KeyCode::A)) {
    engine::Log::log("A");
    EventManager::RemoveAllListener();
  }
}

void StylusEventReceive::onDestroy() {
  // The listeners hold this object's pointer, so they have to go before it does. Enter and Exit
  // are named one by one; the last call covers what is left, such as Press, Release and the
  // additional Exit handler.
  EventManager::RemoveListener(StylusEvent::Enter, Listener(this, &StylusEventReceive::onPointEnter));
  EventManager::RemoveListener(StylusEvent::Exit, Listener(this, &StylusEventReceive::onPointExit));
  EventManager::RemoveAllListener();
}

void StylusEventReceive::onPointEnter(BaseEventArgs* args) {
  // The cast is unchecked and the pointer is dereferenced at once. Register this handler, and the
  // three like it below, only for events raised with a non-null StylusEventArgs.
  auto& stylus = *static_cast<StylusEventArgs*>(args);
  paint(stylus, engine::Color::red());
  engine::Log::log(describe("OnPointEnter", stylus) + "---Press \u3010R\u3011 Remove This Listener");
}

void StylusEventReceive::onPointExit(BaseEventArgs* args) {
  auto& stylus = *static_cast<StylusEventArgs*>(args);
  paint(stylus, engine::Color::white());
  engine::Log::log(describe("OnPointExit", stylus));
}

void StylusEventReceive::onPointPress(BaseEventArgs* args) {
  auto& stylus = *static_cast<StylusEventArgs*>(args);
  paint(stylus, engine::Color::green());
  engine::Log::log(describe("OnPointPress", stylus));
}

void StylusEventReceive::onPointRelease(BaseEventArgs* args) {
  auto& stylus = *static_cast<StylusEventArgs*>(args);
  // White, as on exit: the red set by Enter is not brought back after a press.
  paint(stylus, engine::Color::white());
  engine::Log::log(describe("OnPointRelease", stylus));
}

// Shares the Exit event with onPointExit but ignores the arguments and paints nothing, so removing
// it leaves the colouring as it was.
void StylusEventReceive::onPointExitAddition(BaseEventArgs*) {
  engine::Log::log("OnPointExitAddition ~ Press \u3010Q\u3011 Remove This Listener");
}

void StylusEventReceive::onPointPressAddition(BaseEventArgs*) {
  engine::Log::log("OnPointPressAddition ---Press [D] will remove it as all of the press event removed");
}

void StylusEventReceive::neverAdded(BaseEventArgs*) {}

}  // namespace Tamlib::Events::Example
