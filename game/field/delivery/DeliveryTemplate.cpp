#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/motion/LinePath.h"
#include "engine/motion/LineRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/field/delivery/Delivery.h"
#include "game/field/delivery/Transporter.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldLayout.h"
#include "game/field/root/FieldTemplates.h"

// The six deliveries, one per stall: each cart's path leaves from the quay behind the berths,
// runs north to the lane, along it to its stall and ends beside the stall. The road is drawn
// under the path. All copy one transporter template kept inactive.
void FieldTemplates::buildDeliveries(CoreGame& game) {
  engine::GameObject* holder = engine::GameObject::create("Deliveries");
  TemplateBuild build(*holder);

  engine::GameObject& templates = child(*holder, "Templates", {0.0f, 0.0f, 0.0f});
  templates.setActive(false);
  std::shared_ptr<const engine::Template> cartTemplate = engine::Templates::find("Field/Transporter");
  engine::GameObject* cartObject = cartTemplate ? cartTemplate->instantiate(templates.transform()) : nullptr;
  Transporter* cart = cartObject ? cartObject->getComponent<Transporter>() : nullptr;

  for (int slot = 0; slot < FieldLayout::ContentCount; ++slot) {
    const int id = slot + 1;
    const engine::Vector3 start = FieldLayout::cartStart(slot);
    const engine::Vector3 end = FieldLayout::cartEnd(slot);
    std::vector<engine::Vector3> nodes{
        start, {start.x, 0.0f, FieldLayout::Lane}, {end.x, 0.0f, FieldLayout::Lane}, end};

    engine::GameObject& route = child(*holder, engine::format("Delivery_{0}", id), start);
    engine::GameObject& uiLocation = child(route, "UILocation", {0.0f, 2.0f, 0.0f});
    engine::GameObject& managerPoint = child(route, "ManagerPoint", {-1.5f, 0.0f, 0.0f});
    engine::GameObject& road = child(route, "Road", {0.0f, 0.0f, 0.0f});
    auto* line = road.addComponent<engine::LineRenderer>();
    line->setPositions(nodes);
    line->startColor = line->endColor = {0.55f, 0.5f, 0.45f};
    line->startWidth = line->endWidth = 0.4f;

    auto* delivery = route.addComponent<Delivery>();
    delivery->setId(id);
    delivery->setStallId(id);
    delivery->setPath(engine::LinePath(std::move(nodes)));
    delivery->setUiLocation(uiLocation.transform());
    delivery->setTransporterTemplate(cart);
    delivery->setManagerPoint(managerPoint.transform());
    game.deliveries().add(id, delivery);
  }
}
