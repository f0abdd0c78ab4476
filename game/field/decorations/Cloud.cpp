/*
 * Scales a sprite's alpha by its distance to the camera, from references gathered once on waking.
 */
#include "game/field/decorations/Cloud.h"

#include "engine/base/Vector3.h"
#include "engine/ui/Camera.h"

void Cloud::awake() {
  // Update overwrites the sprite's alpha, so the starting value is kept; scaling the current one
  // would shrink it every frame.
  if (const engine::SpriteRenderer* sprite = m_spriteRenderer.get()) m_defaultAlpha = sprite->color.a;
  if (const engine::Camera* camera = engine::Camera::main()) m_cameraTransform = camera->transform();
  m_cachedTransform = transform();
}

void Cloud::update() {
  engine::SpriteRenderer* sprite = m_spriteRenderer.get();
  const engine::Transform* camera = m_cameraTransform.get();
  const engine::Transform* own = m_cachedTransform.get();
  if (!sprite || !camera || !own) return;
  const float distance = engine::Vector3::distance(camera->position(), own->position());
  // The second test also prevents a division by zero below. With a fade distance of 100, a camera
  // 25 away gives a quarter of the waking alpha.
  if (distance > m_fadeDistance || m_fadeDistance <= 0.0f) return;
  sprite->color.a = m_defaultAlpha * (distance / m_fadeDistance);
}
