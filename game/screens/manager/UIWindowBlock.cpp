/*
 * Forwards clicks and releases on the block to the callbacks added to it, until Dispose(true)
 * clears both lists.
 */
#include "game/screens/manager/UIWindowBlock.h"

#include "engine/ui/Image.h"

void UIWindowBlock::awake() {
  // An object without an image is left as it is.
  if (auto* image = getComponent<engine::Image>()) image->setRaycastTarget(true);
}

void UIWindowBlock::setActive(bool active) {
  if (gameObject()->activeSelf() != active) gameObject()->setActive(active);
}

void UIWindowBlock::onPointerClick(const engine::PointerEventData&) { m_clickCallback(); }

void UIWindowBlock::onPointerUp(const engine::PointerEventData&) { m_pointerUpCallback(); }

void UIWindowBlock::Dispose(bool disposing) {
  if (!disposing) return;
  m_clickCallback.clear();
  m_pointerUpCallback.clear();
}
