/*
 * Checks a path of straight legs addressed by distance from its start: reading positions,
 * reversing, projecting points onto it and comparing its end with a spot. Most tests are tables of
 * small paths whose legs have whole-number lengths, so the expected distances can be worked out by
 * hand.
 */
#include "engine/motion/LinePath.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Distances add up node by node: legs of 3 and 4 give {0, 3, 7}, and distance 5 lies 2 into the
// second leg, at (3, 0, 2). A repeated node makes a leg of length zero, which must not upset the
// reading beyond it. An empty path reads as the origin.
TEST(LinePathTest, MeasuresAndReadsPositionsClampedToTheEnds) {
  struct Case {
    const char* name;
    std::vector<Vector3> nodes;
    std::vector<float> distances;
    float at;
    Vector3 expected;
  } cases[] = {
      {"two nodes, middle", {{0, 0, 0}, {10, 0, 0}}, {0, 10}, 2.5f, {2.5f, 0, 0}},
      {"corner, second leg", {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, {0, 3, 7}, 5.0f, {3, 0, 2}},
      {"on a node", {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, {0, 3, 7}, 3.0f, {3, 0, 0}},
      {"before the start", {{1, 0, 1}, {4, 0, 5}}, {0, 5}, -2.0f, {1, 0, 1}},
      {"past the end", {{1, 0, 1}, {4, 0, 5}}, {0, 5}, 9.0f, {4, 0, 5}},
      {"repeated node", {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}}, {0, 2, 2, 4}, 3.0f, {2, 0, 1}},
      {"height counts", {{0, 0, 0}, {0, 3, 4}}, {0, 5}, 5.0f, {0, 3, 4}},
      {"one node", {{7, 0, 7}}, {0}, 1.0f, {7, 0, 7}},
      {"empty", {}, {}, 1.0f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinePath path(c.nodes);
    EXPECT_EQ(path.distances(), c.distances);
    EXPECT_EQ(path.length(), c.distances.empty() ? 0.0f : c.distances.back());
    expectNear(path.positionAt(c.at), c.expected);
  }
}

TEST(LinePathTest, ReverseInPlaceSwapsTheEndsAndRemeasures) {
  LinePath path({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
  auto before = path.version();
  path.reverse();
  // The nodes change in place, so a changed version is how a holder of the path can notice it.
  EXPECT_NE(path.version(), before);
  EXPECT_EQ(path.nodes().front(), (Vector3{3, 0, 4}));
  EXPECT_EQ(path.endNode(), (Vector3{0, 0, 0}));
  // Measured anew from the other end: the leg of 4 now comes first. Distance 5 is then 1 into the
  // leg of 3, at x = 3 - 1 = 2.
  EXPECT_EQ(path.distances(), (std::vector<float>{0, 4, 7}));
  expectNear(path.positionAt(5.0f), {2, 0, 0});
  path.reverse();
  EXPECT_EQ(path.endNode(), (Vector3{3, 0, 4}));
}

// The search is limited to the distances from..to. The point (6, 0, 3) is nearest to the second
// leg, at 4 + 3 = 7, but within 0..3 the best is the stretch's end, 3. A stretch of no length
// gives its own distance.
TEST(LinePathTest, ProjectsAPointToTheDistanceOfItsNearestPoint) {
  LinePath corner({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
  struct Case {
    const char* name;
    LinePath path;
    Vector3 point;
    float from;
    float to;
    std::optional<float> expected;
  } cases[] = {
      {"beside the first leg", corner, {1.5f, 0, -2}, 0, 1e9f, 1.5f},
      {"beside the second leg", corner, {6, 0, 3}, 0, 1e9f, 7.0f},
      {"before the start", corner, {-3, 0, 0}, 0, 1e9f, 0.0f},
      {"beyond the end", corner, {4, 0, 9}, 0, 1e9f, 8.0f},
      {"above the path", corner, {2, 5, 0}, 0, 1e9f, 2.0f},
      {"nearer another stretch", corner, {6, 0, 3}, 0, 3, 3.0f},
      {"inside the stretch", corner, {1, 0, 1}, 0.5f, 6, 1.0f},
      {"empty stretch", corner, {1, 0, 1}, 5, 5, 5.0f},
      {"one node", LinePath({{2, 0, 2}}), {9, 0, 9}, 0, 1e9f, 0.0f},
      {"empty path", LinePath(), {1, 0, 1}, 0, 1e9f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<float> projected = c.path.project(c.point, c.from, c.to);
    // Stops here on a mismatch, as an expected value that is absent must not be read below.
    ASSERT_EQ(projected.has_value(), c.expected.has_value());
    if (projected) {
      EXPECT_NEAR(*projected, *c.expected, 1e-5f);
    }
  }
}

TEST(LinePathTest, ProjectionPicksTheFirstOfEquallyNearPoints) {
  // The point is as near the outgoing leg as the returning one.
  LinePath uTurn({{0, 0, 0}, {10, 0, 0}, {10, 0, 2}, {0, 0, 2}});
  // Both long legs are 1 away, at distance 3 and at 10 + 2 + 7 = 19; the earlier one wins.
  EXPECT_NEAR(*uTurn.project({3, 0, 1}), 3.0f, 1e-5f);
}

// The cases close in on the limit from both sides: 9e-6 still counts as the same spot and 1.2e-5
// does not.
TEST(LinePathTest, EndsAtOnlyWithinTheSameSpotDistance) {
  struct Case {
    const char* name;
    Vector3 offset;
    bool same;
  } cases[] = {
      {"exact", {0, 0, 0}, true},
      {"1e-6 on x", {1e-6f, 0, 0}, true},
      {"1e-6 on every axis", {1e-6f, 1e-6f, 1e-6f}, true},
      {"9e-6 on z", {0, 0, 9e-6f}, true},
      {"1e-4 on x", {1e-4f, 0, 0}, false},
      {"1e-4 on y", {0, -1e-4f, 0}, false},
      {"1.2e-5 on x", {1.2e-5f, 0, 0}, false},
  };
  // Floats near 4 are about 5e-7 apart, so adding an offset rounds it a little but leaves it on
  // its side of the limit.
  Vector3 end{3.0f, 0.0f, 4.0f};
  LinePath path({{0, 0, 0}, end});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(path.endsAt(end + c.offset), c.same);
    EXPECT_EQ(LinePath::isSameSpot(end, end + c.offset), c.same);
  }
  // A path without nodes has no end, so it ends nowhere, not even at the origin.
  EXPECT_FALSE(LinePath().endsAt(Vector3::zero()));
}

}  // namespace
}  // namespace engine
