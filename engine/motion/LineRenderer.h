#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

// The points of a drawn line, with its colours and widths. Nothing is drawn headless; the
// points are the state the scripts set and read.
class LineRenderer : public Component {
 public:
  int positionCount() const { return static_cast<int>(m_positions.size()); }
  // New points start at the origin.
  void setPositionCount(int count) { m_positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }
  // An index outside the points is ignored (reads give the origin).
  void setPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) m_positions[static_cast<std::size_t>(index)] = position;
  }
  Vector3 getPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_positions[static_cast<std::size_t>(index)] : Vector3::zero();
  }
  void setPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
  const std::vector<Vector3>& positions() const { return m_positions; }

  bool useWorldSpace = true;
  Color startColor = Color::white();
  Color endColor = Color::white();
  float startWidth = 1.0f;
  float endWidth = 1.0f;

 private:
  std::vector<Vector3> m_positions;
};

}  // namespace engine
