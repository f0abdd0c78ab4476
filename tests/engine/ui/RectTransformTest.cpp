/*
 * Checks how a RectTransform works out its rectangle and position from its anchors, size delta,
 * pivot and parent rectangle. Each test builds a small tree with uiObject, in most cases under the
 * 400 x 200 root from panel(), sets some properties and reads related ones back. The expected
 * numbers are in the parent's space, whose origin is the parent's pivot. Objects are registered in
 * a shared world, which the fixture resets after each test so that none is left for the next.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::World::reset(); }

  static RectTransform* uiObject(const char* name, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::create(name, parent);
    return object->addComponent<RectTransform>();
  }

  // A 400 x 200 root panel with its pivot at the centre.
  RectTransform* panel() {
    RectTransform* rect = uiObject("Panel");
    rect->setSizeDelta({400.0f, 200.0f});
    return rect;
  }
};

TEST_F(RectTransformTest, TakesThePlaceOfThePlainTransform) {
  GameObject* object = GameObject::create("Child");
  // Set before the component is added, so reading it back from rect shows that the replacement
  // takes over the old transform's position.
  object->transform()->setLocalPosition({1.0f, 2.0f, 3.0f});
  auto* rect = object->addComponent<RectTransform>();
  EXPECT_EQ(object->transform(), rect);
  EXPECT_EQ(object->getComponent<RectTransform>(), rect);
  EXPECT_EQ(rect->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(rect->rect(), Rect(-50.0f, -50.0f, 100.0f, 100.0f));  // defaults: 100 x 100, centred
}

TEST_F(RectTransformTest, RectFollowsAnchorsSizeDeltaAndPivot) {
  RectTransform* parent = panel();
  struct Case {
    Vector2 anchorMin, anchorMax, sizeDelta, pivot;
    Rect expected;
  };
  // The size is the parent's size times the anchor span, plus the size delta, and the corner is
  // minus pivot times size. Third row: 400 - 20 = 380 by 200 - 10 = 190, and pivot (0, 1) puts the
  // corner at (0, -190). Fourth row: half of 400 plus 10 is 210, and pivot x 1 puts the left edge
  // at -210.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {50.0f, 20.0f}, {0.5f, 0.5f}, {-25.0f, -10.0f, 50.0f, 20.0f}},
      {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {-200.0f, -100.0f, 400.0f, 200.0f}},
      {{0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, -10.0f}, {0.0f, 1.0f}, {0.0f, -190.0f, 380.0f, 190.0f}},
      {{0.0f, 0.0f}, {0.5f, 1.0f}, {10.0f, 0.0f}, {1.0f, 0.0f}, {-210.0f, 0.0f, 210.0f, 200.0f}},
  };
  for (const Case& c : cases) {
    RectTransform* child = uiObject("Child", parent);
    child->setAnchorMin(c.anchorMin);
    child->setAnchorMax(c.anchorMax);
    child->setSizeDelta(c.sizeDelta);
    child->setPivot(c.pivot);
    EXPECT_EQ(child->rect(), c.expected) << c.expected.x << "," << c.expected.y;
  }
}

TEST_F(RectTransformTest, AnchoredPositionIsThePivotsOffsetFromTheAnchorPoint) {
  RectTransform* parent = panel();
  RectTransform* child = uiObject("Child", parent);
  child->setAnchorMin({1.0f, 1.0f});
  child->setAnchorMax({1.0f, 1.0f});  // the parent's top-right corner: (200, 100)
  child->setAnchoredPosition({-30.0f, -40.0f});
  EXPECT_EQ(child->localPosition(), Vector3(170.0f, 60.0f, 0.0f));

  // The same relation read backwards: 0 - 200 and 0 - 100 from the anchor corner. Depth has no
  // anchor, so z comes through unchanged.
  child->setLocalPosition({0.0f, 0.0f, 5.0f});
  EXPECT_EQ(child->anchoredPosition(), Vector2(-200.0f, -100.0f));
  EXPECT_EQ(child->anchoredPosition3D(), Vector3(-200.0f, -100.0f, 5.0f));
}

TEST_F(RectTransformTest, OffsetsMoveTheCornersRelativeToTheAnchors) {
  RectTransform* parent = panel();
  RectTransform* child = uiObject("Child", parent);
  child->setAnchorMin(Vector2::zero());
  child->setAnchorMax(Vector2::one());
  child->setOffsetMin({10.0f, 20.0f});
  child->setOffsetMax({-30.0f, -40.0f});
  EXPECT_EQ(child->offsetMin(), Vector2(10.0f, 20.0f));
  EXPECT_EQ(child->offsetMax(), Vector2(-30.0f, -40.0f));
  // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
  EXPECT_EQ(child->sizeDelta(), Vector2(-40.0f, -60.0f));
  // Corners in the parent's space: (-190, -80) to (170, 60).
  auto corners = child->getWorldCorners();
  EXPECT_EQ(corners[0], Vector3(-190.0f, -80.0f, 0.0f));
  EXPECT_EQ(corners[2], Vector3(170.0f, 60.0f, 0.0f));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentResizes) {
  RectTransform* parent = panel();
  RectTransform* corner = uiObject("Corner", parent);
  corner->setAnchorMin({1.0f, 0.0f});
  corner->setAnchorMax({1.0f, 0.0f});
  corner->setAnchoredPosition({-10.0f, 10.0f});
  RectTransform* inner = uiObject("Inner", corner);
  inner->setAnchorMin(Vector2::zero());
  inner->setAnchorMax(Vector2::zero());
  inner->setAnchoredPosition({5.0f, 5.0f});

  // The panel's bottom-right corner moves from (200, -100) to (400, -300), so the corner child's
  // local position must be worked out anew: 400 - 10 and -300 + 10.
  parent->setSizeDelta({800.0f, 600.0f});
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10.0f, 10.0f));
  EXPECT_EQ(corner->localPosition(), Vector3(390.0f, -290.0f, 0.0f));
  // Shrinking from the default 100 x 100 brings the bottom-left corner to (-10, -10), so the inner
  // child goes from -45 to -5 on both axes.
  corner->setSizeDelta({20.0f, 20.0f});
  EXPECT_EQ(inner->anchoredPosition(), Vector2(5.0f, 5.0f));
  EXPECT_EQ(inner->localPosition(), Vector3(-5.0f, -5.0f, 0.0f));
}

TEST_F(RectTransformTest, SizesAlongOneAxisAndFromAParentEdge) {
  RectTransform* parent = panel();
  RectTransform* child = uiObject("Child", parent);
  child->setAnchorMin({0.0f, 0.5f});
  child->setAnchorMax({1.0f, 0.5f});
  // The anchors span the full 400 across, so a width of 100 takes a delta of 100 - 400 = -300.
  child->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
  EXPECT_EQ(child->rect().width, 100.0f);
  EXPECT_EQ(child->sizeDelta().x, -300.0f);

  // This also moves the vertical anchors from 0.5 to the top edge, so the inset holds if the
  // parent's height changes.
  child->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.0f, 50.0f);
  EXPECT_EQ(child->anchorMin().y, 1.0f);
  EXPECT_EQ(child->rect().height, 50.0f);
  auto corners = child->getWorldCorners();
  EXPECT_EQ(corners[1].y, 90.0f);  // 10 below the parent's top edge at 100
  EXPECT_EQ(corners[0].y, 40.0f);
}

}  // namespace
