/*
 * Registers the six ship views under numbered names; they differ in name only.
 */
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/objects/GameObject.h"
#include "game/field/fishing/ShipModel.h"
#include "game/field/root/FieldTemplates.h"

void FieldTemplates::registerShipModels() {
  for (int i = 1; i <= 6; ++i) {
    // The index is padded to two digits, so i = 1 gives Model/Ship/Ship_01.
    engine::Templates::add(engine::format("Model/Ship/Ship_{0:00}", i), [](engine::GameObject& root) {
      TemplateBuild build(root);
      // Three places on deck, side by side, facing the bow.
      std::vector<engine::Ref<engine::Transform>> dummies;
      for (int place = 0; place < 3; ++place) {
        // Centres the row on the ship: places 0, 1 and 2 get x = -1, 0 and 1. Anglers fill them in
        // this order.
        const float x = static_cast<float>(place - 1);
        dummies.emplace_back(child(root, engine::format("AnglerDummy_{0}", place + 1), {x, 1.0f, 0.5f}).transform());
      }
      engine::GameObject& fish = child(root, "Fish", {0.0f, 1.0f, -1.0f});
      fish.setActive(false);  // shown while the ship carries its catch
      auto* model = root.addComponent<ShipModel>();
      model->setAnglerDummies(std::move(dummies));
      model->setObjFish(&fish);
    });
  }
}
