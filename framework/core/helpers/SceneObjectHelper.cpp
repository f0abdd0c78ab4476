/*
 * Places objects in the scene graph, spreads a layer over a hierarchy and turns a downloaded
 * picture into a sprite. A download runs from downloadTexture through the routine
 * coDownloadTexture to spriteOf, and every failure spriteOf detects reaches the callback as null.
 * The functions keep no state between calls.
 */
#include "framework/core/helpers/SceneObjectHelper.h"

#include "engine/runtime/Routine.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace Tamlib {

namespace {

std::shared_ptr<engine::Sprite> spriteOf(const engine::WebRequest::Response& response) {
  if (!response.error.empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->loadImage(response.body)) return nullptr;
  texture->apply();
  // The size is read after loadImage, because the 2 by 2 texture is only a placeholder, and before
  // the texture is moved into the sprite.
  const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                           static_cast<float>(texture->height()));
  return engine::Sprite::create(std::move(texture), whole, {0.5f, 0.5f});
}

// The parameters are taken by value so that the routine owns them after downloadTexture has
// returned.
engine::Routine coDownloadTexture(std::string url, SceneObjectHelper::SpriteCallback callback) {
  engine::WebRequest::Response response = engine::WebRequest::get(url);
  // The answer arrives with a later frame, as a request over the network does.
  co_await engine::nextFrame();
  std::shared_ptr<engine::Sprite> sprite = spriteOf(response);
  if (callback) callback(std::move(sprite));
}

void setLayerDepthFirst(engine::Transform* transform, int layer) {
  transform->gameObject()->setLayer(layer);
  for (engine::Transform* child : transform->children()) setLayerDepthFirst(child, layer);
}

}  // namespace

void SceneObjectHelper::setParent(engine::Transform* parent, engine::Transform* child,
                                  bool isResetLocalPosition, bool isResetLocalScale,
                                  bool isResetLocalRotation) {
  if (!child) return;
  // Keeping the world placement rewrites the local values, so the resets have to follow this call.
  child->setParent(parent, true);
  if (isResetLocalPosition) child->setLocalPosition(engine::Vector3::zero());
  if (isResetLocalScale) child->setLocalScale(engine::Vector3::one());
  if (isResetLocalRotation) child->setLocalRotation(engine::Quaternion::identity());
}

void SceneObjectHelper::setLayer(engine::GameObject* object, int layer) {
  if (object) setLayerDepthFirst(object->transform(), layer);
}

float SceneObjectHelper::getHorizontalFov(const engine::Camera& camera) {
  return camera.fieldOfView() * camera.aspect();
}

void SceneObjectHelper::downloadTexture(engine::MonoBehaviour* host, std::string url,
                                        SpriteCallback callback) {
  // These callbacks run inside the call itself, unlike the routine's, which comes after a frame.
  if (url.empty() || !host) {
    if (callback) callback(nullptr);
    return;
  }
  // The callback is copied, not moved, because it is still needed below when no routine starts.
  engine::Coroutine started =
      engine::startCoroutine(*host, coDownloadTexture(std::move(url), callback));
  if (!started && callback) callback(nullptr);
}

}  // namespace Tamlib
