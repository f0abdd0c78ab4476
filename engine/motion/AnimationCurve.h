#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a float curve: the value at a time and the slopes on either side of it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  bool operator==(const Keyframe&) const = default;
};

// An editable float curve: cubic Hermite segments between keys kept sorted by time. Before
// the first key it holds the first value and after the last key the last value; an empty
// curve reads 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  float evaluate(float time) const;

  // Inserts the key in time order and returns its index; a key at a time already taken is
  // refused with -1.
  int addKey(Keyframe key);
  int addKey(float time, float value) { return addKey(Keyframe{time, value, 0.0f, 0.0f}); }
  void removeKey(int index);
  const std::vector<Keyframe>& keys() const { return m_keys; }
  int length() const { return static_cast<int>(m_keys.size()); }

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // A smooth S from (timeStart, valueStart) to (timeEnd, valueEnd), flat at both ends.
  static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve constant(float timeStart, float timeEnd, float value);

 private:
  std::vector<Keyframe> m_keys;
};

}  // namespace engine
