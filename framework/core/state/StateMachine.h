#pragma once

#include <memory>
#include <unordered_map>

#include "framework/core/state/StateFunction.h"
#include "framework/core/state/UpdateTimer.h"

namespace Tamlib {

class StateMachine;

// The base of a StateMachine's case classes; every operation is empty here.
class StateMachineCase {
 public:
  explicit StateMachineCase(StateMachine& stateMachine) : m_stateMachine(&stateMachine) {}
  virtual ~StateMachineCase() = default;

  virtual void begin(const StateArgs& args) { (void)args; }
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void end() {}

 protected:
  // Asks the machine to switch state.
  void setCase(int type, StateArgs args = {});
  // The machine's oldType.
  int getOldCase() const;

  // For the case's own timing; the base never steps or reads it.
  UpdateTimer m_updateTimer;

 private:
  StateMachine* m_stateMachine;
};

// The object-based twin of StateFunction: int-keyed case objects, stepped by the owner.
class StateMachine {
 public:
  StateMachine() = default;
  virtual ~StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  int curType() const { return m_curType; }
  int oldType() const { return m_oldType; }

  // Sets curType to -1; derived machines build their cases here.
  virtual void initialize(const StateArgs& args);
  // As StateFunction::setCase, a switch from inside a case's end being refused likewise.
  void setCase(int type, StateArgs args = {});
  virtual void fixedUpdate();
  virtual void update();
  virtual void lateUpdate();

 protected:
  // Registers the case; an id already registered keeps its first case.
  void addCase(int type, std::unique_ptr<StateMachineCase> stateCase);

 private:
  std::unordered_map<int, std::unique_ptr<StateMachineCase>> m_cases;
  StateMachineCase* m_curCase = nullptr;
  int m_curType = -1;
  int m_oldType = -1;
  bool m_inEnd = false;
};

}  // namespace Tamlib
