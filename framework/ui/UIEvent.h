#pragma once

#include <functional>
#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/core/state/StateFunction.h"

namespace Tamlib::UIEvent {

// The arguments of one run of a UI event. Subclasses add the values of their event.
class UIBaseEventArgs {
 public:
  UIBaseEventArgs(engine::GameObject* sender, std::function<void()> endCallback)
      : m_sender(sender), m_endCallback(std::move(endCallback)) {}
  virtual ~UIBaseEventArgs() = default;

  engine::GameObject* sender() const { return m_sender.get(); }
  // Invoked once when the run ends, or at once when the run cannot start.
  const std::function<void()>& endCallback() const { return m_endCallback; }

 protected:
  void setSender(engine::GameObject* sender) { m_sender = sender; }
  void setEndCallback(std::function<void()> callback) { m_endCallback = std::move(callback); }

 private:
  engine::Ref<engine::GameObject> m_sender;
  std::function<void()> m_endCallback;
};

using EventArgsPtr = std::shared_ptr<UIBaseEventArgs>;

// A small animation run by its host window, made of states of its own state function. It
// runs from run until it calls end; a new run replaces a running one.
class UIEvent {
 public:
  UIEvent() = default;
  virtual ~UIEvent() = default;
  UIEvent(const UIEvent&) = delete;
  UIEvent& operator=(const UIEvent&) = delete;

  bool isRunning() const { return m_isRunning; }

  // Called once by the host when the event is registered: sets up the states.
  virtual void initialize() { initState(); }
  virtual void initState() {}
  // The base keeps the sender and the end callback; a subclass calls it first, copies its
  // own values (casting the arguments to its class) and switches to its first state.
  virtual void run(const EventArgsPtr& args);
  // The running state's per-frame step.
  virtual void update();

  void addStateCase(int type, StateFunctionCase stateFunctionCase);
  void setStateCase(int type, StateArgs args = {});
  // Not running any more, then the end callback.
  void end();

 protected:
  engine::GameObject* sender() const { return m_sender.get(); }
  StateFunction& state() { return m_state; }

 private:
  StateFunction m_state;
  std::function<void()> m_endCallback;
  engine::Ref<engine::GameObject> m_sender;
  bool m_isRunning = false;
};

}  // namespace Tamlib::UIEvent
