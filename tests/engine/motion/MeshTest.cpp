/*
 * Checks joining meshes in two ways: combineMeshes, which copies the vertices of several sources
 * into one mesh in world space, and static batching, which marks the renderers of a subtree as
 * part of a batch. Both tests build their models from piece(), an object with a filter and a
 * renderer, and differ in what they leave out or switch off.
 */
#include "engine/motion/Mesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/motion/MeshFilter.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/StaticBatching.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

std::shared_ptr<Mesh> meshOf(std::vector<Vector3> vertices) {
  auto mesh = std::make_shared<Mesh>("Source");
  mesh->setVertices(std::move(vertices));
  return mesh;
}

// A piece of a model: an object with a mesh filter and a renderer.
MeshFilter* piece(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh) {
  // A null parent makes a root object, and a null mesh leaves the filter empty; the batching test
  // uses both.
  GameObject* object = GameObject::create(name, parent);
  auto* filter = object->addComponent<MeshFilter>();
  filter->setSharedMesh(std::move(mesh));
  object->addComponent<MeshRenderer>();
  return filter;
}

TEST(MeshTest, CombinedMeshHoldsEverySourcePlacedInTheWorld) {
  RuntimeScope scope;
  GameObject* model = GameObject::create("Model");
  model->transform()->setPosition({10.0f, 0.0f, 0.0f});
  model->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
  MeshFilter* base = piece("Base", model->transform(), meshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
  MeshFilter* roof = piece("Roof", model->transform(), meshOf({{1, 0, 0}, {0, 3, 0}, {0, 0, -1}}));
  roof->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});
  roof->transform()->setLocalEulerAngles({0.0f, 90.0f, 0.0f});  // x turns to -z
  // A mesh's bounds are in its own space, so the roof's move and turn do not show in them.
  EXPECT_EQ(roof->sharedMesh()->bounds(), Bounds::fromMinMax({0, 0, -1}, {1, 3, 0}));

  const std::vector<CombineInstance> instances = {
      {base->sharedMesh(), base->transform()->localToWorldMatrix()},
      {nullptr, Matrix4x4::identity()},
      {roof->sharedMesh(), roof->transform()->localToWorldMatrix()},
  };
  Mesh combined("CombinedMesh");
  // Has to exist before combineMeshes runs, to catch its warning about the instance without a
  // mesh.
  LogCapture log;
  combined.combineMeshes(instances);
  EXPECT_TRUE(log.contains(LogType::Warning, "has no mesh"));

  // The empty instance adds nothing: 4 + 3 = 7. A wrong count ends the test before the loops below
  // index the vertices.
  ASSERT_EQ(combined.vertexCount(), 7);
  // Each vertex lands where its object's transform puts it.
  for (int i = 0; i < 4; ++i) expectNear(combined.vertices()[i], base->transform()->transformPoint(base->sharedMesh()->vertices()[i]));
  // Sources follow one another in the order given, so the roof's vertices start at index 4, after
  // the base's four.
  for (int i = 0; i < 3; ++i) expectNear(combined.vertices()[4 + i], roof->transform()->transformPoint(roof->sharedMesh()->vertices()[i]));
  // Base: x 10..12, y 0..2, z 0..2. Roof (at y 2, turned, doubled): (10, 2, -2), (10, 8, 0), (8, 2, 0).
  expectNear(combined.bounds().min(), {8.0f, 0.0f, -2.0f});
  // The first roof vertex (1, 0, 0) turns to (0, 0, -1), is lifted to (0, 1, -1), then doubled and
  // moved to (10, 2, -2), which sets the lowest z.
  expectNear(combined.bounds().max(), {12.0f, 8.0f, 2.0f});

  // Combining replaces the former contents, so an empty list leaves no vertices and default
  // bounds.
  combined.combineMeshes({});
  EXPECT_EQ(combined.vertexCount(), 0);
  EXPECT_EQ(combined.bounds(), Bounds{});
}

TEST(MeshTest, StaticBatchingJoinsTheDrawnMeshesOfASubtree) {
  RuntimeScope scope;
  auto mesh = meshOf({{0, 0, 0}});
  MeshFilter* own = piece("Root", nullptr, mesh);
  GameObject* root = own->gameObject();
  // Sits under a group without a renderer, so the search has to go deeper than direct children.
  MeshFilter* child = piece("Child", GameObject::create("Group", root->transform())->transform(), mesh);
  MeshFilter* hidden = piece("Hidden", root->transform(), mesh);
  hidden->gameObject()->setActive(false);
  // A renderer without a filter must be passed over, not asked for its mesh.
  GameObject::create("NoFilter", root->transform())->addComponent<MeshRenderer>();
  MeshFilter* empty = piece("NoMesh", root->transform(), nullptr);
  MeshFilter* outside = piece("Outside", nullptr, mesh);

  // The root's own mesh and the grandchild's count; the inactive, filterless, meshless and outside
  // objects do not.
  EXPECT_EQ(StaticBatching::combine(root), 2);
  EXPECT_TRUE(own->getComponent<MeshRenderer>()->isPartOfStaticBatch());
  EXPECT_TRUE(child->getComponent<MeshRenderer>()->isPartOfStaticBatch());
  EXPECT_FALSE(hidden->getComponent<MeshRenderer>()->isPartOfStaticBatch());
  EXPECT_FALSE(empty->getComponent<MeshRenderer>()->isPartOfStaticBatch());
  EXPECT_FALSE(outside->getComponent<MeshRenderer>()->isPartOfStaticBatch());
  // Renderers already in a batch are skipped, so a second call finds nothing left to join.
  EXPECT_EQ(StaticBatching::combine(root), 0) << "batched once";
  EXPECT_EQ(StaticBatching::combine(nullptr), 0);
}

}  // namespace
}  // namespace engine
