#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Vector3.h"

namespace engine {

// A polyline through world positions, measured along its length from node 0. The cumulative
// distances are kept up to date by every change, so a path can be read at once after it is
// set or reversed. All measures are single precision and in 3D (heights count); a
// PathFollower moves a body along it in the ground plane.
//
// Edge cases: an empty path has length 0, no end node (endNode() answers zero) and no
// projection; a one-node path has length 0 and every position on it is that node.
// Consecutive equal nodes make a segment of length 0, which adds nothing and is skipped
// when projecting.
class LinePath {
 public:
  // Squared distance under which two points are the same spot: the platform's vector
  // equality (1e-5 squared in single precision, 9.99999944e-11f). Vector3's == compares
  // exactly and is not this test.
  static constexpr float SameSpotSqrDistance = 9.99999944e-11f;

  LinePath() = default;
  explicit LinePath(std::vector<Vector3> nodes);

  void setNodes(std::vector<Vector3> nodes);
  const std::vector<Vector3>& nodes() const { return m_nodes; }
  bool empty() const { return m_nodes.empty(); }
  // distances()[i] is the length from node 0 to node i; distances()[0] is 0.
  const std::vector<float>& distances() const { return m_distances; }
  float length() const { return m_distances.empty() ? 0.0f : m_distances.back(); }
  // The last node; zero for an empty path.
  Vector3 endNode() const { return m_nodes.empty() ? Vector3::zero() : m_nodes.back(); }

  // Reverses the node order in place (node 0 becomes the end node) and measures anew.
  void reverse();

  // The point `distance` along the path from node 0, clamped to [0, length]: 0 or less
  // gives node 0, length or more gives the end node exactly. Zero for an empty path.
  Vector3 positionAt(float distance) const;

  // The distance along the path of the point of the path nearest to `point`, or none for an
  // empty path. With a stretch [fromDistance, toDistance], only that part of the path is
  // searched (clamped to the path; an empty stretch answers the clamped fromDistance). Of
  // equally near points the one nearest node 0 wins.
  std::optional<float> project(Vector3 point, float fromDistance = 0.0f,
                               float toDistance = std::numeric_limits<float>::infinity()) const;

  // True when the end node and `point` are the same spot (squared distance below
  // SameSpotSqrDistance). Never true for an empty path.
  bool endsAt(Vector3 point) const;
  // The same-spot test of endsAt for any two points.
  static bool isSameSpot(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < SameSpotSqrDistance; }

  // A stamp that changes with every change of the nodes (set or reversed); a copy shares
  // its original's stamp until either changes. A PathFollower starts over on a new stamp.
  std::uint64_t version() const { return m_version; }

 private:
  void measure();

  std::vector<Vector3> m_nodes;
  std::vector<float> m_distances;
  std::uint64_t m_version = 0;
};

}  // namespace engine
