#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/Body.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "game/field/delivery/Transporter.h"
#include "game/field/root/FieldTemplates.h"

// The cart that each delivery copies: a steered body that stops at both ends of its path.
void FieldTemplates::registerTransporterTemplate() {
  engine::Templates::add("Field/Transporter", [](engine::GameObject& root) {
    TemplateBuild build(root);
    root.addComponent<engine::Body>();
    auto* steering = root.addComponent<engine::Steering>();
    // Hard enough braking to stop from the fastest level (12) within the slow radius.
    steering->maxAcceleration = 50.0f;
    steering->slowRadius = 1.5f;
    steering->targetRadius = 0.05f;
    auto* follower = root.addComponent<engine::PathFollower>();
    follower->lookAhead = 0.5f;
    engine::GameObject& uiLocation = child(root, "UILocation", {0.0f, 2.0f, 0.0f});
    auto* transporter = root.addComponent<Transporter>();
    transporter->setReversePath(true);
    transporter->setSteering(steering);
    transporter->setFollowPath(follower);
    transporter->setUiLocation(uiLocation.transform());
    marker(root, {0.95f, 0.6f, 0.1f});
  });
}
