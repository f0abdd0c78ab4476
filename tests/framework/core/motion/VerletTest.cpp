/*
 * Checks a particle solver with distance and pin constraints, then a line component that builds a
 * pinned chain on top of it. Tests call ForceUpdate with a chosen time step and read positions
 * through the particle pointers they share with the solver. Most constraint tests set gravity to
 * zero so that any movement comes from the constraints. The line test needs a runtime, because the
 * rope is a component on a game object.
 */
#include "framework/core/motion/Verlet.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/motion/VerletLine.h"

namespace {

using engine::Vector3;
using Tamlib::DistanceConstraint;
using Tamlib::PinConstraint;
using Tamlib::Verlet;
using Tamlib::VerletParticle;

void expectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(VerletTest, IntegrationCarriesMovementScaledByFrictionAndDeltaTime) {
  Verlet verlet;
  auto particle = std::make_shared<VerletParticle>(Vector3{0, 0, 0});
  verlet.particles.push_back(particle);
  // The default gravity points up and adds 0.2 * dt to the position, so 0.5 gives 0.1. It is
  // scaled by the time step once, not squared.
  verlet.ForceUpdate(0.5f);
  expectNear(particle->pos, {0, 0.1f, 0}, "a particle at rest moves by gravity x dt only");
  verlet.ForceUpdate(0.5f);
  // carried: 0.1 * 0.99 * 0.5 = 0.0495, plus gravity 0.1
  expectNear(particle->pos, {0, 0.1f + 0.0495f + 0.1f, 0}, "second step");
}

TEST(VerletTest, AChainAtRestStaysAndPinsWinEachPass) {
  Verlet verlet;
  verlet.setGravity({0, 0, 0});
  auto a = std::make_shared<VerletParticle>(Vector3{0, 0, 0});
  auto b = std::make_shared<VerletParticle>(Vector3{1, 0, 0});
  auto c = std::make_shared<VerletParticle>(Vector3{2, 0, 0});
  verlet.particles = {a, b, c};
  // Made without a position, a pin holds its particle where it currently stands.
  verlet.constraints.push_back(std::make_shared<PinConstraint>(a));
  verlet.constraints.push_back(std::make_shared<DistanceConstraint>(a, b, 1.0f));
  verlet.constraints.push_back(std::make_shared<DistanceConstraint>(b, c, 1.0f));
  verlet.constraints.push_back(std::make_shared<PinConstraint>(c));
  verlet.ForceUpdate(1.0f);
  expectNear(b->pos, {1, 0, 0}, "a chain at its rest distances stays");

  // A stretched link pulls b toward a; a pin added last still holds c.
  auto pinB = std::make_shared<PinConstraint>(b, Vector3{1, 5, 0});
  expectNear(b->pos, {1, 5, 0}, "a pin made with a position moves its particle");
  verlet.constraints.push_back(pinB);
  // The links to a and c now pull on b, which sits 5 above them. It must still end exactly on its
  // pin, because pins have the last word in a pass wherever they stand in the list.
  verlet.ForceUpdate(1.0f);
  expectNear(b->pos, {1, 5, 0}, "pins relax after all distance constraints");
  expectNear(c->pos, {2, 0, 0}, "end pin");
}

TEST(VerletTest, DistanceConstraintPushesAndPullsAndOnlyExactTypesRelax) {
  // The particles start 1 apart, so a rest distance of 0.5 must draw b towards -x and one of 2
  // must push it towards +x.
  struct Case {
    const char* what;
    float restDistance;
    float expectedSign;  // of b's movement along x
  } cases[] = {{"too long pulls together", 0.5f, -1.0f}, {"too short pushes apart", 2.0f, 1.0f}};
  for (const Case& c : cases) {
    Verlet verlet;
    verlet.setGravity({0, 0, 0});
    auto a = std::make_shared<VerletParticle>(Vector3{0, 0, 0});
    auto b = std::make_shared<VerletParticle>(Vector3{1, 0, 0});
    verlet.particles = {a, b};
    verlet.constraints.push_back(std::make_shared<DistanceConstraint>(a, b, 1.0f, c.restDistance));
    verlet.ForceUpdate(1.0f);
    EXPECT_GT((b->pos.x - 1.0f) * c.expectedSign, 0.0f) << c.what;
    // Equal and opposite shifts keep the midpoint at x = 0.5.
    EXPECT_NEAR(a->pos.x, -(b->pos.x - 1.0f), 1e-5f) << c.what << ": both ends move alike";
  }

  // Adds no behaviour, just a new type. The solver picks constraints by exact type, so the
  // particle is not held and drifts by the default gravity, 0.2 * 1.
  struct DerivedPin : PinConstraint {
    using PinConstraint::PinConstraint;
  };
  Verlet verlet;
  auto p = std::make_shared<VerletParticle>(Vector3{0, 0, 0});
  verlet.particles = {p};
  verlet.constraints.push_back(std::make_shared<DerivedPin>(p));
  verlet.ForceUpdate(1.0f);
  expectNear(p->pos, {0, 0.2f, 0}, "a derived pin is never relaxed");
}

TEST(VerletTest, RefusedOrDegenerateConstraintsMoveNothing) {
  engine::LogCapture log;
  auto a = std::make_shared<VerletParticle>(Vector3{3, 0, 0});
  DistanceConstraint self(a, a, 1.0f);
  EXPECT_EQ(self.a, nullptr);
  EXPECT_NE(log.text().find("Can't constrain a particle to itself!"), std::string::npos);
  // The refused constraint was left with a null end, and relaxing it must cope with that.
  self.Relax(1.0f, 1.0f);

  auto b = std::make_shared<VerletParticle>(Vector3{3, 0, 0});
  DistanceConstraint sameSpot(a, b, 1.0f, 1.0f);
  // Rest distance 1 asks for a push, but the offset between the particles is zero and gives no
  // direction. Normalizing it would divide by zero and spread NaN into both positions.
  sameSpot.Relax(1.0f, 1.0f);
  expectNear(a->pos, {3, 0, 0}, "particles on one spot stay finite");
  expectNear(b->pos, {3, 0, 0}, "particles on one spot stay finite");
}

// Opens the inherited createVerlet to the test with fixed settings, so that tests vary just the
// positions.
struct Rope : Tamlib::VerletLine {
  void build(std::vector<Vector3> positions) { createVerlet(1.0f, {0, 0, 0}, 0.99f, positions); }
};

TEST(VerletLineTest, BuildsAPinnedChainAndDrawsItsParticles) {
  engine::RuntimeScope scope;
  Rope* rope = engine::GameObject::create("Rope")->addComponent<Rope>();
  rope->build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(rope->verlet().particles.size(), 3u);
  EXPECT_EQ(rope->verlet().constraints.size(), 4u);  // start pin, two links, end pin
  EXPECT_EQ(rope->lineRenderer()->positionCount(), 3);
  // end() is the pin, not the particle. Setting its position moves the anchor, the next frame
  // brings the last particle there, and updateLine copies the particles into the renderer.
  rope->end()->pos = {2, 1, 0};
  engine::Runtime::step(0.1f);
  rope->updateLine();
  expectNear(rope->lineRenderer()->getPosition(2), {2, 1, 0}, "the line follows the end pin");
  // Removing the end pin leaves the start pin and the two links.
  rope->remove(rope->end());
  EXPECT_EQ(rope->verlet().constraints.size(), 3u);

  // Building again replaces the old chain: 1 particle, not 3 + 1.
  rope->build({{5, 5, 5}});
  EXPECT_EQ(rope->verlet().particles.size(), 1u);
  EXPECT_EQ(rope->verlet().constraints.size(), 2u) << "one particle carries both pins";
  rope->Dispose();
  EXPECT_TRUE(rope->verlet().particles.empty());
}

}  // namespace
