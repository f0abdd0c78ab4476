/*
 * Checks what the display draws for objects that stand in the world instead of on a canvas: marks
 * for mesh renderers and for objects on the layer named Field, and the strips of line renderers.
 * Each test places objects before the fixture's main camera, takes a screenshot and compares
 * pixels at points the camera projects.
 */
#include <gtest/gtest.h>

#include "engine/motion/LineRenderer.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayerMask.h"
#include "tests/engine/display/DisplayFixture.h"

namespace engine {
namespace {

// The main camera at z = -10 looks along +z at the origin, which it sees in the screen's
// centre.
class FieldDrawingTest : public DisplayFixture {
 protected:
  FieldDrawingTest() {
    GameObject* view = GameObject::create("Main Camera");
    view->setTag(Camera::MainCameraTag);
    view->transform()->setPosition({0.0f, 0.0f, -10.0f});
    camera = view->addComponent<Camera>();
  }

  // Drops the depth and keeps the screen point, which is what pixelAt takes.
  Vector2 screenOf(Vector3 world) const {
    const Vector3 screen = camera->worldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  Camera* camera = nullptr;
};

TEST_F(FieldDrawingTest, FieldObjectsAreMarkedWhereTheCameraSeesThem) {
  struct Case {
    const char* name;
    Vector3 position;
    bool onFieldLayer;  // else it has a mesh renderer
    bool drawn;
  };
  const Case cases[] = {
      {"MeshInFront", {0.0f, 0.0f, 0.0f}, false, true},
      {"FieldLayerInFront", {0.0f, 0.0f, 0.0f}, true, true},
      // Straight behind the camera it would project onto the centre too.
      {"MeshBehind", {0.0f, 0.0f, -20.0f}, false, false},
  };
  // The case on layer 8 has no renderer, so the layer's name is what gets it drawn.
  LayerMask::setLayerName(8, "Field");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = GameObject::create(c.name);
    object->transform()->setPosition(c.position);
    if (c.onFieldLayer) {
      object->setLayer(8);
    } else {
      object->addComponent<MeshRenderer>();
    }
    std::optional<Texture2D> picture = shot();
    ASSERT_TRUE(picture);
    // The corner at (5, 5) is far from the centre, where the objects project, so it gives the
    // background colour to compare with.
    const Color32 ground = pixelAt(*picture, {5.0f, 5.0f});
    EXPECT_EQ(pixelAt(*picture, {180.0f, 320.0f}) != ground, c.drawn);
    // Removed at once, or this object would still mark the centre in the next case's picture.
    Object::destroyImmediate(object);
  }
  LayerMask::setLayerName(8, "");
}

TEST_F(FieldDrawingTest, LineRenderersDrawTheirPoints) {
  auto* line = GameObject::create("Rope")->addComponent<LineRenderer>();
  line->setPositions({{-4.0f, 2.0f, 0.0f}, {4.0f, 2.0f, 0.0f}});
  line->startColor = line->endColor = Color::red();
  // At this width the strip covers y 1.85 to 2.15, so the points at y 2 lie on it and the one at y
  // 3 is clear of it.
  line->startWidth = line->endWidth = 0.3f;
  std::optional<Texture2D> picture = shot();
  ASSERT_TRUE(picture);
  EXPECT_EQ(pixelAt(*picture, screenOf({-3.0f, 2.0f, 0.0f})), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(*picture, screenOf({3.0f, 2.0f, 0.0f})), (Color32{255, 0, 0, 255}));
  EXPECT_NE(pixelAt(*picture, screenOf({0.0f, 3.0f, 0.0f})), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
