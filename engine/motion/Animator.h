#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/objects/MonoBehaviour.h"

namespace engine {

// An animator's play state, without poses: which state of its controller plays and how far
// it has got, its parameters, and the animation events of the playing clip. Scripts and
// tests read the state; nothing is drawn.
//
// States are the controller's clips by name; a state with no clip of its name plays as an
// empty state (length 0, no events). There is one layer.
//
// Playback. Each frame, while the animator is enabled on an active object, after the
// behaviours' update: first a set trigger that one of the controller's transitions names
// is used up and switches to that transition's state (one switch per frame, in the
// controller's order); then the state's time moves on by the frame's scaled delta time
// times speed. A clip that does not loop stops at its length and stays there; a looped one
// goes round. Every event whose time the playback passes in that move fires once, in time
// order: an event at time e fires when the time moves from before e to e or past it (one at
// the very time the state was entered fires in the first move, also by 0 seconds). Events
// go to the AnimationEventReceivers on the animator's object. When a receiver plays another
// state or switches the animator off, the events of the old state still to come in that
// frame are dropped.
//
// Enabling. Each time the animator becomes enabled (component enabled on an active
// object) it enters its default state (the controller's, else its first clip) from the
// start, unless play was called while it was off: then it keeps that state and time.
// Triggers and other parameters keep their values; a trigger that no transition names
// stays set until resetTrigger.
class Animator : public MonoBehaviour {
 public:
  const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return m_controller; }
  // The current state stays (playing its clip from the new controller, if any).
  void setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
  float speed() const { return m_speed; }
  // Negative speeds count as 0.
  void setSpeed(float speed) { m_speed = speed > 0.0f ? speed : 0.0f; }

  // Parameters by name; reading one never set gives false / 0.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  // Enters the state at once, `normalizedTime` of its length in (0: from the start), also
  // when it is the current one. The layer is accepted for the engine's signature; there is
  // only one. Playing while the animator is off takes effect when it is next enabled.
  void play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  // The state playing (or that will play once enabled); "" when none.
  const std::string& currentStateName() const { return m_state; }
  // Seconds since the state was entered, at most the clip's length unless it loops.
  float stateTime() const { return m_time; }
  // stateTime over the clip's length (above 1 as a looped clip goes round); 0 for an empty
  // state.
  float normalizedTime() const;

  void onEnable() override;
  void onDisable() override;

 private:
  struct Parameter {
    enum class Kind : std::uint8_t { Bool, Int, Float, Trigger };
    std::string name;
    Kind kind = Kind::Bool;
    bool flag = false;
    int integer = 0;
    float number = 0.0f;
  };
  friend class AnimatorRunner;

  Parameter& parameter(std::string_view name, Parameter::Kind kind);
  const Parameter* findParameter(std::string_view name) const;
  void enterState(std::string_view stateName, float normalizedTime);
  // One frame: a trigger transition, then the time moved on and the events passed fired.
  void step(float deltaTime);
  void fireEvents(float from, float to, bool includeFrom);
  // False when the animator was destroyed meanwhile.
  bool send(const AnimationEvent& event);

  std::shared_ptr<RuntimeAnimatorController> m_controller;
  const AnimationClip* m_clip = nullptr;
  std::string m_state;
  float m_time = 0.0f;
  float m_speed = 1.0f;
  bool m_firstMove = true;          // the next move includes the entry time
  bool m_running = false;  // between onEnable and onDisable
  bool m_playedWhileOff = false;
  std::uint32_t m_stateSerial = 0;  // counts state entries, so events can tell a switch
  int m_setTriggers = 0;
  std::vector<Parameter> m_parameters;
};

}  // namespace engine
