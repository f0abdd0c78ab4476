#include "engine/assets/SceneLoader.h"
#include "engine/base/Color.h"
#include "engine/objects/GameObject.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/Dock.h"
#include "game/field/root/FieldLayout.h"
#include "game/field/root/FieldTemplates.h"

// The harbour field scene: the root and the dock of the field's first dock, the overlay
// floating over the pier; the six fishing spots, deliveries and stalls (FieldLayout), the
// decoration sites, the camera rig with its view points, the cut scenes and the scenery; the
// traffic with the entrance and the ad systems.
void FieldTemplates::registerFieldScene() {
  engine::SceneLoader::registerScene("CoreField_01", [](engine::Scene&) {
    engine::GameObject* rootObject = engine::GameObject::create("CoreGame");
    TemplateBuild build(*rootObject);
    auto* game = rootObject->addComponent<CoreGame>();

    engine::GameObject* dockObject = engine::GameObject::create("Dock");
    dockObject->transform()->setPosition(FieldLayout::Dock);
    engine::GameObject& anchor = child(*dockObject, "UILocation", {0.0f, 3.0f, 0.0f});
    auto* dock = dockObject->addComponent<Dock>();
    dock->setId(1);
    dock->setUiLocation(anchor.transform());
    game->setDock(dock);
    marker(*dockObject, {0.45f, 0.3f, 0.2f});

    buildFishingSpots(*game);
    buildDeliveries(*game);
    buildStalls(*game);
    buildDecorations(*game);
    buildCamera(*game);
    buildCutScenes();
    buildScenery();
    buildTraffic(*game);
  });
}
