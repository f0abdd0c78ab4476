#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named call an animation makes when its playback passes `time` (seconds into the clip):
// the animator hands it to the animation-event receivers on its object.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
};

// A named animation: its length in seconds, whether it loops, and its events in time order.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationEvent> events{};

  // Adds the event after those at the same or an earlier time. The clip is shared by every
  // animator that plays it, as the engine's clip assets are.
  void addEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events.insert(at, std::move(event));
  }
};

// Setting the trigger switches the animator to the state, from whatever state it is in.
struct AnimatorTransition {
  std::string trigger;
  std::string state;
};

// The clips an animator plays, the state it enters when enabled and the trigger
// transitions between states. A state is named like its clip.
struct RuntimeAnimatorController {
  std::string name;
  std::vector<std::shared_ptr<AnimationClip>> animationClips;
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;

  // The first clip of that name, or none.
  AnimationClip* findClip(std::string_view clipName) const {
    for (const auto& clip : animationClips) {
      if (clip && clip->name == clipName) return clip.get();
    }
    return nullptr;
  }
};

}  // namespace engine
