/*
 * Exercises the Extension helpers that need live objects: activation, components, child searches,
 * transforms, layers and a camera's world rectangle. Each test gets a fresh runtime from the
 * fixture and builds a small hierarchy of its own, with simple behaviours attached to count hooks
 * or to be searched for. Order matters where effects are deferred: a plain component removal shows
 * after a frame step, the immediate variant at once.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayerMask.h"
#include "engine/ui/Screen.h"
#include "framework/core/helpers/Extension.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Counts its activation hooks.
class ActivationProbe : public engine::MonoBehaviour {
 public:
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
  int enables = 0;
  int disables = 0;
};

// Has no behaviour of its own, so several can sit on one object and are told apart by their
// pointers.
class Marker : public engine::MonoBehaviour {};

class ExtensionSceneTest : public ::testing::Test {
 protected:
  engine::RuntimeScope engine;
};

TEST_F(ExtensionSceneTest, SetActiveOnceRunsHooksOnlyOnAChangeAndAgainAlways) {
  GameObject* object = GameObject::create("Spot");
  auto* probe = object->addComponent<ActivationProbe>();
  // Adding the component to an active object has already run onEnable, so the counts below start
  // from one enable.
  ASSERT_EQ(probe->enables, 1);

  Extension::SetActiveOnce(object, true);
  EXPECT_EQ(probe->enables, 1);
  EXPECT_EQ(probe->disables, 0);
  Extension::SetActiveOnce(object, false);
  // The object is already inactive, so this second call must not run onDisable again and the count
  // stays at 1.
  Extension::SetActiveOnce(object, false);
  EXPECT_EQ(probe->disables, 1);

  Extension::SetActiveAgain(object, false);  // true, then false again
  // The detour through the opposite state runs both hooks once more although the object was
  // already inactive, so both counts go from 1 to 2.
  EXPECT_EQ(probe->enables, 2);
  EXPECT_EQ(probe->disables, 2);
  EXPECT_FALSE(object->activeSelf());
  Extension::SetActiveOnce(nullptr, true);  // left alone
}

TEST_F(ExtensionSceneTest, ComponentsAreAddedOnceAndRemovedAtTheEndOfTheFrame) {
  GameObject* object = GameObject::create("Stall");
  Marker* first = Extension::GetOrAddComponent<Marker>(object);
  EXPECT_EQ(Extension::GetOrAddComponent<Marker>(object), first);
  EXPECT_TRUE(Extension::HasComponent<Marker>(object));
  // Added directly, past the helper's check for an existing one, so that the removal below can
  // show how many it takes.
  object->addComponent<Marker>();

  // Takes a single marker: the object still lists two in this frame and one after the step.
  Extension::RemoveComponent<Marker>(object);
  EXPECT_EQ(object->getComponents<Marker>().size(), 2u);  // deferred
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(object->getComponents<Marker>().size(), 1u);
  // Takes effect before it returns, so no frame step is needed ahead of the check.
  Extension::RemoveComponentsImmediate<Marker>(object);
  EXPECT_FALSE(Extension::HasComponent<Marker>(object));
}

TEST_F(ExtensionSceneTest, ChildComponentsLeaveOutTheObjectItself) {
  GameObject* root = GameObject::create("Root");
  root->addComponent<Marker>();
  GameObject* a = GameObject::create("A", root->transform());
  auto* markerA = a->addComponent<Marker>();
  GameObject* b = GameObject::create("B", root->transform());
  auto* markerB = b->addComponent<Marker>();
  GameObject* deep = GameObject::create("Deep", a->transform());
  auto* markerDeep = deep->addComponent<Marker>();
  // An inactive child is left out of the search unless the caller passes true.
  b->setActive(false);

  EXPECT_EQ(Extension::GetComponentsInChildrenWithoutSelf<Marker>(root),
            (std::vector<Marker*>{markerA, markerDeep}));
  // The order is depth first: A, then its child Deep, then B. The root's own marker is missing
  // from both lists.
  EXPECT_EQ(Extension::GetComponentsInChildrenWithoutSelf<Marker>(root, true),
            (std::vector<Marker*>{markerA, markerDeep, markerB}));
  EXPECT_EQ(Extension::GetComponentInChildrenWithoutSelf<Marker>(root), markerA);
  // Deep carries a marker but has no children, so the answer is null and not its own marker.
  EXPECT_EQ(Extension::GetComponentInChildrenWithoutSelf<Marker>(deep), nullptr);
}

TEST_F(ExtensionSceneTest, ResetPlacesAtZeroWithUnitScaleAndNoRotation) {
  GameObject* parent = GameObject::create("Parent");
  parent->transform()->setPosition({10.0f, 0.0f, 0.0f});
  parent->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
  GameObject* model = GameObject::create("Model", parent->transform());
  model->transform()->setLocalPosition({1.0f, 2.0f, 3.0f});
  model->transform()->setLocalScale({2.0f, 2.0f, 2.0f});

  // With false the position is reset in local space, so the model lands on its parent at world
  // (10, 0, 0).
  Extension::Reset(model->transform(), false);
  EXPECT_EQ(model->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(model->transform()->position(), Vector3(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(model->transform()->localScale(), Vector3::one());
  // This is the world rotation. The parent is turned by 90 degrees, so the local rotation has to
  // undo that turn for the result to be identity.
  EXPECT_EQ(model->transform()->rotation(), engine::Quaternion::identity());

  // With true the position becomes zero in world space, and the local position has to cancel the
  // parent's offset of 10. Working through the parent's rotation leaves rounding, hence the
  // tolerance.
  Extension::Reset(model->transform(), true);
  Vector3 world = model->transform()->position();
  EXPECT_NEAR(world.x, 0.0f, 1e-5f);
  EXPECT_NEAR(world.z, 0.0f, 1e-5f);
}

TEST_F(ExtensionSceneTest, ChildLayersAndPositionsSpareTheObjectItself) {
  GameObject* root = GameObject::create("Root");
  root->transform()->setPosition({5.0f, 5.0f, 5.0f});
  GameObject* child = GameObject::create("Child", root->transform());
  child->transform()->setLocalPosition({1.0f, 0.0f, 0.0f});
  GameObject* grandchild = GameObject::create("Grandchild", child->transform());
  grandchild->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});

  // With false the change stops at the direct child; the grandchild keeps layer 0.
  Extension::SetChildLayers(root->transform(), "UI", false);
  EXPECT_EQ(root->layer(), 0);
  EXPECT_EQ(child->layer(), engine::LayerMask::nameToLayer("UI"));
  EXPECT_EQ(grandchild->layer(), 0);
  Extension::SetChildLayers(root->transform(), "Water", true);
  EXPECT_EQ(grandchild->layer(), 4);

  engine::LogCapture log;
  // An unknown name is reported as an error and leaves the grandchild on layer 4. The capture has
  // to exist before this call to see the message.
  Extension::SetChildLayers(root->transform(), "NoSuchLayer", true);
  EXPECT_EQ(grandchild->layer(), 4);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "NoSuchLayer"));

  // Positions are zeroed in world space, although the root stays at (5, 5, 5). A parent has to be
  // placed before its children, or its own move would carry them away from zero again.
  Extension::ResetChildPositions(root->transform(), true);
  EXPECT_EQ(root->transform()->position(), Vector3(5.0f, 5.0f, 5.0f));
  EXPECT_EQ(child->transform()->position(), Vector3::zero());
  EXPECT_EQ(grandchild->transform()->position(), Vector3::zero());
}

TEST_F(ExtensionSceneTest, AddChildrenKeepsWorldPlacement) {
  GameObject* parent = GameObject::create("Parent");
  parent->transform()->setPosition({1.0f, 1.0f, 1.0f});
  std::vector<GameObject*> children = {GameObject::create("A"), GameObject::create("B")};
  children[1]->transform()->setPosition({3.0f, 0.0f, 0.0f});
  Extension::AddChildren(parent->transform(), children);
  EXPECT_EQ(parent->transform()->childCount(), 2);
  EXPECT_EQ(children[1]->transform()->position(), Vector3(3.0f, 0.0f, 0.0f));
  // The world position is kept by working out a new local one: (3, 0, 0) minus the parent's (1, 1,
  // 1).
  EXPECT_EQ(children[1]->transform()->localPosition(), Vector3(2.0f, -1.0f, -1.0f));
}

TEST_F(ExtensionSceneTest, ViewportRectOfAnOrthographicCamera) {
  engine::Screen::setResolution(1000, 500);
  GameObject* object = GameObject::create("Camera");
  object->transform()->setPosition({3.0f, 4.0f, -10.0f});
  auto* camera = object->addComponent<engine::Camera>();
  camera->setOrthographic(true);
  camera->setOrthographicSize(5.0f);
  // The aspect 1000 / 500 = 2 and the half height 5 give a view 20 wide and 10 high, with its
  // lower left corner at (3 - 10, 4 - 5) = (-7, -1).
  EXPECT_EQ(Extension::getRectViewPortToWorld(*camera), engine::Rect(-7.0f, -1.0f, 20.0f, 10.0f));
  // The fixture has no TearDown, so the test puts the screen size back itself.
  engine::Screen::setResolution(1080, 1920);
}

}  // namespace
