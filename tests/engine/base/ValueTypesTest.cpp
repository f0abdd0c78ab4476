/*
 * Checks small value types by their observable results: rotations by where they send vectors,
 * rectangles by their edges, delegates by equality and call effects, random sources by comparing
 * parallel draws. Rotation results go through a tolerance, while the other types are mostly
 * compared exactly. Delegate equality matters twice, because the multicast list uses it to find
 * the handler to remove.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Delegate.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Quaternion, EulerTurnsZThenXThenY) {
  struct Case {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
  };
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      // Z first, then X: the x axis goes to y, then stays on the turned y.
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) expectNear(Quaternion::euler(c.euler) * c.in, c.out);
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  for (Vector3 angles : {Vector3(10, 20, 30), Vector3(350, 5, 270), Vector3(0, 180, 0), Vector3(45, 300, 15)}) {
    Quaternion q = Quaternion::euler(angles);
    expectNear(q.eulerAngles(), angles, 1e-2f);
  }
  // At 90 degrees about x, the y and z turns share one axis, so the original pair cannot be
  // recovered. The check therefore compares what the two rotations do to a vector, not their y and
  // z angles.
  Vector3 locked = Quaternion::euler(90, 30, 0).eulerAngles();
  EXPECT_NEAR(locked.x, 90.0f, 1e-2f);
  expectNear(Quaternion::euler(locked) * Vector3(1, 2, 3), Quaternion::euler(90, 30, 0) * Vector3(1, 2, 3), 1e-3f);
}

TEST(Quaternion, LookRotationAndInverse) {
  Quaternion look = Quaternion::lookRotation(Vector3(1, 0, 0));
  expectNear(look * Vector3::forward(), {1, 0, 0});
  expectNear(look * Vector3::up(), {0, 1, 0});
  Quaternion q = Quaternion::euler(12, 34, 56);
  expectNear(Quaternion::inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 90, 0)), 90.0f, 1e-3f);
  // Halfway to a 90 degree turn about y is 45 degrees, which sends forward to equal x and z parts
  // of about 0.7071.
  expectNear(Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f) * Vector3(0, 0, 1),
             {0.70710677f, 0, 0.70710677f});
}

TEST(Rect, EdgesAndContainment) {
  Rect rect(10, 20, 30, 40);
  EXPECT_EQ(rect.center(), Vector2(25, 40));
  EXPECT_TRUE(rect.contains({10, 20}));
  EXPECT_FALSE(rect.contains({40, 30}));  // the maximum edge is outside
  // The rectangle ends at x 40 and y 60, so one starting at (39, 59) shares a unit square with it,
  // while one starting at x 40 only touches the edge.
  EXPECT_TRUE(rect.overlaps(Rect(39, 59, 5, 5)));
  EXPECT_FALSE(rect.overlaps(Rect(40, 20, 5, 5)));
  EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

struct Listener {
  int calls = 0;
  void onEvent(int value) { calls += value; }
  void onOther(int value) { calls -= value; }
};
void freeHandler(int) {}

TEST(Delegate, ComparesByTargetAndMethod) {
  Listener a, b;
  using D = Delegate<void(int)>;
  EXPECT_EQ(D(&a, &Listener::onEvent), D(&a, &Listener::onEvent));
  EXPECT_NE(D(&a, &Listener::onEvent), D(&b, &Listener::onEvent));
  EXPECT_NE(D(&a, &Listener::onEvent), D(&a, &Listener::onOther));
  EXPECT_EQ(D(&freeHandler), D(&freeHandler));
  int captured = 0;
  auto lambda = [&captured](int v) { captured = v; };
  D first(lambda), copy = first;
  EXPECT_EQ(first, copy);
  // A capturing lambda has no address to compare: copies of one delegate are equal, but wrapping
  // the same lambda again gives a different one. Removing such a handler later needs a kept copy.
  EXPECT_NE(first, D(lambda));
  EXPECT_EQ(D(), D(nullptr));
  // A lambda without captures is a plain function: the same one compares equal.
  auto plain = [](int) {};
  EXPECT_EQ(D(plain), D(plain));
  D(&a, &Listener::onEvent)(5);
  EXPECT_EQ(a.calls, 5);
}

TEST(Multicast, CallsInOrderAndRemovesTheSameMethodOfTheSameObject) {
  Listener a, b;
  std::vector<int> order;
  Multicast<void(int)> handlers;
  handlers += Delegate<void(int)>(&a, &Listener::onEvent);
  handlers += [&order](int v) { order.push_back(v); };
  handlers += Delegate<void(int)>(&b, &Listener::onEvent);
  handlers(2);
  EXPECT_EQ(a.calls, 2);
  EXPECT_EQ(b.calls, 2);
  EXPECT_TRUE(handlers.remove(Delegate<void(int)>(&a, &Listener::onEvent)));
  // The object alone is not enough for a match: a different method of it removes nothing.
  EXPECT_FALSE(handlers.remove(Delegate<void(int)>(&a, &Listener::onOther)));
  handlers(3);
  EXPECT_EQ(a.calls, 2);
  EXPECT_EQ(b.calls, 5);
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

TEST(Multicast, AHandlerRemovingItselfStillLetsTheRestOfThisCallRun) {
  Multicast<void()> handlers;
  int later = 0;
  Delegate<void()> self;
  // The lambda reads self by reference when it runs, so self must be assigned before the first
  // call and outlive the last one.
  self = Delegate<void()>([&] { handlers.remove(self); });
  handlers += self;
  handlers += [&] { ++later; };
  handlers();
  handlers();
  // The first call runs both handlers and the second only the counter, hence two; a skipped
  // neighbour after the removal would leave one.
  EXPECT_EQ(later, 2);
  EXPECT_EQ(handlers.size(), 1u);
}

TEST(Random, TheSameSeedGivesTheSameDrawsWithinRange) {
  RandomSource a(42), b(42), c(43);
  bool differs = false;
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    float x = a.range(-1.0f, 1.0f);
    EXPECT_EQ(x, b.range(-1.0f, 1.0f));
    EXPECT_GE(x, -1.0f);
    EXPECT_LE(x, 1.0f);
    int n = a.range(3, 7);
    // The result is dropped, but the draw keeps b level with a, so that the next float comparison
    // still lines up.
    b.range(3, 7);
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 7);
    seen.insert(n);
    differs |= c.value() != a.value();
    b.value();
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(a.range(5, 5), 5);
  // Reversed bounds count down from the first, still leaving out the second: 7 to 4 are possible,
  // 3 is not.
  int reversed = a.range(7, 3);
  EXPECT_TRUE(reversed > 3 && reversed <= 7);
}

}  // namespace
}  // namespace engine
