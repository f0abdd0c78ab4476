/*
 * Checks the SceneObjectHelper calls that change or search a hierarchy, work out a camera's
 * horizontal angle and fetch a sprite from the web. The hierarchy tests build a few objects and
 * look at the result at once. The main download test registers canned answers with WebRequest,
 * starts the requests on a host behaviour and steps one frame, after which the callback has
 * received a sprite or null. The canned answers are shared state, which the fixture clears after
 * each test.
 */
#include "framework/core/helpers/SceneObjectHelper.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Tamlib::SceneObjectHelper;

class Host : public engine::MonoBehaviour {};
class Label : public engine::MonoBehaviour {};

class SceneObjectHelperTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::WebRequest::clearResponses(); }
  engine::RuntimeScope engine;
};

TEST_F(SceneObjectHelperTest, SetParentAttachesOrDetachesAndResets) {
  GameObject* parent = GameObject::create("Parent");
  parent->transform()->setPosition({10.0f, 0.0f, 0.0f});
  GameObject* child = GameObject::create("Child");
  child->transform()->setPosition({1.0f, 2.0f, 3.0f});
  child->transform()->setLocalScale({2.0f, 2.0f, 2.0f});

  // The first flag is off, so the child keeps its world position (1, 2, 3) even under a parent at
  // x = 10, while the scale goes back to one.
  SceneObjectHelper::setParent(parent->transform(), child->transform(), false, true, true);
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  EXPECT_EQ(child->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(child->transform()->localScale(), Vector3::one());

  // A null parent detaches the child, and with the flags left at their defaults the position is
  // reset as well.
  SceneObjectHelper::setParent(nullptr, child->transform());
  EXPECT_EQ(child->transform()->parent(), nullptr);
  EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
}

TEST_F(SceneObjectHelperTest, SetLayerReachesEveryLevel) {
  GameObject* root = GameObject::create("Root");
  GameObject* middle = GameObject::create("Middle", root->transform());
  GameObject* leaf = GameObject::create("Leaf", middle->transform());
  // An inactive object must be reached too, or it would appear on its old layer once it is
  // switched on.
  leaf->setActive(false);
  SceneObjectHelper::setLayer(root, 5);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(middle->layer(), 5);
  EXPECT_EQ(leaf->layer(), 5);
}

TEST_F(SceneObjectHelperTest, NamedChildComponentIncludesInactiveObjects) {
  GameObject* root = GameObject::create("Window");
  root->addComponent<Label>();
  GameObject* title = GameObject::create("Title", root->transform());
  auto* titleLabel = title->addComponent<Label>();
  GameObject* hidden = GameObject::create("Hidden", title->transform());
  auto* hiddenLabel = hidden->addComponent<Label>();
  hidden->setActive(false);

  EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Label>(root, "Title"), titleLabel);
  EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Label>(root, "Hidden"), hiddenLabel);
  // The name has to match exactly, upper and lower case included.
  EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Label>(root, "title"), nullptr);
  // The search takes in the root itself, so its own name finds its own component.
  EXPECT_NE(SceneObjectHelper::GetComponentInChildren<Label>(root, "Window"), nullptr);
}

TEST_F(SceneObjectHelperTest, HorizontalFovIsVerticalTimesAspect) {
  engine::Screen::setResolution(1600, 800);
  auto* camera = GameObject::create("Camera")->addComponent<engine::Camera>();
  camera->setFieldOfView(40.0f);
  // The aspect is 1600 / 800 = 2, and the result is the plain product 40 * 2 = 80, with no
  // tangents involved.
  EXPECT_FLOAT_EQ(SceneObjectHelper::getHorizontalFov(*camera), 80.0f);
  engine::Screen::setResolution(1080, 1920);
}

TEST_F(SceneObjectHelperTest, DownloadCallsBackASpriteOrNull) {
  Host* host = GameObject::create("Host")->addComponent<Host>();
  engine::Texture2D picture(4, 2);
  // Real PNG bytes of a 4 x 2 picture, so a successful download can be recognised by the size of
  // the sprite's rectangle.
  std::vector<std::uint8_t> png = picture.encodeToPNG();
  engine::WebRequest::setResponse("https://example.com/me.png", {"", png});
  // The first field is the error text and the second the body. This answer has no error but bytes
  // that do not decode; the next has a valid picture and an error, and the error must win.
  engine::WebRequest::setResponse("https://example.com/broken.png", {"", {1, 2, 3}});
  engine::WebRequest::setResponse("https://example.com/denied.png", {"HTTP/1.1 403 Forbidden", png});

  std::vector<std::shared_ptr<engine::Sprite>> results;
  auto record = [&](std::shared_ptr<engine::Sprite> sprite) { results.push_back(std::move(sprite)); };

  // An empty address is answered with null inside the call itself, so a caller must be ready for
  // its callback before downloadTexture returns.
  SceneObjectHelper::downloadTexture(host, "", record);
  ASSERT_EQ(results.size(), 1u);  // before returning
  EXPECT_EQ(results[0], nullptr);

  SceneObjectHelper::downloadTexture(host, "https://example.com/me.png", record);
  SceneObjectHelper::downloadTexture(host, "https://example.com/broken.png", record);
  SceneObjectHelper::downloadTexture(host, "https://example.com/denied.png", record);
  // No answer is registered for this address, and the request ends in null like the other
  // failures.
  SceneObjectHelper::downloadTexture(host, "https://example.com/unknown.png", record);
  EXPECT_EQ(results.size(), 1u);  // answers come with a later frame
  engine::Runtime::step(1.0f / 32.0f);
  // One result came at once and four in this frame, in the order the requests were started, so
  // index 1 is the good picture.
  ASSERT_EQ(results.size(), 5u);
  ASSERT_NE(results[1], nullptr);
  EXPECT_EQ(results[1]->rect(), engine::Rect(0.0f, 0.0f, 4.0f, 2.0f));
  EXPECT_EQ(results[1]->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(results[2], nullptr);
  EXPECT_EQ(results[3], nullptr);
  EXPECT_EQ(results[4], nullptr);
}

TEST_F(SceneObjectHelperTest, DownloadOnAnInactiveHostStillCallsBack) {
  GameObject* object = GameObject::create("Host");
  Host* host = object->addComponent<Host>();
  object->setActive(false);
  int nulls = 0;
  engine::LogCapture log;
  // The count is checked without stepping a frame, so the null has to arrive within the call. A
  // caller that waits for its callback is therefore not left hanging when the host is inactive.
  SceneObjectHelper::downloadTexture(host, "https://example.com/me.png",
                                     [&](std::shared_ptr<engine::Sprite> sprite) { nulls += sprite == nullptr; });
  EXPECT_EQ(nulls, 1);
}

}  // namespace
