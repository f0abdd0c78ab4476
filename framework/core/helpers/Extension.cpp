/*
 * Static helpers that keep no state between calls: edits to a transform's children, colour
 * unpacking, the viewport's world rectangle, nearest-point search and digit grouping. The two
 * child edits go through file-local functions that visit the direct children and call themselves
 * for deeper levels, so the transform passed in is not itself changed. Both packed-colour
 * conversions share one byte extractor.
 */
#include "framework/core/helpers/Extension.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayerMask.h"

namespace {

// The mask drops the bits above the wanted byte, so a negative n or a set top byte does no harm:
// 0x336699 gives 0x33, 0x66 and 0x99 for shifts 16, 8 and 0.
unsigned char byteOf(int n, int shift) { return static_cast<unsigned char>((n >> shift) & 0xFF); }

void setLayers(engine::Transform* transform, int layer, bool recursive) {
  for (engine::Transform* child : transform->children()) {
    child->gameObject()->setLayer(layer);
    if (recursive) setLayers(child, layer, true);
  }
}

void resetPositions(engine::Transform* transform, bool recursive) {
  for (engine::Transform* child : transform->children()) {
    // A child is placed before its own children, because moving it afterwards would drag them off
    // the origin again.
    child->setPosition(engine::Vector3::zero());
    if (recursive) resetPositions(child, true);
  }
}

}  // namespace

void Extension::SetChildLayers(engine::Transform* transform, std::string_view layerName,
                               bool recursive) {
  // The name is resolved once, before the walk, so a failed lookup cannot leave the hierarchy half
  // changed.
  const int layer = engine::LayerMask::nameToLayer(layerName);
  if (layer < 0) {
    engine::Log::error("SetChildLayers: no layer is named \"" + std::string(layerName) + "\"");
    return;
  }
  setLayers(transform, layer, recursive);
}

void Extension::ResetChildPositions(engine::Transform* transform, bool recursive) {
  resetPositions(transform, recursive);
}

void Extension::Reset(engine::Transform* transform, bool world) {
  if (world) {
    transform->setPosition(engine::Vector3::zero());
  } else {
    transform->setLocalPosition(engine::Vector3::zero());
  }
  transform->setLocalScale(engine::Vector3::one());
  transform->setRotation(engine::Quaternion::identity());
}

engine::Rect Extension::getRectViewPortToWorld(const engine::Camera& camera) {
  const engine::Vector3 origin = camera.viewportToWorldPoint({0.0f, 0.0f, 0.0f});
  const engine::Vector3 right = camera.viewportToWorldPoint({1.0f, 0.0f, 0.0f});
  const engine::Vector3 top = camera.viewportToWorldPoint({1.0f, 1.0f, 0.0f});
  // Width and height are lengths in space, not differences of x and y, so they hold for a turned
  // camera too.
  return {origin.x, origin.y, engine::Vector3::distance(origin, right),
          engine::Vector3::distance(right, top)};
}

engine::Color Extension::Color(int n) {
  return {byteOf(n, 16) / 255.0f, byteOf(n, 8) / 255.0f, byteOf(n, 0) / 255.0f, 1.0f};
}

engine::Color32 Extension::Color32(int n) { return {byteOf(n, 16), byteOf(n, 8), byteOf(n, 0), 255}; }

engine::Vector3 Extension::GetClosest(engine::Vector3 position,
                                      std::span<const engine::Vector3> positions) {
  engine::Vector3 closest = engine::Vector3::zero();
  float best = 0.0f;
  bool found = false;
  for (const engine::Vector3& candidate : positions) {
    float distance = (candidate - position).sqrMagnitude();
    // The found flag makes the first candidate win over the initial best of 0; squared distances
    // rank the same as real ones and need no square root.
    if (!found || distance < best) {
      closest = candidate;
      best = distance;
      found = true;
    }
  }
  return closest;
}

std::string Extension::toComma(double value) { return engine::format(decimalFormat, value); }

std::string Extension::toComma(float value) { return engine::format(decimalFormat, value); }

std::string Extension::toComma(std::int64_t value) {
  return engine::formatValue(value, inteagerFormat);
}

std::string Extension::toComma(const BigInteger& value) {
  std::string digits = engine::toString(value);
  const std::size_t start = (!digits.empty() && digits.front() == '-') ? 1 : 0;
  std::string text;
  text.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    std::size_t remaining = digits.size() - i;
    // A comma goes in where a multiple of three digits is left, but not before the first digit:
    // "-123456" gets none at index 1 (6 left) and one at index 4 (3 left), giving "-123,456".
    if (i > start && remaining % 3 == 0) text += comma;
    text += digits[i];
  }
  return text;
}
