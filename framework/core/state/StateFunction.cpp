/*
 * Runs a state machine whose states are lists of handlers. setCase is the only place where the
 * current case changes: it runs the old end handlers, updates the ids, then runs the new begin
 * handlers. The three update calls go to whatever case that left current, or do nothing when there
 * is none.
 */
#include "framework/core/state/StateFunction.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Tamlib {

// Goes through the same lists as the set methods, so handlers added later run after these.
StateFunctionCase::StateFunctionCase(ArgAction begin, Action update, Action end) {
  m_begin.add(std::move(begin));
  m_update.add(std::move(update));
  m_end.add(std::move(end));
}

StateFunctionCase::StateFunctionCase(ArgAction begin, Action fixedUpdate, Action update, Action lateUpdate, Action end) {
  m_begin.add(std::move(begin));
  m_fixedUpdate.add(std::move(fixedUpdate));
  m_update.add(std::move(update));
  m_lateUpdate.add(std::move(lateUpdate));
  m_end.add(std::move(end));
}

StateFunctionCase& StateFunctionCase::setBegin(ArgAction handler) {
  m_begin.add(std::move(handler));
  return *this;
}
StateFunctionCase& StateFunctionCase::setFixedUpdate(Action handler) {
  m_fixedUpdate.add(std::move(handler));
  return *this;
}
StateFunctionCase& StateFunctionCase::setUpdate(Action handler) {
  m_update.add(std::move(handler));
  return *this;
}
StateFunctionCase& StateFunctionCase::setLateUpdate(Action handler) {
  m_lateUpdate.add(std::move(handler));
  return *this;
}
StateFunctionCase& StateFunctionCase::setEnd(Action handler) {
  m_end.add(std::move(handler));
  return *this;
}

void StateFunction::initialize() { m_curType = -1; }

// On a duplicate id the first case stays and the new one is discarded. The returned pointer, like
// m_curCase, stays valid as more cases are added, since unordered_map does not move its elements.
StateFunctionCase* StateFunction::addCase(int type, StateFunctionCase stateCase) {
  auto [at, added] = m_cases.try_emplace(type, std::move(stateCase));
  return added ? &at->second : nullptr;
}

namespace {
// Clears a flag when the end handlers return, also by an exception.
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};
}  // namespace

void StateFunction::setCase(int type, StateArgs args) {
  if (m_inEnd) {
    engine::Log::error(engine::format("StateFunction: a switch to state {0} asked for while state {1} ends is refused", type, m_curType));
    return;
  }
  if (m_curCase) {
    if (!m_curCase->end().empty()) {
      // While the end handlers run, curType is still the state being left. If one throws, the flag
      // is cleared but the case stays current and the ids are unchanged.
      FlagScope ending(m_inEnd);
      m_curCase->end()();
    }
    m_curCase = nullptr;
  }
  // Both ids are set before the begin handlers run, so these can read where they came from: going
  // from 1 to 2 they see oldType 1 and curType 2.
  m_oldType = m_curType;
  m_curType = type;
  auto found = m_cases.find(type);
  if (found == m_cases.end()) return;
  m_curCase = &found->second;
  if (!m_curCase->begin().empty()) m_curCase->begin()(args);
}

void StateFunction::fixedUpdate() {
  if (m_curCase && !m_curCase->fixedUpdate().empty()) m_curCase->fixedUpdate()();
}
void StateFunction::update() {
  if (m_curCase && !m_curCase->update().empty()) m_curCase->update()();
}
void StateFunction::lateUpdate() {
  if (m_curCase && !m_curCase->lateUpdate().empty()) m_curCase->lateUpdate()();
}

}  // namespace Tamlib
