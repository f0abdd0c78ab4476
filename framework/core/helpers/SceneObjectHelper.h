#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/GameObject.h"

namespace engine {
class Camera;
class MonoBehaviour;
class Sprite;
class Transform;
}  // namespace engine

namespace Tamlib {

// Attaching scene objects, layers over a hierarchy, camera field of view, downloading
// pictures and finding named child components.
class SceneObjectHelper {
 public:
  using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

  // Puts the child under the parent (at the top level without one), keeping its world
  // placement, then resets local position, scale and rotation as the flags ask.
  static void setParent(engine::Transform* parent, engine::Transform* child,
                        bool isResetLocalPosition = true, bool isResetLocalScale = true,
                        bool isResetLocalRotation = true);
  // The object's layer and, depth first in child order, every descendant's.
  static void setLayer(engine::GameObject* object, int layer);
  // The vertical field of view (degrees) times the aspect ratio.
  static float getHorizontalFov(const engine::Camera& camera);

  // Downloads the picture at the address on a routine of the host and calls back a sprite
  // over the whole picture (pivot at its centre), or null when the request fails or the
  // bytes are no picture. An empty address calls back null at once; so does a host that
  // cannot run routines.
  static void downloadTexture(engine::MonoBehaviour* host, std::string url, SpriteCallback callback);

  // The first component of the type, on the object or a descendant (inactive ones
  // included), whose object is named exactly so.
  template <class T>
  static T* GetComponentInChildren(const engine::GameObject* object, std::string_view goName) {
    for (T* component : object->getComponentsInChildren<T>(true)) {
      if (component->gameObject()->name() == goName) return component;
    }
    return nullptr;
  }
};

}  // namespace Tamlib
