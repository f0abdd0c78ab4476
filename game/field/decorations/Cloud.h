#pragma once

#include "engine/motion/SpriteRenderer.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

// A cloud that fades out as the camera flies into it: within the fade distance its sprite's
// alpha is the alpha it woke with times distance / fade distance (so 0 at the camera), and
// beyond it the colour is left as it is. It keeps the main camera it woke with.
class Cloud : public engine::MonoBehaviour {
 public:
  float fadeDistance() const { return m_fadeDistance; }

  // The editor's values.
  void setFadeDistance(float distance) { m_fadeDistance = distance; }
  void setSpriteRenderer(engine::SpriteRenderer* sprite) { m_spriteRenderer = sprite; }

  void awake() override;
  void update() override;

 private:
  float m_fadeDistance = 100.0f;
  engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
  float m_defaultAlpha = 1.0f;
  engine::Ref<engine::Transform> m_cameraTransform;
  engine::Ref<engine::Transform> m_cachedTransform;
};
