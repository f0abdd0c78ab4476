#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"
#include "framework/core/helpers/HSV.h"

namespace engine {
class Camera;
}

// The game's shared helpers: colours and HSV, scene objects and components, vector
// coordinates, thousands-separator text and subtraction tests.
class Extension {
 public:
  static constexpr std::string_view decimalFormat = "{0:N}";
  static constexpr std::string_view inteagerFormat = "#,##0";
  static constexpr std::string_view comma = ",";
  // The thousands-separator pattern; toComma of big integers applies it directly.
  static constexpr std::string_view commaRegex = "(?<=[0-9])(?=([0-9][0-9][0-9])+(?![0-9]))";

  // ---- colours (n is 0xRRGGBB) ----
  static engine::Color Color(int n);
  static engine::Color32 Color32(int n);
  static engine::Color R(engine::Color color, float r) { color.r = r; return color; }
  static engine::Color G(engine::Color color, float g) { color.g = g; return color; }
  static engine::Color B(engine::Color color, float b) { color.b = b; return color; }
  static engine::Color A(engine::Color color, float a) { color.a = a; return color; }
  static ::HSV HSV(engine::Color color) { return ::HSV(color); }
  static engine::Color Color(const ::HSV& hsv) { return static_cast<engine::Color>(hsv); }
  static ::HSV H(::HSV hsv, float h) { hsv.h = h; return hsv; }
  static ::HSV S(::HSV hsv, float s) { hsv.s = s; return hsv; }
  static ::HSV V(::HSV hsv, float v) { hsv.v = v; return hsv; }
  static ::HSV A(::HSV hsv, float a) { hsv.a = a; return hsv; }

  // ---- scene objects and components (a null object is left alone) ----
  // Sets the active flag only when it differs, so activation hooks run only on a change.
  static void SetActiveOnce(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
  }
  // Sets the opposite flag first, so the hooks of becoming `active` always run.
  static void SetActiveAgain(engine::GameObject* object, bool active) {
    if (!object) return;
    object->setActive(!active);
    object->setActive(active);
  }

  template <class T>
  static T* GetOrAddComponent(engine::GameObject* object) {
    if (T* component = object->getComponent<T>()) return component;
    return object->addComponent<T>();
  }
  template <class T>
  static bool HasComponent(const engine::GameObject* object) {
    return object->getComponent<T>() != nullptr;
  }
  // Destroys the first component of the type at the end of the frame.
  template <class T>
  static void RemoveComponent(engine::GameObject* object) {
    engine::Object::destroy(object->getComponent<T>());
  }
  template <class T>
  static void RemoveComponentImmediate(engine::GameObject* object) {
    engine::Object::destroyImmediate(object->getComponent<T>());
  }
  template <class T>
  static void RemoveComponents(engine::GameObject* object) {
    for (T* component : object->getComponents<T>()) engine::Object::destroy(component);
  }
  template <class T>
  static void RemoveComponentsImmediate(engine::GameObject* object) {
    for (T* component : object->getComponents<T>()) engine::Object::destroyImmediate(component);
  }

  // The components of the type on the object's descendants (inactive ones only when asked),
  // in hierarchy order, without the object's own.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenWithoutSelf(const engine::GameObject* object,
                                                           bool includeInactive = false) {
    std::vector<T*> found = object->getComponentsInChildren<T>(includeInactive);
    std::erase_if(found, [object](T* component) { return component->gameObject() == object; });
    return found;
  }
  template <class T>
  static T* GetComponentInChildrenWithoutSelf(const engine::GameObject* object) {
    std::vector<T*> found = GetComponentsInChildrenWithoutSelf<T>(object);
    return found.empty() ? nullptr : found.front();
  }

  // Puts each object (a game object or a component) under the parent, keeping its world placement.
  template <class T>
  static void AddChildren(engine::Transform* parent, std::span<T* const> children) {
    for (T* child : children) child->transform()->setParent(parent);
  }
  template <class T>
  static void AddChildren(engine::Transform* parent, const std::vector<T*>& children) {
    AddChildren(parent, std::span<T* const>(children));
  }

  // Gives the children (every descendant when recursive) the named layer; the object keeps
  // its own. An unknown layer name is logged and changes nothing.
  static void SetChildLayers(engine::Transform* transform, std::string_view layerName, bool recursive);
  // Moves the children (every descendant when recursive) to the world origin.
  static void ResetChildPositions(engine::Transform* transform, bool recursive);
  // Position zero (world or local), scale one, world rotation identity.
  static void Reset(engine::Transform* transform, bool world = false);

  // ---- vectors ----
  static engine::Vector3 X(engine::Vector3 v, float x) { v.x = x; return v; }
  static engine::Vector3 Y(engine::Vector3 v, float y) { v.y = y; return v; }
  static engine::Vector3 Z(engine::Vector3 v, float z) { v.z = z; return v; }
  static engine::Vector3 X(engine::Vector3 v, const std::function<float(float)>& f) { v.x = f(v.x); return v; }
  static engine::Vector3 Y(engine::Vector3 v, const std::function<float(float)>& f) { v.y = f(v.y); return v; }
  static engine::Vector3 Z(engine::Vector3 v, const std::function<float(float)>& f) { v.z = f(v.z); return v; }
  // An integer vector's coordinates as floats.
  template <class IntVector>
    requires requires(const IntVector& v) {
      requires std::integral<decltype(v.x)> && std::integral<decltype(v.y)> && std::integral<decltype(v.z)>;
    }
  static engine::Vector3 ToVector3(const IntVector& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
  }
  // The position nearest to the given one (the earlier on a tie); zero when there is none.
  static engine::Vector3 GetClosest(engine::Vector3 position,
                                    std::span<const engine::Vector3> positions);
  // The viewport's corner (0, 0) in the world as x and y; as width the distance between the
  // world points of the corners (0, 0) and (1, 0), as height that of (1, 0) and (1, 1); all
  // at viewport depth 0.
  static engine::Rect getRectViewPortToWorld(const engine::Camera& camera);

  // ---- numbers ----
  // The current culture's number format with group separators and its default decimals.
  static std::string toComma(double value);
  static std::string toComma(float value);
  // The current culture's group separators, no decimals.
  static std::string toComma(std::int64_t value);
  static std::string toComma(int value) { return toComma(static_cast<std::int64_t>(value)); }
  static std::string toComma(short value) { return toComma(static_cast<std::int64_t>(value)); }
  // Thousands separators always ",", whatever the device culture: 1234567 -> "1,234,567".
  static std::string toComma(const BigInteger& value);

  // Whether value - v is below zero, computed exactly (no wrap-around for integers).
  template <class T>
    requires std::is_arithmetic_v<T>
  static bool isDecreaseUnderZero(T value, T v) {
    return value < v;
  }
  static bool isDecreaseUnderZero(const BigInteger& value, const BigInteger& v) { return value < v; }
  // A missing value gives false, as a missing difference is not below zero.
  static bool isDecreaseUnderZero(const std::optional<BigInteger>& value,
                                  const std::optional<BigInteger>& v) {
    return value && v && *value < *v;
  }
};
