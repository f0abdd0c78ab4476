/*
 * Drives case objects through begin, the update calls and end, one current case at a time. A case
 * asks for a switch through its own setCase, which forwards to the machine that it was built with,
 * so that machine must outlive it.
 */
#include "framework/core/state/StateMachine.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Tamlib {

void StateMachineCase::setCase(int type, StateArgs args) { m_stateMachine->setCase(type, std::move(args)); }
int StateMachineCase::getOldCase() const { return m_stateMachine->oldType(); }

void StateMachine::initialize(const StateArgs& args) {
  (void)args;
  m_curType = -1;
}

void StateMachine::addCase(int type, std::unique_ptr<StateMachineCase> stateCase) {
  m_cases.try_emplace(type, std::move(stateCase));
}

void StateMachine::setCase(int type, StateArgs args) {
  if (m_inEnd) {
    engine::Log::error(engine::format("StateMachine: a switch to state {0} asked for while state {1} ends is refused", type, m_curType));
    return;
  }
  if (m_curCase) {
    m_inEnd = true;
    // The flag must be cleared on a throw too, or every later switch would be refused.
    try {
      m_curCase->end();
    } catch (...) {
      m_inEnd = false;
      throw;
    }
    m_inEnd = false;
    m_curCase = nullptr;
  }
  m_oldType = m_curType;
  m_curType = type;
  auto found = m_cases.find(type);
  // An id registered with a null case is treated like an unknown one.
  if (found == m_cases.end() || !found->second) return;
  // Set before begin runs, so a switch asked for inside begin ends this case first.
  m_curCase = found->second.get();
  m_curCase->begin(args);
}

void StateMachine::fixedUpdate() {
  if (m_curCase) m_curCase->fixedUpdate();
}
void StateMachine::update() {
  if (m_curCase) m_curCase->update();
}
void StateMachine::lateUpdate() {
  if (m_curCase) m_curCase->lateUpdate();
}

}  // namespace Tamlib
