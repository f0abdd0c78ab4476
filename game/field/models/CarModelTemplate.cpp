/*
 * Registers the four vehicle models, Car_01 to Car_04, each as a builder that adds a tail point
 * child and a CarModel set up with its type and that point.
 */
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/objects/GameObject.h"
#include "game/field/models/CarModel.h"
#include "game/field/root/FieldTemplates.h"

void FieldTemplates::registerCarModels() {
  // Cars 1 to 3 are cars; the fourth model is a truck, longer behind.
  for (int i = 1; i <= 4; ++i) {
    const bool truck = i == 4;
    engine::Templates::add(engine::format("Model/Car/Car_{0:00}", i), [truck](engine::GameObject& root) {
      TemplateBuild build(root);
      // The tail lies behind the root on the z axis: at -3 for Car_04, the truck, and at -2 for
      // the other three.
      engine::GameObject& tail = child(root, "TailPoint", {0.0f, 0.0f, truck ? -3.0f : -2.0f});
      auto* model = root.addComponent<CarModel>();
      model->setType(truck ? eVehicleType::Truck : eVehicleType::Car);
      model->setTailPoint(tail.transform());
    });
  }
}
