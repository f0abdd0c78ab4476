/*
 * Finds a controller's clip by exact name and reads its length. Null entries in the clip list are
 * passed over. A length of 0 does not tell a missing clip from an empty one; findClip does.
 */
#include "framework/core/helpers/AnimationHelper.h"

#include "engine/motion/AnimationClip.h"

namespace Tamlib {

std::shared_ptr<engine::AnimationClip> AnimationHelper::findClip(
    const engine::RuntimeAnimatorController* controller, std::string_view clipName) {
  if (!controller) return nullptr;
  for (const auto& clip : controller->animationClips) {
    if (clip && clip->name == clipName) return clip;
  }
  return nullptr;
}

float AnimationHelper::getLength(const engine::RuntimeAnimatorController* controller,
                                 std::string_view clipName) {
  auto clip = findClip(controller, clipName);
  return clip ? clip->length : 0.0f;
}

}  // namespace Tamlib
