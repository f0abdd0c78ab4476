/*
 * Runs one coroutine per item and one that waits for them all. initialize stores the end points
 * and starts coMoves, which starts eventCount copies of coMove and destroys the object once
 * m_endCount has reached that number. Each coMove waits a random delay, moves its item, reports it
 * through doneMove and pulses the destination before it counts itself as ended. The flight uses
 * unscaled time while the delay and the pulse use scaled time, so a paused time scale stops only
 * the latter two.
 */
#include "framework/ui/Widget/ItemGainEvent.h"

#include <algorithm>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tamlib {

namespace {
engine::RectTransform* rectOf(const engine::Ref<engine::GameObject>& object) {
  return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}
// Blends two linear steps: at t = 0.5 the point is a quarter a, half control and a quarter b, so
// the curve passes the control point at a distance.
engine::Vector3 quadraticBezier(engine::Vector3 a, engine::Vector3 control, engine::Vector3 b, float t) {
  return engine::Vector3::lerp(engine::Vector3::lerp(a, control, t), engine::Vector3::lerp(control, b, t), t);
}
}  // namespace

void ItemGainEvent::initialize(const Data& data, DoneCallback doneCallback) {
  m_data = data;
  m_destPosition = m_data.destObject ? m_data.destObject->transform()->position() : engine::Vector3::zero();
  m_startPosition = m_data.startObject ? m_data.startObject->transform()->position() : engine::Vector3::zero();
  m_doneCallback = std::move(doneCallback);
  setSizeDelta(m_data);
  engine::startCoroutine(*this, coMoves());
}

void ItemGainEvent::setSizeDelta(const Data& data) {
  engine::RectTransform* start = rectOf(data.startObject);
  engine::RectTransform* dest = rectOf(data.destObject);
  m_isAnimationSizeDelta = start && dest;
  if (!m_isAnimationSizeDelta) return;
  m_startSizeDelta = start->sizeDelta();
  m_destSizeDelta = dest->sizeDelta();
}

float ItemGainEvent::getCenterPositionAngle() { return engine::Random::range(0, 2) == 1 ? -90.0f : 90.0f; }

// Picks the control point that bends the curve. Only the sign of the angle counts: it chooses the
// side. From (0, 0) to (10, 0) with a positive angle, t = 0.3 and s = 2, the point is (7, -2), as
// t is measured back from the destination.
engine::Vector3 ItemGainEvent::calcCenterPosition() {
  engine::Vector3 delta = m_destPosition - m_startPosition;
  float length = delta.magnitude();
  engine::Vector3 u = length > 1e-5f ? delta / length : engine::Vector3::zero();
  // u turned by the angle about (0, 0, -1)
  engine::Vector3 p = getCenterPositionAngle() > 0.0f ? engine::Vector3{u.y, -u.x, u.z} : engine::Vector3{-u.y, u.x, u.z};
  float t = std::clamp(engine::Random::range(m_centerTRange.x, m_centerTRange.y), 0.0f, 1.0f);
  float s = engine::Random::range(m_centerScaleRange.x, m_centerScaleRange.y);
  return m_destPosition + (m_startPosition - m_destPosition) * t + p * s;
}

// Unit length, so rotationSpeed alone sets how fast an item turns; its three parts are the shares
// of the Euler axes.
engine::Vector3 ItemGainEvent::getRotationDir() {
  engine::Vector3 dir{engine::Random::value(), engine::Random::value(), engine::Random::value()};
  float length = dir.magnitude();
  return length > 1e-5f ? dir / length : engine::Vector3::zero();
}

BasePool* ItemGainEvent::createItemObject(int, const std::string&) { return nullptr; }

void ItemGainEvent::setDestScale(float scale) {
  if (engine::GameObject* dest = m_data.destObject.get()) dest->transform()->setLocalScale({scale, scale, scale});
}

void ItemGainEvent::doneMove() {
  if (m_doneCallback) m_doneCallback();
}

engine::Routine ItemGainEvent::coMoves() {
  // Reset before the items start. With an eventCount of 0 the wait ends at once and the object is
  // destroyed.
  m_endCount = 0;
  for (int i = 0; i < m_data.eventCount; ++i) engine::startCoroutine(*this, coMove());
  while (m_endCount < m_data.eventCount) co_await engine::nextFrame();
  engine::Object::destroy(gameObject());
}

engine::Routine ItemGainEvent::coMove() {
  co_await engine::waitSeconds(engine::Random::range(m_delayRange.x, m_delayRange.y));
  engine::Ref<BasePool> item = createItemObject(m_data.itemType, m_data.poolName);
  if (!item) {
    doneMove();
    // A missing item must count too, or coMoves would wait forever.
    ++m_endCount;
    co_return;
  }
  engine::Vector3 euler, spin;
  if (m_data.isRotation) {
    euler = item->transform()->eulerAngles();
    spin = getRotationDir();
  }
  float length = engine::Vector3::distance(m_startPosition, m_destPosition);
  float covered = 0.0f;
  engine::Vector3 center = calcCenterPosition();
  // With equal end points the length is 0 and the loop is skipped, which also keeps the division
  // below from dividing by zero. The item is tested each round because it may be destroyed between
  // frames.
  while (covered < length && item) {
    float dt = engine::Time::unscaledDeltaTime();
    // The last step is cut to what is left: at 9.8 of 10, a step of 0.5 becomes 0.2, and d ends at
    // 1, on the destination.
    covered += std::min(m_data.moveSpeed * dt, length - covered);
    float d = std::clamp(covered / length, 0.0f, 1.0f);
    item->transform()->setPosition(quadraticBezier(m_startPosition, center, m_destPosition, d));
    if (m_isAnimationSizeDelta) setSizeDelta(m_startSizeDelta + (m_destSizeDelta - m_startSizeDelta) * d);
    if (m_data.isRotation) {
      euler += spin * dt * m_data.rotationSpeed;
      item->transform()->setRotation(engine::Quaternion::euler(euler));
    }
    co_await engine::nextFrame();
  }
  if (BasePool* arrived = item.get()) arrived->Dispose();
  doneMove();
  // One pulse of the destination: its scale up to the maximum and back to 1 at the set
  // speed per second (the shape of the framework's value ping-pong, stepped here so that no
  // temporary lives across a suspension).
  if (m_data.destObject) {
    // With the defaults, 1.2 at 5 per second, each way takes 0.04 s. Frames of 0.02 s give 1.1,
    // 1.2, 1.1 and 1.
    double value = 1.0;
    while (value < m_destObjectMaxScale) {
      value = std::min<double>(value + m_destObjectScaleV * engine::Time::deltaTime(), m_destObjectMaxScale);
      setDestScale(static_cast<float>(value));
      co_await engine::nextFrame();
    }
    setDestScale(m_destObjectMaxScale);
    while (value > 1.0) {
      value = std::max<double>(value - m_destObjectScaleV * engine::Time::deltaTime(), 1.0);
      setDestScale(static_cast<float>(value));
      co_await engine::nextFrame();
    }
    setDestScale(1.0f);
  }
  // Counted only after the pulse, because coMoves destroys this object, which runs the coroutine,
  // when the count is full.
  ++m_endCount;
}

}  // namespace Tamlib
