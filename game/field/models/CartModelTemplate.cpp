/*
 * Registers the six courier carts, Cart_01 to Cart_06, which share one layout: a stand point
 * towards the back, a fish box towards the front and a CartModel that hands out both.
 */
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/objects/GameObject.h"
#include "game/field/models/CartModel.h"
#include "game/field/root/FieldTemplates.h"

void FieldTemplates::registerCartModels() {
  for (int i = 1; i <= 6; ++i) {
    engine::Templates::add(engine::format("Model/Cart/Cart_{0:00}", i), [](engine::GameObject& root) {
      TemplateBuild build(root);
      engine::GameObject& stand = child(root, "StandDummy", {0.0f, 0.5f, -0.75f});
      engine::GameObject& box = child(root, "FishBox", {0.0f, 0.5f, 0.25f});
      box.setActive(false);  // shown while the cart is loaded
      auto* model = root.addComponent<CartModel>();
      model->setStandDummy(stand.transform());
      // The model keeps a reference to the hidden box, so the cart's user can switch it on without
      // searching the children.
      model->setObjFishBox(&box);
    });
  }
}
