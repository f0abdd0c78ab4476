#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/SphereCollider.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "game/field/customers/Customer.h"
#include "game/field/root/FieldTemplates.h"

// The car each spawner copies: a steered body with a solid volume that the entrance's and the
// stalls' trigger volumes see, and the point its bubble floats over. Its top speed lets it
// stop within the slow radius of 1 at the acceleration of 10 it steers with. The screen draws
// it as a blue marker.
void FieldTemplates::registerCustomerTemplate() {
  engine::Templates::add("Field/Customer", [](engine::GameObject& root) {
    TemplateBuild build(root);
    const Mover mover = FieldTemplates::mover(root, 0.5f, 2.5f);
    mover.steering->maxVelocity = 4.0f;
    mover.steering->targetRadius = 0.05f;
    auto* volume = root.addComponent<engine::SphereCollider>();
    volume->radius = 0.5f;
    auto* customer = root.addComponent<Customer>();
    customer->setBody(mover.body);
    customer->setSteering(mover.steering);
    customer->setFollowPath(mover.follower);
    customer->setUiLocation(mover.uiLocation);
    marker(root, {0.2f, 0.45f, 0.9f});
  });
}
