/*
 * Registers three angler models, each as a builder that fills an empty root with the rod end, bait
 * and line children, an animator and an AnglerModel. One controller is made per registration and
 * captured by the builders, so the anglers built from them share its clips and transitions. The
 * controller has to exist before the loop, because each builder also takes the default clip from
 * it.
 */
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/LineRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/models/AnglerModel.h"
#include "game/field/root/FieldTemplates.h"

namespace {

// Copies the name into the clip's own string, so the clip does not depend on the storage behind
// the view.
std::shared_ptr<engine::AnimationClip> clip(std::string_view name, float length, bool loop) {
  auto made = std::make_shared<engine::AnimationClip>();
  made->name = std::string(name);
  made->length = length;
  made->loop = loop;
  return made;
}

// Idle on deck; each trigger of a fishing switches to its clip.
std::shared_ptr<engine::RuntimeAnimatorController> anglerController() {
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->name = "Angler";
  // The idle clip must stay first: the builders below take animationClips.front() as the model's
  // default clip. The two looping clips are states that can last; throw and hook-up play through
  // once in half a second.
  controller->animationClips = {clip(eCatAni::FishingIdle, 1.0f, true), clip(eCatAni::FishingThrow, 0.5f, false),
                                clip(eCatAni::FishingFighting, 1.0f, true), clip(eCatAni::FishingHookUp, 0.5f, false)};
  controller->defaultState = std::string(eCatAni::FishingIdle);
  // Each pair is a trigger and the state it leads to. The state names must equal the clip names
  // above.
  controller->transitions = {{std::string(eAniTrigger::Throw), std::string(eCatAni::FishingThrow)},
                             {std::string(eAniTrigger::Fighting), std::string(eCatAni::FishingFighting)},
                             {std::string(eAniTrigger::HookUp), std::string(eCatAni::FishingHookUp)}};
  return controller;
}

}  // namespace

void FieldTemplates::registerAnglerModels() {
  const auto controller = anglerController();
  for (int i = 1; i <= 3; ++i) {
    // The index is padded to two digits, so i = 1 registers "Model/Angler/Angler_01". Capturing
    // the shared pointer by value keeps the controller alive after this function has returned.
    engine::Templates::add(engine::format("Model/Angler/Angler_{0:00}", i), [controller](engine::GameObject& root) {
      TemplateBuild build(root);
      engine::GameObject& rodEnd = child(root, "RodEnd", {0.0f, 1.25f, 0.75f});
      engine::GameObject& bait = child(root, "Bait", {0.0f, 0.0f, 1.25f});
      engine::GameObject& line = child(root, "Line", {0.0f, 0.0f, 0.0f});
      auto* renderer = line.addComponent<engine::LineRenderer>();
      auto* animator = root.addComponent<engine::Animator>();
      animator->setRuntimeAnimatorController(controller);
      auto* model = root.addComponent<AnglerModel>();
      model->setAnimator(animator);
      model->setDefaultAni(controller->animationClips.front());
      model->setParts(bait.transform(), rodEnd.transform(), renderer);
    });
  }
}
