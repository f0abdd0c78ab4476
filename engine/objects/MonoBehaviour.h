#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/objects/Behaviour.h"

namespace engine {

// A scripted component with the engine's life-cycle hooks:
// - awake: once, when its game object is first active in the hierarchy (at once when added
//   to an active object), also when the behaviour itself is disabled;
// - onEnable / onDisable: each time it becomes enabled and active, and stops being so
//   (also on destruction);
// - start: once, at the beginning of the first frame in which it is enabled and active,
//   before its first update;
// - fixedUpdate, update, lateUpdate: each fixed step / frame while enabled and active
//   (only for classes that override them);
// - onDestroy: when destroyed, if awake ran;
// - onApplicationPause / Focus / Quit: sent to every enabled and active behaviour.
// An exception thrown by a hook is logged and the engine goes on. Routines started on a
// behaviour stop when its game object stops being active in the hierarchy or it is
// destroyed; disabling only the behaviour leaves them running.
class MonoBehaviour : public Behaviour {
 public:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool paused) { (void)paused; }
  virtual void onApplicationFocus(bool focused) { (void)focused; }
  virtual void onApplicationQuit() {}

  bool hasAwoken() const { return m_awoken; }
  bool hasStarted() const { return m_started; }
  // Routines now running with this behaviour as their host (kept by the routine runner).
  int runningRoutineCount() const { return m_routineCount; }

  enum Hook : std::uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };

 protected:
  MonoBehaviour() = default;

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineRunner;
  std::uint8_t m_hooks = FixedUpdateHook | UpdateHook | LateUpdateHook;
  bool m_awoken = false;
  bool m_started = false;
  bool m_startQueued = false;
  bool m_enabledState = false;  // onEnable ran and onDisable has not yet
  int m_listIndex[3] = {-1, -1, -1};
  int m_routineCount = 0;
};

namespace detail {
// Which per-step hooks a class overrides, so the frame loop calls only those. A hook the
// class declares where it cannot be named from here counts as overridden.
template <class T>
concept KeepsBaseFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::fixedUpdate), void (MonoBehaviour::*)()>;
};
template <class T>
concept KeepsBaseUpdate = requires {
  requires std::is_same_v<decltype(&T::update), void (MonoBehaviour::*)()>;
};
template <class T>
concept KeepsBaseLateUpdate = requires {
  requires std::is_same_v<decltype(&T::lateUpdate), void (MonoBehaviour::*)()>;
};
template <class T>
constexpr std::uint8_t overriddenHooks() {
  std::uint8_t hooks = 0;
  if (!KeepsBaseFixedUpdate<T>) hooks |= MonoBehaviour::FixedUpdateHook;
  if (!KeepsBaseUpdate<T>) hooks |= MonoBehaviour::UpdateHook;
  if (!KeepsBaseLateUpdate<T>) hooks |= MonoBehaviour::LateUpdateHook;
  return hooks;
}
}  // namespace detail

}  // namespace engine

// The component lookups are defined with GameObject.
#include "engine/objects/GameObject.h"
