#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "game/field/customers/AdCustomer.h"
#include "game/field/root/FieldTemplates.h"

// The ad car: a steered body (as fast as the customers' cars) and the point its reward
// bubble floats over; drawn as a yellow marker.
void FieldTemplates::registerAdCustomerTemplate() {
  engine::Templates::add("Field/AdCustomer", [](engine::GameObject& root) {
    TemplateBuild build(root);
    const Mover mover = FieldTemplates::mover(root, 0.5f, 3.0f);
    mover.steering->maxVelocity = 4.0f;
    mover.steering->targetRadius = 0.05f;
    auto* customer = root.addComponent<AdCustomer>();
    customer->setSteering(mover.steering);
    customer->setFollowPath(mover.follower);
    customer->setUiLocation(mover.uiLocation);
    marker(root, {0.95f, 0.8f, 0.15f});
  });
}
