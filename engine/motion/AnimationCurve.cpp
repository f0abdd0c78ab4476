/*
 * Evaluates a float curve by cubic Hermite interpolation between the two keys around a time.
 * addKey() keeps m_keys sorted with no two equal times, and evaluate() relies on that for its
 * binary search and for a span that is not zero. The factories build their one or two keys through
 * the same path.
 */
#include "engine/motion/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) addKey(key);
}

float AnimationCurve::evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  if (time <= m_keys.front().time) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;
  // The returns above leave a time strictly between the first and last key, so this finds a key
  // and there is one before it.
  auto after = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& k1 = *after;
  const Keyframe& k0 = *(after - 1);
  float span = k1.time - k0.time;
  // A key with an infinite slope makes a step.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float t = (time - k0.time) / span;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor span. For
  // linear(0, 0, 2, 10) at time 1, t is 0.5, the tangent terms are 1.25 and -1.25, and the result
  // is 5.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::addKey(Keyframe key) {
  auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != m_keys.end() && at->time == key.time) return -1;
  auto inserted = m_keys.insert(at, key);
  return static_cast<int>(inserted - m_keys.begin());
}

void AnimationCurve::removeKey(int index) {
  if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // A single key avoids dividing by a zero time span below.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
  return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::constant(float timeStart, float timeEnd, float value) {
  return linear(timeStart, value, timeEnd, value);
}

}  // namespace engine
