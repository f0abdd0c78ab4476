#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/objects/GameObject.h"
#include "game/field/root/FieldTemplates.h"

// The harbour's scenery of each prestige tier (Resource rows 3001 to 3005), which the root
// swaps when the tier changes.
void FieldTemplates::registerPrestigeScenery() {
  for (int tier = 1; tier <= 5; ++tier) {
    engine::Templates::add(engine::format("Prefabs/Prestige/Prestige_{0:00}", tier), [](engine::GameObject& root) {
      child(root, "Buildings", {0.0f, 0.0f, 0.0f});
      child(root, "Props", {0.0f, 0.0f, 0.0f});
    });
  }
}
