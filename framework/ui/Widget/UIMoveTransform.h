#pragma once

#include <functional>
#include <optional>

#include "engine/motion/AnimationCurve.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Graphic.h"
#include "framework/core/motion/Mover.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib {

// Moves a target between the world positions of two anchors in a set time, shaped by a
// curve. A looping move replays from its start anchor after each arrival (no ping-pong).
class UIMoveTransform : public UIPanel {
 public:
  using Callback = std::function<void()>;

  void play(bool isLoop, Callback endCallback);
  void reverse(bool isLoop, Callback endCallback);
  // The other direction of the last start, without a loop.
  void toggle(Callback endCallback);
  void run(engine::Vector3 from, engine::Vector3 to, bool isLoop, Callback endCallback);
  void stop() { m_isMoving = false; }
  void setFromPosition();
  void setToPosition();
  bool isFromPosition() const;
  bool isToPosition() const;
  bool isMoving() const { return m_isMoving; }

  engine::Vector3 fromPosition() const { return m_from ? m_from->position() : engine::Vector3::zero(); }
  engine::Vector3 toPosition() const { return m_to ? m_to->position() : engine::Vector3::zero(); }
  engine::Transform* target() const { return m_target; }
  void setTarget(engine::Transform* target) { m_target = target; }

  void update() override { updateState(); }

  engine::Transform* m_target = nullptr;
  engine::Transform* m_from = nullptr;
  engine::Transform* m_to = nullptr;
  std::optional<engine::AnimationCurve> m_moveCurve;
  float m_moveTime = 1.0f;

 private:
  void updateState();

  Callback m_endCallback;
  bool m_isMoving = false;
  Mover m_mover;
  bool m_isLoop = false;
  bool m_isReverse = false;
};

// Pulses a graphic's alpha for ever from the moment it starts.
class UIPingPongAlpha : public engine::MonoBehaviour {
 public:
  void start() override;

  float m_pingPongTime = 1.0f;
  engine::Graphic* m_graphic = nullptr;
};

}  // namespace Tamlib
