#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "game/field/delivery/Transporter.h"
#include "game/field/root/FieldTemplates.h"

// The cart that each delivery copies: a steered body that stops at both ends of its path.
void FieldTemplates::registerTransporterTemplate() {
  engine::Templates::add("Field/Transporter", [](engine::GameObject& root) {
    TemplateBuild build(root);
    const Mover mover = FieldTemplates::mover(root, 0.5f, 2.0f);
    // Hard enough braking to stop from the fastest level (12) within the slow radius.
    mover.steering->maxAcceleration = 50.0f;
    mover.steering->slowRadius = 1.5f;
    mover.steering->targetRadius = 0.05f;
    auto* transporter = root.addComponent<Transporter>();
    transporter->setReversePath(true);
    transporter->setSteering(mover.steering);
    transporter->setFollowPath(mover.follower);
    transporter->setUiLocation(mover.uiLocation);
    marker(root, {0.95f, 0.6f, 0.1f});
  });
}
