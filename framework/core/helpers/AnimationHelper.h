#pragma once

#include <memory>
#include <string_view>

namespace engine {
struct AnimationClip;
struct RuntimeAnimatorController;
}  // namespace engine

namespace Tamlib {

// Looking up animation clips of a controller.
class AnimationHelper {
 public:
  // The controller's first clip of that name, or none (also for a missing controller).
  static std::shared_ptr<engine::AnimationClip> findClip(
      const engine::RuntimeAnimatorController* controller, std::string_view clipName);
  // The length in seconds of that clip; 0 when there is none.
  static float getLength(const engine::RuntimeAnimatorController* controller,
                         std::string_view clipName);
};

}  // namespace Tamlib
