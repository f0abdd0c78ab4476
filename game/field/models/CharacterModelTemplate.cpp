/*
 * Registers the 24 manager and 6 courier cat figures, which differ only in path and controller.
 * Each kind gets one looping idle controller, and each registered builder adds an animator and a
 * CharacterModel that both work from it. A change to a shared controller therefore reaches the
 * figures of that kind together.
 */
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/objects/GameObject.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/root/FieldTemplates.h"

namespace {

// A figure that idles in a loop; every figure of a kind shares its controller, as the
// editor's assets are shared.
std::shared_ptr<engine::RuntimeAnimatorController> idleController(const std::string& name) {
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = name + "_Idle";
  idle->length = 1.0f;
  idle->loop = true;
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->name = name;
  controller->animationClips.push_back(idle);
  // The state carries the clip's name, "Manager_Idle" for "Manager", because
  // CharacterModel::onEnable plays the state by the name of the default clip.
  controller->defaultState = idle->name;
  return controller;
}

void registerFigure(const std::string& path, std::shared_ptr<engine::RuntimeAnimatorController> controller) {
  // The builder holds its own shared pointer, so the controller outlives the registration call.
  engine::Templates::add(path, [controller](engine::GameObject& root) {
    TemplateBuild build(root);
    auto* animator = root.addComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(controller);
    auto* model = root.addComponent<CharacterModel>();
    model->setAnimator(animator);
    // front() needs at least one clip in the controller; idleController puts in exactly one.
    model->setDefaultAni(controller->animationClips.front());
  });
}

}  // namespace

void FieldTemplates::registerCharacterModels() {
  const auto manager = idleController("Manager");
  for (int i = 1; i <= 24; ++i) registerFigure(engine::format("Model/Character/Manager_{0:00}", i), manager);
  const auto cat = idleController("CourierCat");
  for (int i = 1; i <= 6; ++i) registerFigure(engine::format("Model/Character/CourierCat_{0:00}", i), cat);
}
