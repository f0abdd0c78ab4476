/*
 * Tests the merging of several shadow meshes into one mesh that only casts a shadow, and the
 * static batching of a decoration's model. DecoSite supplies a combiner with automatic merging
 * switched off, so a test decides when combine() runs on it. The combiner keeps a list of sources:
 * combine() hides them and adds one merged child, and clear() destroys that child but keeps the
 * list for the next combine(). Results are read from combinedMesh(), the sources' active state and
 * the combiner's children.
 */
#include "game/field/decorations/ShadowMeshCombiner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/motion/MeshRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/field/decorations/DecoModel.h"
#include "tests/game/field/FieldFixture.h"
#include "tests/game/field/decorations/DecoSite.h"

namespace {

using field_test::DecoSite;
using field_test::FieldTest;

class ShadowMeshCombinerTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // Two 2x2x2 boxes at x = -3 and x = 3 of a model standing at (10, 0, 0).
    site = DecoSite::build(401, {10.0f, 0.0f, 0.0f});
    // Moved apart so that the merged bounds show whether each source's own offset was kept: in the
    // world the boxes span x = 6 to 8 and 12 to 14.
    site.combiner->meshes()[0]->transform()->setLocalPosition({-3.0f, 0.0f, 0.0f});
    site.combiner->meshes()[1]->transform()->setLocalPosition({3.0f, 0.0f, 0.0f});
  }
  int combinedChildren() const {
    int count = 0;
    // A merged object whose destruction is only requested can still be listed as a child, so it is
    // left out of the count.
    for (const engine::Transform* child : site.combiner->transform()->children()) {
      if (child->gameObject()->name() == "CombinedMesh" && !child->gameObject()->isDestroyRequested()) ++count;
    }
    return count;
  }
  bool sourcesActive() const {
    // An empty list also gives true, so the answer means something only while sources are
    // registered.
    for (const auto& source : site.combiner->meshes()) {
      if (!source->gameObject()->activeSelf()) return false;
    }
    return true;
  }

  DecoSite site;
};

TEST_F(ShadowMeshCombinerTest, CombiningTwiceBuildsOneShadowOnlyMeshAndHidesTheSources) {
  ASSERT_TRUE(sourcesActive()) << "a combiner that does not combine by itself shows its sources";
  site.combiner->combine();
  // The second call must neither add another child nor merge the sources twice, which would raise
  // the vertex count below from 16.
  site.combiner->combine();
  ASSERT_EQ(combinedChildren(), 1);

  engine::MeshFilter* combined = site.combiner->combinedMesh();
  ASSERT_NE(combined, nullptr);
  EXPECT_TRUE(combined->gameObject()->isStatic());
  ASSERT_NE(combined->sharedMesh(), nullptr);
  EXPECT_EQ(combined->sharedMesh()->vertexCount(), 16);
  // Under the combiner, where the sources were: from (6, -1, -1) to (14, 1, 1) in the world.
  const engine::Bounds& bounds = combined->sharedMesh()->bounds();
  EXPECT_EQ(bounds.min(), engine::Vector3(-4.0f, -1.0f, -1.0f));
  EXPECT_EQ(bounds.max(), engine::Vector3(4.0f, 1.0f, 1.0f));
  EXPECT_EQ(combined->transform()->parent(), site.combiner->transform());
  // The merged vertices are in the combiner's space, so the corner at x = -4 lands at 10 - 4 = 6.
  EXPECT_EQ(combined->transform()->transformPoint(bounds.min()), engine::Vector3(6.0f, -1.0f, -1.0f));

  auto* renderer = combined->getComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly);
  EXPECT_TRUE(renderer->staticShadowCaster);
  EXPECT_EQ(renderer->lightProbeUsage, engine::LightProbeUsage::Off);
  EXPECT_EQ(renderer->material()->name(), "ShadowOnly") << "the game settings' shadow material";
  EXPECT_FALSE(site.combiner->meshes()[0]->gameObject()->activeSelf());
  EXPECT_FALSE(site.combiner->meshes()[1]->gameObject()->activeSelf());
}

TEST_F(ShadowMeshCombinerTest, ClearDestroysTheMergedMeshAtOnceAndALaterCombineBuildsItAgain) {
  // A stall revealed, disposed by a prestige (clear) and revealed again.
  site.combiner->combine();
  // Taken before clear(), since combinedMesh() is null afterwards. No frame is stepped before the
  // check, so a delayed destruction would still leave the Ref set.
  engine::Ref<engine::GameObject> first(site.combiner->combinedMesh()->gameObject());
  site.combiner->clear();
  EXPECT_FALSE(first) << "destroyed at once, not at the end of the frame";
  EXPECT_EQ(site.combiner->combinedMesh(), nullptr);
  EXPECT_EQ(site.combiner->meshes().size(), 2u) << "the sources stay listed";

  // No source is registered again in between: the list that clear() kept is enough to rebuild the
  // mesh.
  site.combiner->combine();
  EXPECT_EQ(combinedChildren(), 1);
  ASSERT_NE(site.combiner->combinedMesh(), nullptr);
  EXPECT_EQ(site.combiner->combinedMesh()->sharedMesh()->vertexCount(), 16);
}

TEST_F(ShadowMeshCombinerTest, TheMergedShadowOfATurnedAndScaledModelLiesWhereItsSourcesWere) {
  // Turn and scale sit above the combiner and must take effect once, not in the vertices and again
  // through the merged object's transform. With a scale of 2, a source 3 units out lies 6 units
  // from the root.
  engine::Transform* root = site.deco->transform();
  root->setEulerAngles({0.0f, 90.0f, 0.0f});
  root->setLocalScale({2.0f, 2.0f, 2.0f});
  site.combiner->combine();
  const engine::Transform* combined = site.combiner->combinedMesh()->transform();
  const std::vector<engine::Vector3>& merged = site.combiner->combinedMesh()->sharedMesh()->vertices();
  std::size_t index = 0;
  // Relies on the merged vertices following the list of sources, each in its own mesh order, so
  // one running index pairs them: 0 to 7 for the first box, 8 to 15 for the second. Both sides are
  // compared in world space.
  for (const auto& source : site.combiner->meshes()) {
    for (const engine::Vector3& corner : source->filter()->sharedMesh()->vertices()) {
      SCOPED_TRACE(index);
      const engine::Vector3 expected = source->transform()->transformPoint(corner);
      const engine::Vector3 actual = combined->transformPoint(merged[index++]);
      EXPECT_NEAR(actual.x, expected.x, 1e-4f);
      EXPECT_NEAR(actual.y, expected.y, 1e-4f);
      EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
  }
  EXPECT_EQ(index, merged.size());
}

TEST_F(ShadowMeshCombinerTest, SourcesAreListedOnceAndAnEmptyListCombinesNothing) {
  ShadowMesh* source = site.combiner->meshes()[0].get();
  site.combiner->registerMesh(source);
  EXPECT_EQ(site.combiner->meshes().size(), 2u);
  site.combiner->unregister(source);
  // After the first removal the other source has moved up to index 0, so this call takes out the
  // last one.
  site.combiner->unregister(site.combiner->meshes()[0].get());
  EXPECT_TRUE(site.combiner->meshes().empty());
  site.combiner->combine();
  EXPECT_EQ(site.combiner->combinedMesh(), nullptr);
  EXPECT_EQ(combinedChildren(), 0);
}

TEST_F(ShadowMeshCombinerTest, AnAutoCombinerMergesAsSoonAsItWakes) {
  engine::GameObject* object = engine::GameObject::create("Combiner");
  // Held inactive so that the source is registered before the combiner wakes. Unlike in DecoSite,
  // nothing switches automatic merging off here.
  object->setActive(false);
  auto* combiner = object->addComponent<ShadowMeshCombiner>();
  engine::GameObject& source = DecoSite::meshObject(*object, "Shadow", {});
  combiner->registerMesh(source.addComponent<ShadowMesh>());
  EXPECT_EQ(combiner->combinedMesh(), nullptr);
  object->setActive(true);
  EXPECT_NE(combiner->combinedMesh(), nullptr);
  EXPECT_FALSE(source.activeSelf());
}

TEST_F(ShadowMeshCombinerTest, ApplyStaticsMarksTheSubtreeStaticAndBatchesIt) {
  // The marks go down from the object given to setStaticBatchingRoot(), so its child Body gets
  // them too, while the model above it is left unmarked.
  site.model->applyStatics();
  engine::GameObject* body = site.statics->transform()->find("Body")->gameObject();
  EXPECT_TRUE(site.statics->isStatic());
  EXPECT_TRUE(body->isStatic());
  EXPECT_TRUE(body->getComponent<engine::MeshRenderer>()->isPartOfStaticBatch());
  EXPECT_FALSE(site.model->gameObject()->isStatic()) << "only the batching root's subtree";
}

}  // namespace
