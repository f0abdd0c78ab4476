#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/Body.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "game/field/customers/AdCustomer.h"
#include "game/field/root/FieldTemplates.h"

// The ad car: a steered body (as fast as the customers' cars) and the point its reward
// bubble floats over; drawn as a yellow marker.
void FieldTemplates::registerAdCustomerTemplate() {
  engine::Templates::add("Field/AdCustomer", [](engine::GameObject& root) {
    TemplateBuild build(root);
    root.addComponent<engine::Body>();
    auto* steering = root.addComponent<engine::Steering>();
    steering->maxVelocity = 4.0f;
    steering->targetRadius = 0.05f;
    auto* follower = root.addComponent<engine::PathFollower>();
    follower->lookAhead = 0.5f;
    engine::GameObject& uiLocation = child(root, "UILocation", {0.0f, 3.0f, 0.0f});
    auto* customer = root.addComponent<AdCustomer>();
    customer->setSteering(steering);
    customer->setFollowPath(follower);
    customer->setUiLocation(uiLocation.transform());
    marker(root, {0.95f, 0.8f, 0.15f});
  });
}
