/*
 * Checks that a template registered under a path builds a fresh object tree on each instantiate,
 * places it correctly under a parent and cleans up when its builder throws. The registry is shared
 * by the whole process, so each test adds its templates and removes them again. The builder
 * receives a root object and fills it in; the copy is named after the last part of the path.
 */
#include "engine/assets/Template.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Empty on purpose: finding it on a copy proves that the fixture's builder ran.
struct Marker : engine::MonoBehaviour {};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Templates::add("Test/Template/Crate", [](GameObject& root) {
      root.transform()->setLocalPosition({1.0f, 2.0f, 3.0f});
      root.addComponent<Marker>();
      GameObject::create("Lid", root.transform());
    });
  }
  // Needed after every test, because add refuses a path that is still registered and would keep
  // the old builder.
  void TearDown() override { engine::Templates::remove("Test/Template/Crate"); }

  engine::RuntimeScope scope;
};

TEST_F(TemplateTest, InstantiateBuildsACopyNamedAfterTheFileName) {
  auto crate = engine::Templates::find("Test/Template/Crate");
  ASSERT_NE(crate, nullptr);
  GameObject* copy = crate->instantiate();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Crate");
  EXPECT_EQ(copy->transform()->parent(), nullptr);
  EXPECT_EQ(copy->scene(), engine::World::activeScene());
  EXPECT_NE(copy->getComponent<Marker>(), nullptr);
  EXPECT_NE(copy->transform()->find("Lid"), nullptr);
  EXPECT_NE(crate->instantiate(), copy);  // each call builds anew
}

TEST_F(TemplateTest, UnderAParentTheBuiltPlacementIsKeptAsLocalOrWorld) {
  GameObject* parent = GameObject::create("Parent");
  parent->transform()->setLocalPosition({10.0f, 0.0f, 0.0f});
  auto crate = engine::Templates::find("Test/Template/Crate");

  // With false the built position is read as local: the parent's x of 10 plus 1 gives 11 in the
  // world.
  GameObject* local = crate->instantiate(parent->transform(), false);
  EXPECT_EQ(local->transform()->parent(), parent->transform());
  EXPECT_EQ(local->transform()->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(local->transform()->position(), Vector3(11.0f, 2.0f, 3.0f));

  // With true the built position is kept in the world, so the local x becomes 1 - 10 = -9.
  GameObject* world = crate->instantiate(parent->transform(), true);
  EXPECT_EQ(world->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(world->transform()->localPosition(), Vector3(-9.0f, 2.0f, 3.0f));
  // New copies go to the end of the children: local took place 0 and this one gets place 1.
  EXPECT_EQ(parent->transform()->getChild(1), world->transform());
}

TEST_F(TemplateTest, ABuilderThatThrowsLeavesNothingBehind) {
  // Throws after a child was already created, so both the root and "Half" have to be destroyed
  // again. The exception is logged and the caller gets null.
  engine::Templates::add("Test/Template/Broken", [](GameObject& root) {
    GameObject::create("Half", root.transform());
    throw std::runtime_error("no mesh");
  });
  engine::LogCapture log;
  std::size_t roots = engine::World::activeScene()->getRootGameObjects().size();
  EXPECT_EQ(engine::Templates::find("Test/Template/Broken")->instantiate(), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "no mesh"));
  EXPECT_EQ(engine::World::activeScene()->getRootGameObjects().size(), roots);
  EXPECT_EQ(GameObject::find("Half"), nullptr);
  // The fixture removes only the crate, so this path must be taken out here.
  engine::Templates::remove("Test/Template/Broken");
}

TEST_F(TemplateTest, APathRegisteredTwiceKeepsItsFirstBuilder) {
  engine::LogCapture log;
  // The second builder does nothing, so the Marker found below can only come from the first one.
  EXPECT_FALSE(engine::Templates::add("Test/Template/Crate", [](GameObject&) {}));
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Test/Template/Crate"));
  EXPECT_NE(engine::Templates::find("Test/Template/Crate")->instantiate()->getComponent<Marker>(), nullptr);
  EXPECT_EQ(engine::Templates::find("Test/Template/Missing"), nullptr);
}

// A path without a slash is returned whole, and one ending in a slash has an empty name.
TEST(ResourceFileName, IsThePartAfterTheLastSlash) {
  EXPECT_EQ(engine::resourceFileName("UI/Field/UIFieldStall"), "UIFieldStall");
  EXPECT_EQ(engine::resourceFileName("Ship"), "Ship");
  EXPECT_EQ(engine::resourceFileName("Folder/"), "");
}

}  // namespace
