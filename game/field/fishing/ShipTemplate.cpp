#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/Body.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "game/field/fishing/Ship.h"
#include "game/field/root/FieldTemplates.h"

// The ship that each fishing spot copies: a steered body that stops at both ends of its line.
void FieldTemplates::registerShipTemplate() {
  engine::Templates::add("Field/Ship", [](engine::GameObject& root) {
    TemplateBuild build(root);
    root.addComponent<engine::Body>();
    auto* steering = root.addComponent<engine::Steering>();
    // Hard enough braking to stop from the fastest level (12) within the slow radius.
    steering->maxAcceleration = 50.0f;
    steering->slowRadius = 1.5f;
    steering->targetRadius = 0.05f;
    auto* follower = root.addComponent<engine::PathFollower>();
    follower->lookAhead = 1.0f;
    engine::GameObject& uiLocation = child(root, "UILocation", {0.0f, 3.0f, 0.0f});
    auto* ship = root.addComponent<Ship>();
    ship->setReversePath(true);
    ship->setSteering(steering);
    ship->setFollowPath(follower);
    ship->setUiLocation(uiLocation.transform());
    marker(root, {0.2f, 0.4f, 0.9f});
  });
}
