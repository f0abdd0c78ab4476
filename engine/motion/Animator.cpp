/*
 * Steps the enabled animators once per frame: onEnable() adds one to the AnimatorRunner's list,
 * onDisable() takes it out, and the runner's Update hook calls step() on those listed. step()
 * first lets a set trigger change the state, then advances m_time and gives the interval covered
 * to fireEvents(), which passes the events inside it to send(). Receivers run in the middle of
 * this and may call play(), disable or destroy the animator, so m_stateSerial, m_running and the
 * result of send() are checked after each event.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/motion/AnimationEventReceiver.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

// The enabled animators, stepped once per frame after the behaviours' update.
class AnimatorRunner {
 public:
  static AnimatorRunner& instance() {
    static AnimatorRunner runner;
    return runner;
  }

  void add(Animator* animator) { m_animators.push_back(animator); }
  void remove(Animator* animator) {
    auto it = std::find(m_animators.begin(), m_animators.end(), animator);
    if (it == m_animators.end()) return;
    // While stepping, the slot is only cleared, so the pass keeps its place.
    if (m_stepping) {
      *it = nullptr;
      m_holes = true;
    } else {
      m_animators.erase(it);
    }
  }

 private:
  AnimatorRunner() {
    Runtime::addHook(FramePhase::Update, [] { instance().step(); });
  }

  void step() {
    m_stepping = true;
    const float dt = Time::deltaTime();
    // Animators enabled during the pass are appended and wait for the next frame.
    const std::size_t count = m_animators.size();
    // Indexed, not iterated, since add() may reallocate the vector during the pass. An animator
    // disabled and enabled again meanwhile gets a new slot past count, so it is not stepped twice.
    for (std::size_t i = 0; i < count; ++i) {
      if (Animator* animator = m_animators[i]) animator->step(dt * animator->speed());
    }
    m_stepping = false;
    if (m_holes) {
      std::erase(m_animators, nullptr);
      m_holes = false;
    }
  }

  std::vector<Animator*> m_animators;
  bool m_stepping = false;
  bool m_holes = false;
};

void Animator::setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
  m_controller = std::move(controller);
  // m_clip is a raw pointer into the controller's clips, so it is looked up again when the
  // controller changes. m_time stays as it is.
  m_clip = m_controller ? m_controller->findClip(m_state) : nullptr;
}

// Finds the parameter or adds it; an existing one takes the kind of its latest setter. The
// reference holds only until another parameter is added, as the vector may move.
Animator::Parameter& Animator::parameter(std::string_view name, Parameter::Kind kind) {
  for (Parameter& p : m_parameters) {
    if (p.name == name) {
      p.kind = kind;
      return p;
    }
  }
  m_parameters.push_back(Parameter{std::string(name), kind});
  return m_parameters.back();
}

const Animator::Parameter* Animator::findParameter(std::string_view name) const {
  for (const Parameter& p : m_parameters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

void Animator::setBool(std::string_view name, bool value) { parameter(name, Parameter::Kind::Bool).flag = value; }
bool Animator::getBool(std::string_view name) const {
  const Parameter* p = findParameter(name);
  return p && p->flag;
}
void Animator::setInteger(std::string_view name, int value) {
  parameter(name, Parameter::Kind::Int).integer = value;
}
int Animator::getInteger(std::string_view name) const {
  const Parameter* p = findParameter(name);
  return p ? p->integer : 0;
}
void Animator::setFloat(std::string_view name, float value) {
  parameter(name, Parameter::Kind::Float).number = value;
}
float Animator::getFloat(std::string_view name) const {
  const Parameter* p = findParameter(name);
  return p ? p->number : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
  Parameter& p = parameter(name, Parameter::Kind::Trigger);
  // m_setTriggers lets step() skip the transitions when it is 0, so a trigger set twice must count
  // once.
  if (!p.flag) ++m_setTriggers;
  p.flag = true;
}

void Animator::resetTrigger(std::string_view name) {
  for (Parameter& p : m_parameters) {
    if (p.name == name && p.kind == Parameter::Kind::Trigger && p.flag) {
      p.flag = false;
      --m_setTriggers;
    }
  }
}

bool Animator::isTriggerSet(std::string_view name) const {
  const Parameter* p = findParameter(name);
  return p && p->kind == Parameter::Kind::Trigger && p->flag;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
  (void)layer;
  enterState(stateName, normalizedTime);
  // Not isActiveAndEnabled: while its object is being activated, another component's
  // onEnable may play before this animator's onEnable has run.
  if (!m_running) m_playedWhileOff = true;
}

float Animator::normalizedTime() const {
  return m_clip && m_clip->length > 0.0f ? m_time / m_clip->length : 0.0f;
}

void Animator::onEnable() {
  if (!m_playedWhileOff) {
    std::string_view state;
    if (m_controller) {
      state = m_controller->defaultState;
      if (state.empty() && !m_controller->animationClips.empty() && m_controller->animationClips.front())
        state = m_controller->animationClips.front()->name;
    }
    // Without a default state or a first clip, the state and time from before stay.
    if (!state.empty()) enterState(std::string(state), 0.0f);
  }
  m_playedWhileOff = false;
  m_running = true;
  AnimatorRunner::instance().add(this);
}

void Animator::onDisable() {
  m_running = false;
  AnimatorRunner::instance().remove(this);
}

void Animator::enterState(std::string_view stateName, float normalizedTime) {
  m_state = stateName;
  m_clip = m_controller ? m_controller->findClip(m_state) : nullptr;
  float length = m_clip ? m_clip->length : 0.0f;
  // On a 4 second clip, 1.5 gives 6 seconds: a looping clip keeps that, halfway through its second
  // lap, and any other is cut to 4.
  m_time = std::max(normalizedTime, 0.0f) * length;
  if (m_clip && !m_clip->loop) m_time = std::min(m_time, length);
  m_firstMove = true;
  // Entering the same state again counts too, so fireEvents() notices a restart that the name
  // would not show.
  ++m_stateSerial;
}

void Animator::step(float deltaTime) {
  if (m_setTriggers > 0 && m_controller) {
    for (const AnimatorTransition& transition : m_controller->transitions) {
      if (!isTriggerSet(transition.trigger)) continue;
      resetTrigger(transition.trigger);
      enterState(transition.state, 0.0f);
      // Only the first matching transition is taken; other set triggers wait for a later frame.
      break;
    }
  }
  if (m_state.empty()) return;
  float from = m_time;
  float to = m_time + deltaTime;
  if (!m_clip || !m_clip->loop || m_clip->length <= 0.0f) to = std::min(to, m_clip ? m_clip->length : 0.0f);
  bool includeFrom = m_firstMove;
  m_firstMove = false;
  // Stored before the events fire, so receivers read the new time and a play() of theirs is not
  // overwritten.
  m_time = to;
  if (m_clip && !m_clip->events.empty() && (to > from || includeFrom)) fireEvents(from, to, includeFrom);
}

void Animator::fireEvents(float from, float to, bool includeFrom) {
  const AnimationClip* clip = m_clip;
  const std::uint32_t serial = m_stateSerial;
  // Event times repeat once a lap for a looped clip; one lap otherwise.
  const float length = clip->length;
  const bool loops = clip->loop && length > 0.0f;
  // For a looped 1 second clip with events at 0.2 and 0.9, a move from 0.8 to 1.3 covers laps 0
  // and 1: 0.9 fires, then 1.2, and 1.9 ends the search.
  const int firstLap = loops ? static_cast<int>(std::floor(from / length)) : 0;
  const int lastLap = loops ? static_cast<int>(std::floor(to / length)) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    const float offset = static_cast<float>(lap) * length;
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
      const float at = offset + clip->events[i].time;
      if (at > to) break;
      // An event exactly at from belonged to the move that ended there, except in the first move
      // after entry.
      if (at < from || (at == from && !includeFrom)) continue;
      // A copy: the receiver may change the clip's events (adding an end event, say).
      AnimationEvent event = clip->events[i];
      // send() is asked first: when it returns false the animator is gone and its members must not
      // be read.
      if (!send(event) || m_stateSerial != serial || !m_running || isDestroying()) return;
    }
  }
}

bool Animator::send(const AnimationEvent& event) {
  const Ref<Animator> self(this);
  for (AnimationEventReceiver* receiver : getComponents<AnimationEventReceiver>()) {
    try {
      receiver->onAnimationEvent(event);
    } catch (const std::exception& error) {
      // The exception stops here, so the remaining receivers still get the event.
      Log::exception(error);
    }
    // A receiver may destroy the object (and the others with it) at once.
    if (!self) return false;
  }
  return true;
}

}  // namespace engine
