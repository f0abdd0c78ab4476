/*
 * Hands out manager cards that are ready to show and takes them back. Pooled cards and fresh
 * copies go through the same reset, and initialize comes last, on an active card already under its
 * parent.
 */
#include "game/screens/shop/GachaCards.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/motion/Tween.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"

UIManagerLayoutGroupItem* GachaCards::take(engine::Transform* parent, int managerId,
                                           UIManagerLayoutGroupItem::eItemType mode) {
  UIManagerLayoutGroupItem* card = nullptr;
  bool pooled = false;
  if (Tamlib::GamePoolManager::isInstantiated()) {
    card = Tamlib::GamePoolManager::instance()->pop<UIManagerLayoutGroupItem>(ePool::UIManagerLayoutGroupItem);
    pooled = card != nullptr;
  }
  // Also reached when the pool exists but pop gives no card.
  if (!card) {
    const std::string path = "UI/Item/" + std::string(ePool::UIManagerLayoutGroupItem);
    std::shared_ptr<const engine::Template> source = engine::Templates::find(path);
    engine::GameObject* copy = source ? source->instantiate(parent) : nullptr;
    card = copy ? copy->getComponent<UIManagerLayoutGroupItem>() : nullptr;
  }
  // Null when the template or its card component is missing, so callers have to check the result.
  if (!card) return nullptr;
  engine::Transform* transform = card->transform();
  transform->setParent(parent, false);
  transform->setLocalPosition({0.0f, 0.0f, 0.0f});
  // A reused card may still carry the position or scale of its last use.
  transform->setLocalScale({1.0f, 1.0f, 1.0f});
  card->gameObject()->setActive(true);
  UIManagerLayoutGroupItemCreateData data;
  data.managerId = managerId;
  data.itemType = mode;
  data.isPoolObject = pooled;
  card->initialize(&data);
  return card;
}

void GachaCards::giveBack(UIManagerLayoutGroupItem* card) {
  if (!card) return;
  // Ended before Dispose, so no running tween goes on moving a card that was handed back.
  engine::Tween::kill(card->transform());
  card->Dispose();
}
