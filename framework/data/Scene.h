#pragma once

#include <memory>
#include <stdexcept>

#include "engine/objects/Ref.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "framework/core/state/StateMachine.h"
#include "framework/data/UIScene.h"

namespace Tamlib {

// The root component of a scene. When the engine starts it, initialize runs once; then
// update runs every frame. An exception escaping either is logged and dropped, and the scene
// keeps running.
class Scene : public DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  // The scene's UI root (set up like an editor field; every scene has one).
  void setUI(UIScene* ui) { m_ui = ui; }

  void start() override;
  // The base initialises the UI root.
  virtual void initialize();
  // The base steps the state machine when there is one. Exceptions thrown here are logged
  // by the frame loop, which goes on with the next frame.
  void update() override;

  // Makes a new T the scene's state machine (dropping an earlier one), initialises it with
  // args and begins defaultType with no arguments.
  template <class T>
  void initStateMachine(int defaultType, StateArgs args = {}) {
    m_stateMachine = std::make_unique<T>();
    m_stateMachine->initialize(args);
    setStateMachineCase(defaultType, {});
  }
  // These three need a state machine (std::logic_error otherwise).
  void setStateMachineCase(int type, StateArgs args = {});
  int getCurStateMachineCase() const;
  int getOldStateMachineCase() const;
  StateMachine* stateMachine() const { return m_stateMachine.get(); }

  template <class T>
  T* getUI() const {
    return dynamic_cast<T*>(m_ui.get());
  }

 protected:
  // Disposes the UI root.
  void Dispose(bool disposing) override;

 private:
  StateMachine& requireStateMachine() const;

  engine::Ref<UIScene> m_ui;
  std::unique_ptr<StateMachine> m_stateMachine;
};

}  // namespace Tamlib
