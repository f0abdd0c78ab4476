#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "framework/core/HSV.h"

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

  // ---- vectors ----
  static engine::Vector3 X(engine::Vector3 v, float x) { v.x = x; return v; }
  static engine::Vector3 Y(engine::Vector3 v, float y) { v.y = y; return v; }
  static engine::Vector3 Z(engine::Vector3 v, float z) { v.z = z; return v; }
  static engine::Vector3 X(engine::Vector3 v, const std::function<float(float)>& f) { v.x = f(v.x); return v; }
  static engine::Vector3 Y(engine::Vector3 v, const std::function<float(float)>& f) { v.y = f(v.y); return v; }
  static engine::Vector3 Z(engine::Vector3 v, const std::function<float(float)>& f) { v.z = f(v.z); return v; }
  // The position nearest to the given one (the earlier on a tie); zero when there is none.
  static engine::Vector3 GetClosest(engine::Vector3 position,
                                    std::span<const engine::Vector3> positions);

  // ---- numbers ----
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
