/*
 * Drives the optional blocker image of a scene's UI root, treating a missing blocker as hidden.
 */
#include "framework/data/UIScene.h"

#include "engine/base/Color.h"
#include "framework/core/helpers/CanvasHelper.h"

namespace Tamlib {

void UIScene::setActiveBlock(bool active, float alpha) {
  engine::Image* block = m_block.get();
  if (!block) return;
  block->gameObject()->setActive(active);
  // Hiding stops here, leaving colour and sibling order untouched; each showing sets both again.
  if (!active) return;
  block->setColor(engine::Color(0.0f, 0.0f, 0.0f, alpha));
  CanvasHelper::setFront(transform(), block->transform());
}

bool UIScene::isActiveBlock() const {
  engine::Image* block = m_block.get();
  return block && block->gameObject()->activeSelf();
}

}  // namespace Tamlib
