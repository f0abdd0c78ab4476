/*
 * Projects a world position onto the canvas once per frame. awake finds the element's own
 * rectangle and initialize the other three references; lateUpdate skips the frame if any is gone.
 */
#include "game/screens/widgets/UIFollowWorldObject.h"

void UIFollowWorldObject::awake() { m_rectTransform = getComponent<engine::RectTransform>(); }

void UIFollowWorldObject::initialize(engine::Transform* target, engine::Canvas* rootCanvas) {
  m_worldTarget = target;
  m_mainCamera = engine::Camera::main();
  m_rectCanvas = rootCanvas ? rootCanvas->getComponent<engine::RectTransform>() : nullptr;
}

void UIFollowWorldObject::lateUpdate() {
  engine::Transform* target = m_worldTarget.get();
  engine::RectTransform* rect = m_rectTransform.get();
  engine::Camera* camera = m_mainCamera.get();
  engine::RectTransform* canvas = m_rectCanvas.get();
  if (!target || !rect || !camera || !canvas) return;
  const engine::Vector3 viewport = camera->worldToViewportPoint(target->position());
  const engine::Vector2 size = canvas->sizeDelta();
  // Viewport 0.5 is the centre. On a canvas 1000 wide, x 0.75 gives (0.75 - 0.5) * 1000 = 250.
  rect->setAnchoredPosition({(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y});
}
