#pragma once

#include <string_view>

#include <functional>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/services/GameBasePool.h"


// A pooled overlay that floats over a point of the field (its world target): every frame,
// after every behaviour's late update (so after the camera and the field objects have
// moved), it puts itself at the target's screen position on the canvas. It neither hides
// nor scales itself; a target behind the camera is placed as the projection gives, and a
// target that is gone leaves it where it was last placed. Its owner takes it from the pool,
// puts it under the field canvas, initialises it and disposes it, which returns it.
class UIFieldObject : public GameBasePool {
 public:
  engine::Transform* worldTarget() const { return m_worldTarget.get(); }

  // Keeps the target, the main camera and the canvas rectangle, and places itself at once.
  void initialize(engine::Transform* worldTarget, engine::Canvas* rootCanvas);
  // Puts the overlay at the target's canvas position (nothing without a target or camera).
  void repose();

  // Moves the tutorial tag of the overlay's listener (an overlay template may carry one) to
  // `tagName`; going back to the pool clears it, so a hidden copy is never pointed at.
  void setTutorialTag(std::string_view tagName);

  // Shows and hides the overlay's content; the base does nothing.
  virtual void open(bool immediately) { (void)immediately; }
  virtual void close(bool immediately) { (void)immediately; }

  // The position on the canvas of a world point as the camera sees it: the viewport point
  // less one half, times the canvas size.
  static engine::Vector2 viewportToCanvasPosition(const engine::Camera& camera, const engine::RectTransform& canvas,
                                                  engine::Vector3 world);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // The canvas the overlay was initialised with (a text effect it shows goes on it too).
  engine::Canvas* rootCanvas() const { return m_rootCanvas.get(); }

  // Scales `target` to `end`: at once, or from `from` over `seconds` with the ease. Either
  // way the tweens running on it end first, so the latest request decides. `done` runs when
  // the scale arrives (at once when immediate).
  static void scaleContent(engine::Transform* target, bool immediately, float from, float end, float seconds,
                           engine::Ease ease, std::function<void()> done = nullptr);

  // Going back to its pool also ends the tweens on its animated part, so a late completion
  // never touches a copy that someone else has taken out again.
  void pushPool() override;
  // The part that open and close animate (the content or the gauge); none in the base.
  virtual engine::Transform* animatedPart() const { return nullptr; }

 private:
  engine::Ref<engine::Transform> m_worldTarget;
  engine::Ref<engine::RectTransform> m_rectCanvas;
  engine::Ref<engine::Canvas> m_rootCanvas;
  engine::Ref<engine::RectTransform> m_rectTransform;
  engine::Ref<engine::Camera> m_mainCamera;
  int m_listIndex = -1;  // place among the overlays that follow their targets
};
