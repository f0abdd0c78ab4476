/*
 * Checks the tree of transforms and the lookups that walk it. The first tests compare local and
 * world values worked out by hand, before and after a change of parent. Others cover refused
 * cycles, inherited activation, sibling order, paths, searches by type, tag and name, and
 * replacing an object's transform. No frames are stepped: results are read straight after the
 * calls, from a world that is reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Hierarchy : public ::testing::Test {
 protected:
  // Reset before and after, because the tests count root objects and search the whole world, where
  // leftovers would change the results.
  void SetUp() override { World::reset(); }
  void TearDown() override { World::reset(); }
};

TEST_F(Hierarchy, WorldValuesComposeThroughTheParents) {
  Transform* parent = GameObject::create("Parent")->transform();
  parent->setPosition({10, 0, 0});
  parent->setEulerAngles({0, 90, 0});
  parent->setLocalScale({2, 2, 2});
  Transform* child = GameObject::create("Child", parent)->transform();
  child->setLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), the quarter turn about y
  // makes it (0, 0, -2), and adding the parent gives (10, 0, -2).
  expectNear(child->position(), {10, 0, -2});
  child->setPosition({10, 0, 4});
  // The way back: the offset (0, 0, 4) turns into (-4, 0, 0) and halves to -2.
  expectNear(child->localPosition(), {-2, 0, 0});
  expectNear(child->lossyScale(), {2, 2, 2});
  expectNear(child->forward(), {1, 0, 0});
  expectNear(parent->inverseTransformPoint(parent->transformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(Hierarchy, SetParentKeepsWorldValuesOrLocalOnes) {
  Transform* parent = GameObject::create("Parent")->transform();
  parent->setPosition({5, 5, 5});
  parent->setLocalScale({2, 1, 1});
  Transform* a = GameObject::create("A")->transform();
  Transform* b = GameObject::create("B")->transform();
  a->setPosition({6, 5, 5});
  b->setPosition({6, 5, 5});
  // By default the world pose is kept and the local values are recomputed: (6 - 5) / 2 = 0.5, and
  // a local scale of 0.5 cancels the parent's 2.
  a->setParent(parent);
  // With false the local values are kept, so the world position changes: x is 5 + 6 * 2 = 17, y
  // and z are 5 + 5 * 1 = 10.
  b->setParent(parent, false);
  expectNear(a->position(), {6, 5, 5});
  expectNear(a->localPosition(), {0.5f, 0, 0});
  expectNear(a->localScale(), {0.5f, 1, 1});
  expectNear(b->localPosition(), {6, 5, 5});
  expectNear(b->position(), {17, 10, 10});
  EXPECT_TRUE(World::activeScene()->getRootGameObjects().size() == 1);
  // A null parent makes the object a root of the scene again, next to Parent; b stays below.
  a->setParent(nullptr);
  expectNear(a->position(), {6, 5, 5});
  EXPECT_EQ(World::activeScene()->getRootGameObjects().size(), 2u);
}

TEST_F(Hierarchy, RefusesACycleAndMovesActivationWithTheParent) {
  GameObject* root = GameObject::create("Root");
  GameObject* child = GameObject::create("Child", root->transform());
  LogCapture log;
  // Making a parent the child of its own child would close a loop. The call logs an error and
  // leaves the tree as it was.
  root->transform()->setParent(child->transform());
  EXPECT_TRUE(log.contains(LogType::Error, "its own descendant"));
  EXPECT_EQ(root->transform()->parent(), nullptr);
  GameObject* hidden = GameObject::create("Hidden");
  hidden->setActive(false);
  child->transform()->setParent(hidden->transform());
  // The child takes on the hidden parent's state in the hierarchy, while its own flag stays true.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(Hierarchy, SiblingOrderChildrenAndPaths) {
  Transform* parent = GameObject::create("Panel")->transform();
  Transform* a = GameObject::create("A", parent)->transform();
  Transform* b = GameObject::create("B", parent)->transform();
  Transform* c = GameObject::create("C", parent)->transform();
  GameObject::create("Deep", b);
  // The order is now C, A, B, which puts A at index 1.
  c->setAsFirstSibling();
  EXPECT_EQ(parent->getChild(0), c);
  EXPECT_EQ(a->getSiblingIndex(), 1);
  // An index past the end is clamped to the last place, giving C, B, A.
  a->setSiblingIndex(99);
  EXPECT_EQ(parent->getChild(2), a);
  EXPECT_EQ(parent->getChild(3), nullptr);
  EXPECT_EQ(parent->find("B/Deep")->name(), "Deep");
  EXPECT_EQ(parent->find("B/Missing"), nullptr);
  EXPECT_TRUE(parent->find("B/Deep")->isChildOf(parent));
  EXPECT_EQ(parent->find("B/Deep")->root(), parent);
  parent->detachChildren();
  EXPECT_EQ(parent->childCount(), 0);
}

struct Marker : MonoBehaviour {};
// Added to no object, so that a search for it must come back null.
struct OtherMarker : MonoBehaviour {};

TEST_F(Hierarchy, LookupsByTypeTagAndName) {
  GameObject* root = GameObject::create("Root");
  GameObject* active = GameObject::create("Active", root->transform());
  GameObject* inactive = GameObject::create("Inactive", root->transform());
  Marker* activeMarker = active->addComponent<Marker>();
  Marker* inactiveMarker = inactive->addComponent<Marker>();
  inactive->setActive(false);
  // The inactive object gets the tag first, so the tag searches below must skip it for being
  // inactive.
  inactive->setTag("Special");
  active->setTag("Special");
  EXPECT_EQ(root->getComponentInChildren<Marker>(), activeMarker);
  EXPECT_EQ(root->getComponentsInChildren<Marker>().size(), 1u);
  // Passing true includes inactive objects; the result follows the order of the children.
  EXPECT_EQ(root->getComponentsInChildren<Marker>(true), (std::vector<Marker*>{activeMarker, inactiveMarker}));
  // The search upwards begins at the component's own object, so it finds itself.
  EXPECT_EQ(inactiveMarker->getComponentInParent<Marker>(true), inactiveMarker);
  EXPECT_EQ(Object::findObjectOfType<Marker>(), activeMarker);
  EXPECT_EQ(Object::findObjectOfType<OtherMarker>(), nullptr);
  EXPECT_EQ(Object::findObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(GameObject::findWithTag("Special"), active);
  EXPECT_EQ(GameObject::findGameObjectsWithTag("Special"), std::vector<GameObject*>{active});
  EXPECT_EQ(GameObject::find("Inactive"), nullptr);
  EXPECT_EQ(GameObject::find("Root/Active"), active);
  EXPECT_EQ(activeMarker->name(), "Active");
  EXPECT_TRUE(active->compareTag("Special"));
  Marker* found = nullptr;
  EXPECT_TRUE(active->tryGetComponent(found));
}

struct SpecialTransform : Transform {};

TEST_F(Hierarchy, ASpecialTransformTakesThePlaceOfThePlainOne) {
  GameObject* parent = GameObject::create("Parent");
  GameObject* object = GameObject::create("Object", parent->transform());
  GameObject* child = GameObject::create("Child", object->transform());
  // Set on the plain transform, to show that its values are carried over to the replacement.
  object->transform()->setLocalPosition({1, 2, 3});
  auto* special = object->addComponent<SpecialTransform>();
  // The object now has a different transform, so a pointer taken from transform() earlier no
  // longer names the current one. Parent and child links are moved to the new one, as the next
  // checks show.
  EXPECT_EQ(object->transform(), special);
  EXPECT_EQ(special->parent(), parent->transform());
  EXPECT_EQ(parent->transform()->getChild(0), special);
  EXPECT_EQ(child->transform()->parent(), special);
  EXPECT_EQ(special->localPosition(), Vector3(1, 2, 3));
  LogCapture log;
  // A second transform of the same special type is refused with null and an error.
  EXPECT_EQ(object->addComponent<SpecialTransform>(), nullptr);
  EXPECT_TRUE(log.contains(LogType::Error, "already has one"));
}

}  // namespace
}  // namespace engine
