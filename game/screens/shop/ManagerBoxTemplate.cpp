#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/motion/AnimationClip.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/shop/ManagerBox.h"

namespace {

// Idle until "Open" is set; the open clip calls the box's event at its opening frame.
std::shared_ptr<engine::RuntimeAnimatorController> boxController() {
  static const std::shared_ptr<engine::RuntimeAnimatorController> controller = [] {
    auto made = std::make_shared<engine::RuntimeAnimatorController>();
    made->name = "ManagerBox";
    made->animationClips.push_back(std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Idle", 1.0f, true}));
    auto open = std::make_shared<engine::AnimationClip>(
        engine::AnimationClip{std::string(eBoxAni::Open), ManagerBox::OpenSeconds, false});
    open->addEvent({ManagerBox::OpenEventSeconds, ManagerBoxAnimEvent::BoxOpenEvent, ""});
    made->animationClips.push_back(open);
    made->defaultState = "Idle";
    return made;
  }();
  return controller;
}

}  // namespace

void ManagerBox::registerTemplates() {
  for (const char* name : {"ManagerBox_01", "ManagerBox_02", "ManagerBox_03"}) {
    const std::string path = std::string(ModelFolder) + "/" + name;
    if (!engine::Templates::find(path)) engine::Templates::add(path, &ManagerBox::buildTemplate);
  }
}

// The box on its anchor: the animator and the event receiver on the root, as the model's
// animation calls its own object.
void ManagerBox::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* box = root.addComponent<ManagerBox>();
  auto* animator = root.addComponent<engine::Animator>();
  animator->setRuntimeAnimatorController(boxController());
  box->setParts(animator, root.addComponent<ManagerBoxAnimEvent>());
}
