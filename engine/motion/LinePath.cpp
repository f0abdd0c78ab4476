/*
 * Measures a polyline and answers questions about it by distance from node 0. Every change of the
 * nodes goes through measure, which rebuilds the running distances and takes a new stamp.
 * positionAt and project rely on those distances matching the nodes one for one and never
 * decreasing.
 */
#include "engine/motion/LinePath.h"

#include <algorithm>

namespace engine {

namespace {
// Stamps are drawn from one counter, so two paths with the same stamp hold the same nodes
// (one is a copy of the other).
std::uint64_t nextVersion() {
  // The first stamp given out is 1, so 0 stays with default-constructed paths that were never set.
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

LinePath::LinePath(std::vector<Vector3> nodes) : m_nodes(std::move(nodes)) { measure(); }

void LinePath::setNodes(std::vector<Vector3> nodes) {
  m_nodes = std::move(nodes);
  measure();
}

void LinePath::reverse() {
  std::reverse(m_nodes.begin(), m_nodes.end());
  measure();
}

void LinePath::measure() {
  m_distances.resize(m_nodes.size());
  float total = 0.0f;
  for (std::size_t i = 0; i < m_nodes.size(); ++i) {
    if (i > 0) total += Vector3::distance(m_nodes[i - 1], m_nodes[i]);
    m_distances[i] = total;
  }
  m_version = nextVersion();
}

Vector3 LinePath::positionAt(float distance) const {
  if (m_nodes.empty()) return Vector3::zero();
  // Written as a negation so that a NaN distance also ends here instead of reaching the search.
  if (!(distance > 0.0f)) return m_nodes.front();
  if (distance >= length()) return m_nodes.back();
  // The segment [i - 1, i] whose end lies beyond the distance.
  auto after = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
  // The checks above keep i between 1 and the last node. Passing over equal distances also keeps
  // the segment longer than 0: with distances 0, 3, 3, 7, a distance of 3 gives i = 3 and t = 0.
  std::size_t i = static_cast<std::size_t>(after - m_distances.begin());
  float segment = m_distances[i] - m_distances[i - 1];
  float t = (distance - m_distances[i - 1]) / segment;
  return Vector3::lerpUnclamped(m_nodes[i - 1], m_nodes[i], t);
}

std::optional<float> LinePath::project(Vector3 point, float fromDistance, float toDistance) const {
  if (m_nodes.empty()) return std::nullopt;
  float from = std::clamp(fromDistance, 0.0f, length());
  float to = std::clamp(toDistance, 0.0f, length());
  if (!(to > from)) return from;
  float best = from;
  float bestSqr = (positionAt(from) - point).sqrMagnitude();
  for (std::size_t i = 1; i < m_nodes.size(); ++i) {
    float start = m_distances[i - 1];
    float end = m_distances[i];
    float segment = end - start;
    if (end <= from || start >= to || segment <= 0.0f) continue;
    Vector3 a = m_nodes[i - 1];
    Vector3 ab = m_nodes[i] - a;
    float t = Vector3::dot(point - a, ab) / Vector3::dot(ab, ab);
    // The inner clamp stays on the segment, the outer one inside the searched stretch.
    float along = std::clamp(start + std::clamp(t, 0.0f, 1.0f) * segment, from, to);
    float sqr = (Vector3::lerpUnclamped(a, m_nodes[i], (along - start) / segment) - point).sqrMagnitude();
    // Strictly less, so an equally near point further along does not replace the earlier one.
    if (sqr < bestSqr) {
      bestSqr = sqr;
      best = along;
    }
  }
  return best;
}

bool LinePath::endsAt(Vector3 point) const { return !m_nodes.empty() && isSameSpot(m_nodes.back(), point); }

}  // namespace engine
