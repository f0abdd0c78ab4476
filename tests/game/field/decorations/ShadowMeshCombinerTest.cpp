#include "game/field/decorations/ShadowMeshCombiner.h"

#include <gtest/gtest.h>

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
    site.combiner->meshes()[0]->transform()->setLocalPosition({-3.0f, 0.0f, 0.0f});
    site.combiner->meshes()[1]->transform()->setLocalPosition({3.0f, 0.0f, 0.0f});
  }
  int combinedChildren() const {
    int count = 0;
    for (const engine::Transform* child : site.combiner->transform()->children()) {
      if (child->gameObject()->name() == "CombinedMesh" && !child->gameObject()->isDestroyRequested()) ++count;
    }
    return count;
  }
  bool sourcesActive() const {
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
  site.combiner->combine();
  ASSERT_EQ(combinedChildren(), 1);

  engine::MeshFilter* combined = site.combiner->combinedMesh();
  ASSERT_NE(combined, nullptr);
  EXPECT_TRUE(combined->gameObject()->isStatic());
  ASSERT_NE(combined->sharedMesh(), nullptr);
  EXPECT_EQ(combined->sharedMesh()->vertexCount(), 16);
  // The vertices in world space, under an object at the world origin.
  EXPECT_EQ(combined->sharedMesh()->bounds().min(), engine::Vector3(6.0f, -1.0f, -1.0f));
  EXPECT_EQ(combined->sharedMesh()->bounds().max(), engine::Vector3(14.0f, 1.0f, 1.0f));
  EXPECT_EQ(combined->transform()->position(), engine::Vector3::zero());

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
  engine::Ref<engine::GameObject> first(site.combiner->combinedMesh()->gameObject());
  site.combiner->clear();
  EXPECT_FALSE(first) << "destroyed at once, not at the end of the frame";
  EXPECT_EQ(site.combiner->combinedMesh(), nullptr);
  EXPECT_EQ(site.combiner->meshes().size(), 2u) << "the sources stay listed";

  site.combiner->combine();
  EXPECT_EQ(combinedChildren(), 1);
  ASSERT_NE(site.combiner->combinedMesh(), nullptr);
  EXPECT_EQ(site.combiner->combinedMesh()->sharedMesh()->vertexCount(), 16);
}

TEST_F(ShadowMeshCombinerTest, SourcesAreListedOnceAndAnEmptyListCombinesNothing) {
  ShadowMesh* source = site.combiner->meshes()[0].get();
  site.combiner->registerMesh(source);
  EXPECT_EQ(site.combiner->meshes().size(), 2u);
  site.combiner->unregister(source);
  site.combiner->unregister(site.combiner->meshes()[0].get());
  EXPECT_TRUE(site.combiner->meshes().empty());
  site.combiner->combine();
  EXPECT_EQ(site.combiner->combinedMesh(), nullptr);
  EXPECT_EQ(combinedChildren(), 0);
}

TEST_F(ShadowMeshCombinerTest, AnAutoCombinerMergesAsSoonAsItWakes) {
  engine::GameObject* object = engine::GameObject::create("Combiner");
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
  site.model->applyStatics();
  engine::GameObject* body = site.statics->transform()->find("Body")->gameObject();
  EXPECT_TRUE(site.statics->isStatic());
  EXPECT_TRUE(body->isStatic());
  EXPECT_TRUE(body->getComponent<engine::MeshRenderer>()->isPartOfStaticBatch());
  EXPECT_FALSE(site.model->gameObject()->isStatic()) << "only the batching root's subtree";
}

}  // namespace
