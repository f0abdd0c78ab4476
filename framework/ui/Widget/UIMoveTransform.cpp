/*
 * Slides a target between two anchors, and separately pulses the alpha of a graphic. The starting
 * calls pick the two ends and pass them to run, which only arms the mover. The frame update then
 * advances the mover, places the target and deals with arrival. Anchor positions are read when a
 * run starts, so an anchor moved later counts from the next run or loop pass.
 */
#include "framework/ui/Widget/UIMoveTransform.h"

#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

void UIMoveTransform::play(bool isLoop, Callback endCallback) {
  m_isReverse = false;
  run(fromPosition(), toPosition(), isLoop, std::move(endCallback));
}

void UIMoveTransform::reverse(bool isLoop, Callback endCallback) {
  m_isReverse = true;
  run(toPosition(), fromPosition(), isLoop, std::move(endCallback));
}

void UIMoveTransform::toggle(Callback endCallback) {
  if (m_isReverse) {
    play(false, std::move(endCallback));
  } else {
    reverse(false, std::move(endCallback));
  }
}

void UIMoveTransform::run(engine::Vector3 from, engine::Vector3 to, bool isLoop, Callback endCallback) {
  m_endCallback = std::move(endCallback);
  m_isLoop = isLoop;
  m_isMoving = true;
  m_mover.initialize(from, to, m_moveTime);
}

void UIMoveTransform::setFromPosition() {
  stop();
  // Resting at the start anchor counts as a finished reverse, so the next toggle plays forward.
  m_isReverse = true;
  if (m_target) m_target->setPosition(fromPosition());
}

void UIMoveTransform::setToPosition() {
  stop();
  m_isReverse = false;
  if (m_target) m_target->setPosition(toPosition());
}

bool UIMoveTransform::isFromPosition() const {
  // The limit is on the squared distance, so 1e-10 means closer than 1e-5 units.
  return m_target && (m_target->position() - fromPosition()).sqrMagnitude() < 1e-10f;
}

bool UIMoveTransform::isToPosition() const {
  return m_target && (m_target->position() - toPosition()).sqrMagnitude() < 1e-10f;
}

void UIMoveTransform::updateState() {
  if (!m_isMoving) return;
  bool arrived = false;
  engine::Vector3 point;
  m_mover.update(engine::Time::deltaTime(), m_moveCurve ? &*m_moveCurve : nullptr, nullptr,
                 [&](bool done, engine::Vector3 at) {
                   arrived = done;
                   point = at;
                 });
  if (m_target) m_target->setPosition(point);
  if (!arrived) return;
  if (m_isLoop) {
    // The callback may start another move and so replace m_endCallback; calling a copy keeps the
    // running function alive.
    Callback callback = m_endCallback;
    if (callback) callback();
    if (m_isReverse) {
      reverse(m_isLoop, m_endCallback);
    } else {
      play(m_isLoop, m_endCallback);
    }
    return;
  }
  // Cleared before the callback, because a move started from inside it sets the flag again and
  // must stay running.
  m_isMoving = false;
  Callback callback = m_endCallback;
  if (callback) callback();
}

void UIPingPongAlpha::start() {
  if (!m_graphic) return;
  engine::Color color = m_graphic->color();
  // The pulse goes on after this method returns, so the reference is tested on every call before
  // the graphic is used.
  engine::Ref<engine::Graphic> graphic(m_graphic);
  CoroutineHelper::pingPongAlpha(this, m_pingPongTime, [graphic, color](float alpha, bool) {
    if (graphic) graphic->setColor(color.withAlpha(alpha));
  });
}

}  // namespace Tamlib
