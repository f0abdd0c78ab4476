#pragma once

#include "engine/base/Vector3.h"

// Where the harbour's contents stand in the "CoreField_01" scene, so that the scene, and
// whatever is placed beside it (routes, decorations, camera bounds), agree. The ground is the
// XZ plane with y up; the water lies north of the quay (z above Quay), the dock on the quay,
// the market street south of the dock. The six fishing spots, deliveries and stalls of a
// field are numbered by slot 0 to 5 (content id slot + 1), west to east.
struct FieldLayout {
  static constexpr int ContentCount = 6;
  static constexpr float Quay = -5.0f;
  static constexpr engine::Vector3 Dock{0.0f, 0.0f, -10.0f};

  // The x of a slot's spot and stall: 10 apart around x = 0.
  static constexpr float column(int slot) { return -25.0f + 10.0f * static_cast<float>(slot); }

  // A spot's buoy out on the water, and the two ends of its ship's line: off the buoy, and
  // the ship's berth at the quay.
  static constexpr engine::Vector3 spot(int slot) { return {column(slot), 0.0f, 25.0f}; }
  static constexpr engine::Vector3 spotPoint(int slot) { return {column(slot), 0.0f, 21.0f}; }
  static constexpr engine::Vector3 berth(int slot) { return {column(slot) * 0.4f, 0.0f, Quay + 1.0f}; }

  // A stall on the market street; its cart's route starts behind the dock and ends behind the
  // stall; its customers stop on the road in front of it.
  static constexpr engine::Vector3 stall(int slot) { return {column(slot), 0.0f, -30.0f}; }
  static constexpr engine::Vector3 cartStart(int slot) { return {column(slot) * 0.4f, 0.0f, -14.0f}; }
  static constexpr engine::Vector3 cartEnd(int slot) { return {column(slot), 0.0f, -26.0f}; }
  static constexpr engine::Vector3 stallWaypoint(int slot) { return {column(slot), 0.0f, -36.0f}; }
};
