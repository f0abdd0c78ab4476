/*
 * Stores a rectangle as a corner and a size, and answers edge, containment and overlap questions
 * about it. A size may be negative; the edge accessors then swap the two sides, and contains and
 * overlaps work from those accessors.
 */
#pragma once

#include "engine/base/Vector2.h"

namespace engine {

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

  // Corners are not sorted: an xMax below xMin is kept as a negative width.
  static constexpr Rect minMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  // With x = 10 and width = -4, xMin is 6 and xMax is 10.
  constexpr float xMin() const { return width < 0.0f ? x + width : x; }
  constexpr float yMin() const { return height < 0.0f ? y + height : y; }
  constexpr float xMax() const { return width < 0.0f ? x : x + width; }
  constexpr float yMax() const { return height < 0.0f ? y : y + height; }

  // Whether the point lies inside; the maximum edges are excluded.
  constexpr bool contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  // Strict comparisons mean that rectangles sharing just an edge do not overlap.
  constexpr bool overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
           other.yMin() < yMax();
  }
  // Compares the stored fields, so one area written with opposite signs is unequal.
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
