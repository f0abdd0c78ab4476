#pragma once

#include <any>
#include <unordered_map>
#include <vector>

#include "engine/base/Delegate.h"

namespace Tamlib {

// The arguments of a state switch.
using StateArgs = std::vector<std::any>;

// One state of a StateFunction: five handler lists, each called in the order added.
class StateFunctionCase {
 public:
  using ArgAction = engine::Delegate<void(const StateArgs&)>;
  using Action = engine::Delegate<void()>;

  StateFunctionCase() = default;
  StateFunctionCase(ArgAction begin, Action update, Action end);
  StateFunctionCase(ArgAction begin, Action fixedUpdate, Action update, Action lateUpdate, Action end);

  const engine::Multicast<void(const StateArgs&)>& begin() const { return m_begin; }
  const engine::Multicast<void()>& fixedUpdate() const { return m_fixedUpdate; }
  const engine::Multicast<void()>& update() const { return m_update; }
  const engine::Multicast<void()>& lateUpdate() const { return m_lateUpdate; }
  const engine::Multicast<void()>& end() const { return m_end; }

  // Each appends a handler and returns the case, so that set-up chains.
  StateFunctionCase& setBegin(ArgAction handler);
  StateFunctionCase& setFixedUpdate(Action handler);
  StateFunctionCase& setUpdate(Action handler);
  StateFunctionCase& setLateUpdate(Action handler);
  StateFunctionCase& setEnd(Action handler);

 private:
  engine::Multicast<void(const StateArgs&)> m_begin;
  engine::Multicast<void()> m_fixedUpdate;
  engine::Multicast<void()> m_update;
  engine::Multicast<void()> m_lateUpdate;
  engine::Multicast<void()> m_end;
};

// A finite-state machine of int-keyed cases of handlers. It has no clock: its owner calls
// update, fixedUpdate and lateUpdate, which go to the current case.
class StateFunction {
 public:
  StateFunction() = default;
  virtual ~StateFunction() = default;

  int curType() const { return m_curType; }
  int oldType() const { return m_oldType; }

  // Sets curType to -1; the current case keeps running and the cases stay.
  virtual void initialize();
  // Registers the case and returns it as stored; none when the id is already registered.
  StateFunctionCase* addCase(int type, StateFunctionCase stateCase);
  // Ends the current case, then begins the case of `type` with the arguments. An id
  // without a case leaves the machine idle under that id. A switch asked for from inside
  // an end handler is refused with an error, since it would end the same case again and
  // again.
  void setCase(int type, StateArgs args = {});
  virtual void fixedUpdate();
  virtual void update();
  virtual void lateUpdate();

 private:
  std::unordered_map<int, StateFunctionCase> m_cases;
  StateFunctionCase* m_curCase = nullptr;
  int m_curType = -1;
  int m_oldType = -1;
  bool m_inEnd = false;
};

}  // namespace Tamlib
