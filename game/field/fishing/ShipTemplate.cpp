#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "game/field/fishing/Ship.h"
#include "game/field/root/FieldTemplates.h"

// The ship that each fishing spot copies: a steered body that stops at both ends of its line.
void FieldTemplates::registerShipTemplate() {
  engine::Templates::add("Field/Ship", [](engine::GameObject& root) {
    TemplateBuild build(root);
    const Mover mover = FieldTemplates::mover(root, 1.0f, 3.0f);
    // Hard enough braking to stop from the fastest level (12) within the slow radius.
    mover.steering->maxAcceleration = 50.0f;
    mover.steering->slowRadius = 1.5f;
    mover.steering->targetRadius = 0.05f;
    auto* ship = root.addComponent<Ship>();
    ship->setReversePath(true);
    ship->setSteering(mover.steering);
    ship->setFollowPath(mover.follower);
    ship->setUiLocation(mover.uiLocation);
    marker(root, {0.2f, 0.4f, 0.9f});
  });
}
