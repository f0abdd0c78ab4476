/*
 * Builds the object tree of a manager card in code and hands its parts to the card component. The
 * root carries the card, its button, the particles and the animator, while the pictures, labels
 * and marks are children placed by their offset from the card's centre. setCardLayout comes last,
 * once each part exists. A card made by build still shows no manager until its initialize is
 * called.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"

namespace {

engine::Image* part(engine::GameObject& card, std::string name, engine::Vector2 size, engine::Vector2 position,
                    engine::Color color = engine::Color::white()) {
  engine::Image* image = WindowLayout::panel(card, std::move(name), size, position, color);
  image->setRaycastTarget(false);  // the whole card is the button
  return image;
}

}  // namespace

// A card of 240 x 320: the grade background filling it, the manager's picture, the kind
// icon and grade icon in the top corners, the level at the top, the card gauge with its
// count at the bottom; the marks (equipped, upgrade arrow, not owned, selection frame, New)
// and the card back lie over it.
void UIManagerLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  auto* rect = root.addComponent<engine::RectTransform>();
  rect->setSizeDelta(CardSize);
  root.addComponent<engine::Image>()->setColor({0.95f, 0.95f, 0.9f, 1.0f});
  auto* card = root.addComponent<UIManagerLayoutGroupItem>();
  // The button calls this very component, so the card has to be added before the click is wired.
  root.addComponent<engine::Button>()->onClick() += engine::Delegate<void()>(card, &UIManagerLayoutGroupItem::onClick);

  Layout layout;
  layout.panel = part(root, "ImgPanel", CardSize, {0.0f, 0.0f});
  layout.icon = part(root, "ImgIcon", {200.0f, 200.0f}, {0.0f, 20.0f});
  // At 240 x 320 the edges lie at 120 and 160 from the centre. This icon spans -110 to -60 across
  // and 100 to 150 up, which leaves 10 to the left and top edges; the grade icon mirrors it.
  layout.typeIcon = part(root, "ImgTypeIcon", {50.0f, 50.0f}, {-85.0f, 125.0f});
  layout.grade = part(root, "ImgGrade", {50.0f, 50.0f}, {85.0f, 125.0f});
  layout.level = WindowLayout::label(root, "TextLevel", {100.0f, 50.0f}, {0.0f, 125.0f}, 32);
  engine::Image* gaugeBg = part(root, "GaugeBg", {200.0f, 30.0f}, {0.0f, -130.0f}, {0.3f, 0.3f, 0.3f, 1.0f});
  // The gauge is a child of its background with the same size and no offset, so a full gauge
  // covers the background exactly.
  layout.gauge = part(*gaugeBg->gameObject(), "ImgGauge", {200.0f, 30.0f}, {0.0f, 0.0f}, {0.3f, 0.8f, 0.3f, 1.0f});
  // The Filled type lets the fill amount set by refresh cut the bar to a share of its width.
  layout.gauge->setType(engine::Image::Type::Filled);
  // The count has the gauge's place and size and is added after it, so that it reads over the bar.
  layout.amount = WindowLayout::label(root, "TextAmount", {200.0f, 30.0f}, {0.0f, -130.0f}, 24);
  layout.equipped = part(root, "ObjEquipped", {60.0f, 40.0f}, {-80.0f, -90.0f}, {0.2f, 0.6f, 0.9f, 1.0f})->gameObject();
  layout.upgradeArrow = part(root, "ObjUpgradeArrow", {40.0f, 50.0f}, {90.0f, -90.0f}, {0.2f, 0.9f, 0.2f, 1.0f})->gameObject();
  layout.notOpenPanel = part(root, "ObjNotOpenPanel", CardSize, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.5f})->gameObject();
  // The frame measures 252 x 332, so 6 units stand out on each side of the card.
  layout.outline = part(root, "ObjOutline", CardSize + engine::Vector2(12.0f, 12.0f), {0.0f, 0.0f},
                        {1.0f, 0.85f, 0.1f, 0.6f})->gameObject();
  layout.newMark = part(root, "ObjNew", {70.0f, 36.0f}, {-80.0f, 60.0f}, {0.9f, 0.1f, 0.1f, 1.0f})->gameObject();
  layout.back = part(root, "ObjBack", CardSize, {0.0f, 0.0f}, {0.2f, 0.3f, 0.6f, 1.0f})->gameObject();
  // The back would cover the whole card. Neither initialize nor refresh touches it, so it stays
  // hidden until a caller switches it on through objBack.
  layout.back->setActive(false);
  layout.backlightParticle = root.addComponent<engine::ParticleSystem>();
  layout.animator = root.addComponent<engine::Animator>();
  card->setCardLayout(layout);
}

UIManagerLayoutGroupItem* UIManagerLayoutGroupItem::build(engine::GameObject& parent, std::string name,
                                                         engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::create(std::move(name), parent.transform());
  buildTemplate(*object);
  // The rectangle is added by buildTemplate, so the position can be set only after that call.
  object->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
  return object->getComponent<UIManagerLayoutGroupItem>();
}
