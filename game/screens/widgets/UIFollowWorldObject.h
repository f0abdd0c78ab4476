#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Keeps a UI element over a world object: after every other per-frame step, the element's
// anchored position becomes the object's place on the main camera's viewport, measured from
// the centre of the canvas in canvas units. Idle until initialize gives it a target; the
// resource that carries it must call initialize.
class UIFollowWorldObject : public engine::MonoBehaviour {
 public:
  void awake() override;
  // The target, the main camera and the canvas's rectangle.
  void initialize(engine::Transform* target, engine::Canvas* rootCanvas);
  void lateUpdate() override;

 private:
  engine::Ref<engine::Transform> m_worldTarget;
  engine::Ref<engine::RectTransform> m_rectCanvas;
  engine::Ref<engine::RectTransform> m_rectTransform;
  engine::Ref<engine::Camera> m_mainCamera;
};
