#pragma once

#include <string_view>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Text;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tamlib {

// Positions on canvases, and attaching UI objects.
class CanvasHelper {
 public:
  // The pointer's screen position at the canvas's plane distance, as a world point seen by
  // the canvas's camera; zero for a canvas without one.
  static engine::Vector3 mouseToScreenSpacePosition(const engine::Canvas& canvas);

  // Puts the child under the parent, keeping its world placement, then resets what the
  // flags ask (local position, scale, rotation, in that order), and last stretches it over
  // the parent when isFullScreen.
  static void setParent(engine::Transform* parent, engine::Transform* child,
                        bool isFullScreen = false, bool resetLocalPosition = true,
                        bool resetLocalScale = true, bool resetLocalRotation = true);
  // Anchors from (0, 0) to (1, 1) and zero offsets: the rectangle covers its parent. Does
  // nothing for an object without a UI rectangle.
  static void setFullScreen(engine::Transform* object);
  // Detaches the child and attaches it again as the parent's last child (drawn above its
  // siblings), at local position zero and scale one.
  static void setFront(engine::Transform* parent, engine::Transform* child);

  // The canvas position of a world point as the camera sees it, for a canvas rectangle
  // whose size is its size delta.
  static engine::Vector2 worldToCanvasPosition(const engine::Camera& camera,
                                               const engine::RectTransform& canvasRect,
                                               engine::Vector3 worldPosition);
  // The same, written to the UI object's anchored position.
  static engine::Vector2 worldToCanvasPosition(const engine::Camera& camera,
                                               const engine::RectTransform& canvasRect,
                                               engine::Vector3 worldPosition,
                                               engine::RectTransform& uiObject);
  static engine::Vector3 ScreenToCanvasPosition(const engine::RectTransform& canvasRect,
                                                engine::Vector3 screenPosition);
  // Relative to the canvas centre: ((v.x - 0.5) * width, (v.y - 0.5) * height, 0).
  static engine::Vector3 viewportToCanvasPosition(const engine::RectTransform& canvasRect,
                                                  engine::Vector3 viewportPosition);

  // Gives the image a new material of the shader "Tamlib/UIGrayScale" whose
  // "_GrayScaleAmount" is value (0 colour, 1 grey).
  static void setGrayScale(engine::Image& image, float value);
  // The size str needs under the label's settings in its current rectangle, each axis at
  // most the rectangle's size delta, plus margin.x and margin.y.
  static engine::Vector2 getTextPreferredSize(const engine::Text& text, std::string_view str,
                                              engine::Vector3 margin);
};

}  // namespace Tamlib
