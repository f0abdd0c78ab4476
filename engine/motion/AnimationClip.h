#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named animation and its length in seconds.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
};

// The set of clips an animator plays.
struct RuntimeAnimatorController {
  std::string name;
  std::vector<std::shared_ptr<AnimationClip>> animationClips;
};

}  // namespace engine
